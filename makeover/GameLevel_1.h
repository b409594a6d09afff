// Stage 1, the hair wash: shampoo, foam, rinse, conditioner, work it in, rinse, dry. The steps
// are rows of a step sequence; the stage adds what its tools and its hair do.
#pragma once

#include "StepSequence.h"
#include "engine/art_needs.h"

class GameLevel_1 : public StepStage<GameLevel_1> {
 public:
  explicit GameLevel_1(MakeoverScreen& screen);
  void setUp() override;
  static void declareArt(eng::ArtNeeds& needs);

 private:
  friend class StepStage<GameLevel_1>;
  static const std::vector<StepRow<GameLevel_1>> kSteps;

  // The bottles: the foam or the conditioner goes on the hair.
  void gata_pus_sampon_fun();
  void gata_pus_balsam_fun();
  // Rubbing them in with the applicator; once in, the shower is offered.
  void spuma_move_fun();
  void balsam_move_fun();
  void gata_spuma_par_fun();
  void gata_balsam_par_fun();
  // The shower rinses them off.
  void takeShower();
  void dush_move_fun1();
  void dush_move_fun2();
  void rinsed();
  // The dryer.
  void feon_btn_fun();
  void feon_move_fun();
  void dispare_apa_fun();
  void gata_uscat_par_fun();

  void placeTip();
  void rub(eng::Clip& part, eng::Clip& step, const char* noise = nullptr);
  void rubbedIn(eng::Clip& rinseLayer);

  eng::Clip &spuma_par, &balsam_par, &spuma_anim, &balsam_anim, &uscat_par;
  eng::Clip &varf, &dush_btn, &cursor_dush, &apa_dush, &feon_btn, &cursor_feon, &varf_feon;
  eng::Clip &hit_area, &hint_spuma, &hint_mc, &anim_par;
  bool waterGone_ = false;  // "dispare_apa" has arrived
};
