// What each module of the game gives the composition root: its classes, registered on the
// scene, and what it needs of an art pack.
#pragma once

#include "engine/art_needs.h"
#include "engine/scene.h"

class Game;

struct GameModule {
  void (*registerClasses)(eng::Scene& scene, Game& game);
  eng::ArtNeeds (*artNeeds)();
};
