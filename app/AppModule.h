// The application shell's classes and what it needs of the art.
#pragma once

#include "engine/art_needs.h"
#include "engine/scene.h"

class Game;

namespace app {
void registerClasses(eng::Scene& scene, Game& game);
eng::ArtNeeds artNeeds();
}  // namespace app
