// Stage 2, face care: cream at 13 points, a rinse, a towel, the eye cream, two products into
// their baskets with a timer, a second cream and rinse, a second towel, the head towel, and the
// advert break that leads to stage 3. The steps are rows of a step sequence.
#pragma once

#include "StepSequence.h"
#include "engine/art_needs.h"

class GameLevel_2 : public StepStage<GameLevel_2> {
 public:
  using StepStage::StepStage;
  void setUp() override;
  static void declareArt(eng::ArtNeeds& needs);

 private:
  friend class StepStage<GameLevel_2>;
  static const std::vector<StepRow<GameLevel_2>> kSteps;
  static std::vector<StepRow<GameLevel_2>> creamThenRinse(const char* cream, const char* control,
                                                          StepRow<GameLevel_2>::Hook takeCream, const char* points,
                                                          const char* rinse, int rinseHint);

  // The stage's own parts of its steps.
  void crema1_btn_fun();
  void check_puncte();
  void takeShower();
  void check_puncte_dush();
  void gata_crema_cearcane_fun();
  void produs1_down();
  void produs1_up();
  void produs2_down();
  void produs2_up();
  void productDown(eng::Clip& product, eng::Clip& basket);
  void productUp(eng::Clip& product, eng::Clip& basket, eng::Point origin, eng::Handler down, eng::Handler up);
  void check_castraveti();
  void gata_timer_anim_fun();
  void crema2_btn_fun();
  void gata_prosop_fun2();
  void prosop_cap_fun();
  void gata_prosop_cap_fun();

  int castraveti_pusi = 0;
  double produs1_origX = 0, produs1_origY = 0, produs2_origX = 0, produs2_origY = 0;
};
