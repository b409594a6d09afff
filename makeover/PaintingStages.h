// Stages 4 to 6: painting makeup, lipstick and lip textures. The hub opened the panel's
// controls; the hand button goes back to the hub and closes them.
#pragma once

#include "Stage.h"
#include "StageTable.h"

// The three differ only in their lock and in which control groups the hand button closes.
class PaintingStage : public Stage {
 public:
  PaintingStage(MakeoverScreen& screen, const makeover::StageRow& row);
  void setUp() override;

 private:
  void mana_mc_fun();
  const makeover::StageRow& row_;
  int number_;
};
