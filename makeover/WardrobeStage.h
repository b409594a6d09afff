// The wardrobe stages: one design for every clothes category, each a choice-grid row of the
// stage table (its item controls, the holder that shows the choice, a remove control, back).
#pragma once

#include "Stage.h"
#include "StageTable.h"
#include "engine/art_needs.h"

class WardrobeStage : public Stage {
 public:
  static constexpr int kItems = 15;
  WardrobeStage(MakeoverScreen& screen, const makeover::StageRow& category);
  void setUp() override;

  static void declareArt(eng::ArtNeeds& needs);

 private:
  void choice_fun(eng::Event& e);  // bluze_fun, fuste_fun, ... : an item or the remove control
  void choice_efect();             // the sparkle of a choice
  void next_btn_visible();
  void next1_fun();
  void back1_fun();
  void gata_bluze();

  const makeover::StageRow& category_;
};
