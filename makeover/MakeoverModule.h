// The makeover screen's classes and what it needs of the art.
#pragma once

#include "engine/art_needs.h"
#include "engine/scene.h"

class Game;

namespace makeover {
void registerClasses(eng::Scene& scene, Game& game);
eng::ArtNeeds artNeeds();
}  // namespace makeover
