// Stages 4 to 6: painting makeup, lipstick and lip textures. The hub opened the panel's
// controls; the hand button goes back to the hub and closes them.
#pragma once

#include "Stage.h"
#include "StageTable.h"

// They differ only in their lock and their panel, as their rows say.
class PaintingStage : public Stage {
 public:
  PaintingStage(MakeoverScreen& screen, const makeover::StageRow& row);
  void setUp() override;

 private:
  void mana_mc_fun();
  const makeover::StageRow& row_;
};
