// Stage 3, the makeup hub: three buttons lead to the painting stages; once all three have been
// entered, next leads on to the hairstyles.
#pragma once

#include "Stage.h"

class GameLevel_3 : public Stage {
 public:
  using Stage::Stage;
  void setUp() override;

 private:
  void check_game_machiaj();
  void machiaj_btn_fun();
  void ruj_btn_fun();
  void ruj_texturi_fun();
  void next3_fun();
};
