// Stage 7 chooses a hairstyle; stage 8 colours it with the hair colour panel.
#pragma once

#include "Stage.h"

class GameLevel_7 : public Stage {
 public:
  using Stage::Stage;
  void setUp() override;

 private:
  void hairstyle_fun(eng::Event& e);
  void hairstyle_efect();
  void next_btn_visible();
  void next1_fun();
};

class GameLevel_8 : public Stage {
 public:
  using Stage::Stage;
  void setUp() override;

 private:
  void next_vopsea_fun();
  void mana_mc_fun();
};
