// The level-selection screen: one makeover tile and the way back to the title screen.
#pragma once

#include "engine/clip.h"

class Game;

class LevelSelection : public eng::Behaviour {
 public:
  LevelSelection(eng::Clip& self, Game& game);

 private:
  void title_btn_fun();
  void makeover_tile_fun();
  Game& game_;
};
