// The level-selection screen: the four customers to make over, the album of her finished
// looks and the way back to the title screen.
#pragma once

#include "engine/clip.h"

class Game;

class LevelSelection : public eng::Behaviour {
 public:
  LevelSelection(eng::Clip& self, Game& game);

 private:
  void title_btn_fun();
  void customer_fun(eng::Event& e);  // customer1 .. customer4
  void album_btn_fun();
  Game& game_;
};
