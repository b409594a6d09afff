// Stage 16, the finished look: Restart brings back what the closing break hid.
#pragma once

#include "Stage.h"

class GameLevel_16 : public Stage {
 public:
  using Stage::Stage;
  void setUp() override;

 private:
  void click16_fun(eng::Event& e);  // Next_btn and Restart_btn share it; it acts on Restart
};
