// Stage 1, the hair wash: shampoo, foam, rinse, conditioner, work it in, rinse, dry. Each step
// is wired when the one before it ends and unwired when it has served.
#pragma once

#include "Stage.h"
#include "Tools.h"
#include "engine/art_needs.h"

class GameLevel_1 : public Stage {
 public:
  explicit GameLevel_1(MakeoverScreen& screen);
  void setUp() override;
  static void declareArt(eng::ArtNeeds& needs);

 private:
  // 1. The shampoo bottle.
  void sampon_btn_fun();
  void gata_pus_sampon_fun();
  // 2. The foam, rubbed in with the applicator.
  void spuma_move_fun();
  void gata_spuma_par_fun();
  // 3. The shower rinses the foam.
  void dush_btn_fun1();
  void dush_move_fun1();
  void gata_spalat_spuma_fun();
  // 4. The conditioner bottle.
  void balsam_btn_fun();
  void gata_pus_balsam_fun();
  // 5. The conditioner, rubbed in.
  void balsam_move_fun();
  void gata_balsam_par_fun();
  // 6. The shower rinses the conditioner.
  void dush_btn_fun2();
  void dush_move_fun2();
  void gata_spalat_balsam_fun();
  // 7. The dryer.
  void feon_btn_fun();
  void feon_move_fun();
  void dispare_apa_fun();
  void gata_uscat_par_fun();

  void takeShower();
  void placeTip();
  void sparkle();
  void rub(eng::Clip& part, eng::Clip& step, const char* event, eng::Handler done, const char* noise = nullptr);
  void rubbedIn(eng::Handler shower, eng::Clip& rinseLayer, eng::Handler move, eng::Clip& step, const char* event,
                eng::Handler done);
  void rinsed(int hint, eng::Handler move, eng::Clip& step, const char* event, eng::Handler done, eng::Clip& next,
              eng::Handler nextDown);

  eng::Clip &sampon_btn, &balsam_btn, &spuma_par, &balsam_par, &spuma_anim, &balsam_anim, &uscat_par;
  eng::Clip &varf, &dush_btn, &cursor_dush, &apa_dush, &feon_btn, &cursor_feon, &varf_feon;
  eng::Clip &hit_area, &hint_spuma, &hint_mc, &anim_par, &stea_fata;
  tools::Rubbing rubbing;
  bool waterGone_ = false;  // "dispare_apa" has arrived
};
