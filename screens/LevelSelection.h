// The level-selection screen: one makeover tile and the way back to the title screen.
#pragma once

#include "engine/clip.h"

class LevelSelection : public eng::Behaviour {
 public:
  explicit LevelSelection(eng::Clip& self);

 private:
  void title_btn_fun();
  void makeover_tile_fun();
};
