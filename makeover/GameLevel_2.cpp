#include "GameLevel_2.h"

#include <string>

#include "CompletionClips.h"
#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Sfx.h"

using eng::EventType;

const GameLevel_2::PointStep GameLevel_2::kFirstCream = {"crema_pct", false, 1, &GameLevel_2::puncteHandler,
                                                         &GameLevel_2::check_puncte};
const GameLevel_2::PointStep GameLevel_2::kFirstRinse = {"crema_pct", true, 0, &GameLevel_2::puncteDushHandler,
                                                         &GameLevel_2::check_puncte_dush1};
const GameLevel_2::PointStep GameLevel_2::kSecondCream = {"crema2_pct", false, 1, &GameLevel_2::puncteCrema2Handler,
                                                          &GameLevel_2::check_puncte_crema2_};
const GameLevel_2::PointStep GameLevel_2::kSecondRinse = {"crema2_pct", true, 0, &GameLevel_2::puncteDush2Handler,
                                                          &GameLevel_2::check_puncte_dush2};

namespace {
constexpr int kPoints = 13;
}

GameLevel_2::GameLevel_2(MakeoverScreen& s)
    : Stage(s),
      hint_mc(el("hint_mc")),
      stea_fata(el("stea_fata")),
      cursor_pensula(el("cursor_pensula")),
      vopsea_pensula(cursor_pensula.at("vopsea_pensula")),
      cursor_dush(el("cursor_dush")),
      apa_dush(cursor_dush.at("apa_dush")),
      dush_btn(el("dush_btn")),
      prosop_btn(el("prosop_btn")),
      crema_cearcane(el("crema_cearcane")),
      produs1(el("produs1")),
      produs2(el("produs2")),
      produs1_cos(el("produs1_cos")),
      produs2_cos(el("produs2_cos")),
      timer_anim(el("timer_anim")),
      crema1_btn(el("crema1_btn")),
      crema2_btn(el("crema2_btn")),
      prosop_btn2(el("prosop_btn2")),
      prosop_cap(el("prosop_cap")) {}

void GameLevel_2::declareArt(eng::ArtNeeds& n) {
  makeover::declareCompletionClips(n, 2);
  const char* L = "Level_1";
  n.elements(L, {"crema1_btn", "crema2_btn", "cursor_pensula", "produs1", "produs2", "prosop_btn2"}, 2, 2);
  n.element(L, "cursor_pensula.vopsea_pensula", 2, 2, 2);
  n.element(L, "produs1_cos", 2, 2, 3);
  n.element(L, "produs2_cos", 2, 2, 3);
  for (int i = 1; i <= kPoints; ++i) {
    n.element(L, "crema_pct" + std::to_string(i), 2, 2);
    n.element(L, "crema2_pct" + std::to_string(i), 2, 2);
  }
}

eng::Clip& GameLevel_2::point(const PointStep& step, int n) const {
  return el(std::string(step.points) + std::to_string(n));
}

void GameLevel_2::setUp() {
  el("ecran_negru").hide();
  el("level_complete_mc").hide();
  hint_mc.showFrame(makeover::stageRow(2).hint);
  castraveti_pusi = 0;
  produs1_origX = produs1.x();
  produs1_origY = produs1.y();
  produs2_origX = produs2.x();
  produs2_origY = produs2.y();
  clearFlags();
  for (int n = 1; n <= kPoints; ++n) point(kFirstCream, n).setAlpha(0);
  for (int n = 1; n <= kPoints; ++n) {
    point(kSecondCream, n).setAlpha(0);
    point(kSecondCream, n).hide();
  }
  listen(crema1_btn, EventType::Click, HANDLER(crema1_btn_fun));
}

// The point steps --------------------------------------------------------------------------------

void GameLevel_2::listenPoints(const PointStep& step) {
  for (int n = 1; n <= kPoints; ++n) listen(point(step, n), EventType::Over, (this->*step.handler)());
}

bool GameLevel_2::allFlags() const {
  for (bool f : var_pct)
    if (!f) return false;
  return true;
}

// A point counts when the pointer enters it with the tool's tip over it; then it takes the step's
// alpha and stops listening, so it counts once.
void GameLevel_2::pointOver(const PointStep& step, eng::Event& e) {
  eng::Clip& pt = *e.currentTarget;
  eng::Clip& tip = step.shower ? apa_dush : vopsea_pensula;
  if (!pt.overlaps(tip)) return;
  const int n = std::stoi(pt.name().substr(std::string(step.points).size()));
  var_pct[n - 1] = true;
  (this->*step.check)();
  pt.setAlpha(step.alphaOnHit);
  sound(step.shower ? sfx::kWater : sfx::kBrush);
  unlisten(pt, EventType::Over, (this->*step.handler)());
}

void GameLevel_2::completeStep() {
  stea_fata.play();
  sound(sfx::kSparkle);
  clearFlags();
}

void GameLevel_2::crema1_btn_fun() {
  sound(sfx::kTool);
  unlisten(crema1_btn, EventType::Click, HANDLER(crema1_btn_fun));
  hint_mc.showFrame(8);
  crema1_btn.hide();
  cursor_pensula.setPosition(level.pointerLocal());
  cursor_pensula.followPointer();
  listenPoints(kFirstCream);
}

void GameLevel_2::puncte_fun(eng::Event& e) { pointOver(kFirstCream, e); }

void GameLevel_2::check_puncte() {
  if (!allFlags()) return;
  hint_mc.showFrame(4);
  cursor_pensula.hide();
  listen(dush_btn, EventType::Click, HANDLER(dush_btn_fun1));
  completeStep();
}

void GameLevel_2::takeShower(int hint) {
  sound(sfx::kTool);
  cursor_dush.show();
  hint_mc.showFrame(hint);
  dush_btn.hide();
  cursor_dush.followPointer();
  cursor_dush.setPosition(level.pointerLocal());
}

void GameLevel_2::dush_btn_fun1() {
  unlisten(dush_btn, EventType::Click, HANDLER(dush_btn_fun1));
  takeShower(3);
  listenPoints(kFirstRinse);
}

void GameLevel_2::puncte_dush_fun(eng::Event& e) { pointOver(kFirstRinse, e); }

void GameLevel_2::check_puncte_dush1() {
  if (!allFlags()) return;
  hint_mc.showFrame(9);
  cursor_dush.hide();
  dush_btn.show();
  listen(prosop_btn, EventType::Click, HANDLER(prosop_btn_fun1));
  completeStep();
}

void GameLevel_2::crema2_btn_fun() {
  sound(sfx::kTool);
  crema2_btn.hide();
  unlisten(crema2_btn, EventType::Click, HANDLER(crema2_btn_fun));
  hint_mc.showFrame(8);
  cursor_pensula.followPointer();
  cursor_pensula.show();
  vopsea_pensula.showFrame(2);
  cursor_pensula.setPosition(level.pointerLocal());
  listenPoints(kSecondCream);
  for (int n = 1; n <= kPoints; ++n) point(kSecondCream, n).show();
  clearFlags();
}

void GameLevel_2::puncte_crema2_fun(eng::Event& e) { pointOver(kSecondCream, e); }

void GameLevel_2::check_puncte_crema2_() {
  if (!allFlags()) return;
  hint_mc.showFrame(4);
  cursor_pensula.hide();
  listen(dush_btn, EventType::Click, HANDLER(dush_btn_fun2));
  completeStep();
}

void GameLevel_2::dush_btn_fun2() {
  unlisten(dush_btn, EventType::Click, HANDLER(dush_btn_fun2));
  takeShower(8);
  listenPoints(kSecondRinse);
}

void GameLevel_2::puncte_dush_fun2(eng::Event& e) { pointOver(kSecondRinse, e); }

void GameLevel_2::check_puncte_dush2() {
  if (!allFlags()) return;
  hint_mc.showFrame(9);
  cursor_dush.hide();
  dush_btn.show();
  listen(prosop_btn, EventType::Click, HANDLER(prosop_btn_fun2));
  completeStep();
}

// Towel, eye cream, products, timer ---------------------------------------------------------------

void GameLevel_2::prosop_btn_fun1() {
  sound(sfx::kTowel);
  hint_mc.showFrame(1);
  prosop_btn.play();
  unlisten(prosop_btn, EventType::Click, HANDLER(prosop_btn_fun1));
  listen(prosop_btn, EventType::Completion, HANDLER(gata_prosop_fun1), "gata_prosop");
}

void GameLevel_2::gata_prosop_fun1() {
  hint_mc.showFrame(10);
  stea_fata.play();
  sound(sfx::kSparkle);
  listen(crema_cearcane, EventType::Click, HANDLER(crema_cearcane_fun));
  unlisten(prosop_btn, EventType::Completion, HANDLER(gata_prosop_fun1), "gata_prosop");
}

void GameLevel_2::crema_cearcane_fun() {
  sound(sfx::kSqueeze);
  hint_mc.showFrame(1);
  crema_cearcane.play();
  unlisten(crema_cearcane, EventType::Click, HANDLER(crema_cearcane_fun));
  listen(crema_cearcane, EventType::Completion, HANDLER(gata_crema_cearcane_fun), "gata_crema_cearcane");
}

void GameLevel_2::gata_crema_cearcane_fun() {
  hint_mc.showFrame(11);
  stea_fata.play();
  sound(sfx::kSparkle);
  listen(produs1, EventType::Down, HANDLER(produs1_down));
  listen(produs1, EventType::Up, HANDLER(produs1_up));
  listen(produs2, EventType::Down, HANDLER(produs2_down));
  listen(produs2, EventType::Up, HANDLER(produs2_up));
  unlisten(crema_cearcane, EventType::Completion, HANDLER(gata_crema_cearcane_fun), "gata_crema_cearcane");
}

void GameLevel_2::produs1_down() {
  sound(sfx::kTool);
  hint_mc.showFrame(1);
  produs1.followPointer();  // keeps its offset: it is not moved to the pointer
  produs1_cos.showFrame(2);
}

void GameLevel_2::produs2_down() {
  sound(sfx::kTool);
  hint_mc.showFrame(1);
  produs2.followPointer();
  produs2_cos.showFrame(2);
}

void GameLevel_2::productUp(eng::Clip& product, eng::Clip& basket, eng::Point origin, eng::Handler down,
                            eng::Handler up) {
  if (product.overlaps(basket)) {
    hint_mc.showFrame(1);
    product.stopFollowing();
    product.hide();
    unlisten(product, EventType::Down, down);
    unlisten(product, EventType::Up, up);
    basket.show();
    basket.showFrame(3);
    ++castraveti_pusi;
    sound(sfx::kSparkle);
    check_castraveti();
  } else {
    hint_mc.showFrame(11);
    product.stopFollowing();
    basket.showFrame(1);
    product.setPosition(origin);  // it can be dragged again
  }
}

void GameLevel_2::produs1_up() {
  productUp(produs1, produs1_cos, {produs1_origX, produs1_origY}, HANDLER(produs1_down), HANDLER(produs1_up));
}

void GameLevel_2::produs2_up() {
  productUp(produs2, produs2_cos, {produs2_origX, produs2_origY}, HANDLER(produs2_down), HANDLER(produs2_up));
}

void GameLevel_2::check_castraveti() {
  if (castraveti_pusi != 2) return;
  castraveti_pusi = 0;
  timer_anim.play();
  timer_anim.show();
  listen(timer_anim, EventType::Completion, HANDLER(gata_timer_anim_fun), "gata_timer_anim");
}

void GameLevel_2::gata_timer_anim_fun() {
  hint_mc.showFrame(12);
  stea_fata.play();
  sound(sfx::kSparkle);
  produs1_cos.hide();
  produs2_cos.hide();
  crema_cearcane.hide();
  listen(crema2_btn, EventType::Click, HANDLER(crema2_btn_fun));
  unlisten(timer_anim, EventType::Completion, HANDLER(gata_timer_anim_fun), "gata_timer_anim");
}

// Second towel and the head towel ------------------------------------------------------------------

void GameLevel_2::prosop_btn_fun2() {
  sound(sfx::kTowel);
  hint_mc.showFrame(1);
  prosop_btn.playFrom(2);  // it rests on its final frame, where play() would only wrap round
  unlisten(prosop_btn, EventType::Click, HANDLER(prosop_btn_fun2));
  listen(prosop_btn, EventType::Completion, HANDLER(gata_prosop_fun2), "gata_prosop");
}

void GameLevel_2::gata_prosop_fun2() {
  stea_fata.play();
  sound(sfx::kSparkle);
  hint_mc.showFrame(13);
  prosop_btn.hide();
  listen(prosop_btn2, EventType::Down, HANDLER(prosop_cap_fun));
  unlisten(prosop_btn, EventType::Completion, HANDLER(gata_prosop_fun2), "gata_prosop");
}

void GameLevel_2::prosop_cap_fun() {
  sound(sfx::kTowel);
  hint_mc.showFrame(1);
  prosop_cap.play();
  listen(prosop_cap, EventType::Completion, HANDLER(gata_prosop_cap_fun), "gata_prosop_cap");
  prosop_btn2.hide();
  unlisten(prosop_btn2, EventType::Down, HANDLER(prosop_cap_fun));
}

void GameLevel_2::gata_prosop_cap_fun() {
  unlisten(prosop_cap, EventType::Completion, HANDLER(gata_prosop_cap_fun), "gata_prosop_cap");
  el("par").hide();
  el("anim_par").hide();
  screen.startBreak(BreakPlacement::A);
}
