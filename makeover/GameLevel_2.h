// Stage 2, face care: cream at 13 points, a rinse, a towel, the eye cream, two products into
// their baskets with a timer, a second cream and rinse, a second towel, the head towel, and the
// advert break that leads to stage 3.
#pragma once

#include <array>

#include "Stage.h"
#include "engine/art_needs.h"

class GameLevel_2 : public Stage {
 public:
  explicit GameLevel_2(MakeoverScreen& screen);
  void setUp() override;
  static void declareArt(eng::ArtNeeds& needs);

 private:
  // The four point steps are one mechanism: each has its points, its tool tip, the alpha a
  // treated point takes, its pointer-over handler and its completion check.
  struct PointStep {
    const char* points;  // "crema_pct" or "crema2_pct"
    bool shower;         // the tip is the shower's water, else the brush's cream
    double alphaOnHit;
    eng::Handler (GameLevel_2::*handler)();
    void (GameLevel_2::*check)();
  };
  static const PointStep kFirstCream, kFirstRinse, kSecondCream, kSecondRinse;

  eng::Handler puncteHandler() { return HANDLER(puncte_fun); }
  eng::Handler puncteDushHandler() { return HANDLER(puncte_dush_fun); }
  eng::Handler puncteCrema2Handler() { return HANDLER(puncte_crema2_fun); }
  eng::Handler puncteDush2Handler() { return HANDLER(puncte_dush_fun2); }

  eng::Clip& point(const PointStep& step, int n) const;
  void listenPoints(const PointStep& step);
  void pointOver(const PointStep& step, eng::Event& e);
  void completeStep();
  void clearFlags() { var_pct.fill(false); }
  bool allFlags() const;
  void takeShower(int hint);

  // Point steps.
  void crema1_btn_fun();
  void puncte_fun(eng::Event& e);
  void check_puncte();
  void dush_btn_fun1();
  void puncte_dush_fun(eng::Event& e);
  void check_puncte_dush1();
  void crema2_btn_fun();
  void puncte_crema2_fun(eng::Event& e);
  void check_puncte_crema2_();
  void dush_btn_fun2();
  void puncte_dush_fun2(eng::Event& e);
  void check_puncte_dush2();
  // The steps without points.
  void prosop_btn_fun1();
  void gata_prosop_fun1();
  void crema_cearcane_fun();
  void gata_crema_cearcane_fun();
  void produs1_down();
  void produs1_up();
  void produs2_down();
  void produs2_up();
  void productUp(eng::Clip& product, eng::Clip& basket, eng::Point origin, eng::Handler down, eng::Handler up);
  void check_castraveti();
  void gata_timer_anim_fun();
  void prosop_btn_fun2();
  void gata_prosop_fun2();
  void prosop_cap_fun();
  void gata_prosop_cap_fun();

  eng::Clip &hint_mc, &stea_fata, &cursor_pensula, &vopsea_pensula, &cursor_dush, &apa_dush, &dush_btn;
  eng::Clip &prosop_btn, &crema_cearcane, &produs1, &produs2, &produs1_cos, &produs2_cos, &timer_anim;
  eng::Clip &crema1_btn, &crema2_btn, &prosop_btn2, &prosop_cap;

  std::array<bool, 13> var_pct{};
  int castraveti_pusi = 0;
  double produs1_origX = 0, produs1_origY = 0, produs2_origX = 0, produs2_origY = 0;
};
