// The menu screens' classes and what they need of the art.
#pragma once

#include "engine/art_needs.h"
#include "engine/scene.h"

class Game;

namespace screens {
void registerClasses(eng::Scene& scene, Game& game);
eng::ArtNeeds artNeeds();
}  // namespace screens
