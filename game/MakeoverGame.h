// The composition root: the game with the classes of every module registered on its scene.
// Platforms, tests and benchmarks make this one; the modules below see only the app layer.
#pragma once

#include "app/Game.h"
#include "engine/art_needs.h"

class MakeoverGame : public Game {
 public:
  MakeoverGame(const eng::ArtPack& art, eng::Services services, Settings settings);

  // Everything the game needs of an art pack: the tables of all its modules.
  static eng::ArtNeeds artNeeds();
};
