// Stages 9 to 15, the wardrobe: one design for the seven clothes categories, driven by a table.
#pragma once

#include <string>

#include "Stage.h"
#include "engine/art_needs.h"

struct WardrobeCategory {
  int stage;
  std::string items;   // item controls are items1 .. items15
  std::string holder;  // frame k+1 shows item k
  std::string remove;  // a control that takes the category off again, or empty
  int backTo;          // the stage back leads to; 0: no back button
};

class WardrobeStage : public Stage {
 public:
  static constexpr int kItems = 15;
  WardrobeStage(MakeoverScreen& screen, const WardrobeCategory& category);
  void setUp() override;

  static const WardrobeCategory* categoryFor(int stage);
  static void declareArt(eng::ArtNeeds& needs);

 private:
  void choice_fun(eng::Event& e);  // bluze_fun, fuste_fun, ... : an item or the remove control
  void choice_efect();             // the sparkle of a choice
  void next_btn_visible();
  void next1_fun();
  void back1_fun();
  void gata_bluze();

  const WardrobeCategory& category_;
};
