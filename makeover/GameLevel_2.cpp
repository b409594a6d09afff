#include "GameLevel_2.h"

#include <string>

#include "CompletionClips.h"
#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Sfx.h"

using eng::EventType;
using Row = StepRow<GameLevel_2>;

// A cream at 13 points, and the shower's rinse over the same points.
std::vector<Row> GameLevel_2::creamThenRinse(const char* cream, const char* control, Row::Hook takeCream, const char* points,
                                const char* rinse, int rinseHint) {
  return {{.name = cream, .control = control, .trigger = Trigger::Tap, .sound = sfx::kTool, .hint = 8,
           .start = takeCream, .points = points, .tool = "cursor_pensula", .tip = "vopsea_pensula",
           .alphaOnHit = 1, .hitSound = sfx::kBrush, .doneHint = 4, .done = &GameLevel_2::check_puncte},
          {.name = rinse, .control = "dush_btn", .trigger = Trigger::Tap, .sound = sfx::kTool, .hint = rinseHint,
           .start = &GameLevel_2::takeShower, .points = points, .tool = "cursor_dush", .tip = "apa_dush",
           .alphaOnHit = 0, .hitSound = sfx::kWater, .doneHint = 9, .done = &GameLevel_2::check_puncte_dush}};
}

namespace {

std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// The nine steps, in the order the stage offers them. The creams and rinses work over their 13
// points; the towels, the eye cream and the head towel each play their clip and end on its event.
// The second rinse shows hint 8 where the first shows 3.
const std::vector<Row> GameLevel_2::kSteps =
    creamThenRinse("crema1_btn_fun", "crema1_btn", &GameLevel_2::crema1_btn_fun, "crema_pct", "dush_btn_fun1", 3) +
    std::vector<Row>{
        {.name = "prosop_btn_fun1", .control = "prosop_btn", .trigger = Trigger::Tap, .sound = sfx::kTowel,
         .hint = 1, .clip = "prosop_btn", .eventClip = "prosop_btn", .event = "gata_prosop", .doneHint = 10},
        {.name = "crema_cearcane_fun", .control = "crema_cearcane", .trigger = Trigger::Tap,
         .sound = sfx::kSqueeze, .hint = 1, .clip = "crema_cearcane", .eventClip = "crema_cearcane",
         .event = "gata_crema_cearcane", .doneHint = 11},
        // The products: offered as soon as the eye cream is done; the second one placed starts
        // the timer, whose end ends the step.
        {.name = "gata_crema_cearcane_fun", .trigger = Trigger::None, .start = &GameLevel_2::gata_crema_cearcane_fun,
         .eventClip = "timer_anim", .event = "gata_timer_anim", .awaitOnStart = false, .doneHint = 12,
         .done = &GameLevel_2::gata_timer_anim_fun}} +
    creamThenRinse("crema2_btn_fun", "crema2_btn", &GameLevel_2::crema2_btn_fun, "crema2_pct", "dush_btn_fun2", 8) +
    std::vector<Row>{
        // The towel rests on its final frame since the first towel, where play() would only wrap.
        {.name = "prosop_btn_fun2", .control = "prosop_btn", .trigger = Trigger::Tap, .sound = sfx::kTowel,
         .hint = 1, .clip = "prosop_btn", .playFrom = 2, .eventClip = "prosop_btn", .event = "gata_prosop",
         .doneHint = 13, .done = &GameLevel_2::gata_prosop_fun2},
        {.name = "prosop_cap_fun", .control = "prosop_btn2", .trigger = Trigger::Press, .sound = sfx::kTowel,
         .hint = 1, .start = &GameLevel_2::prosop_cap_fun, .clip = "prosop_cap", .eventClip = "prosop_cap",
         .event = "gata_prosop_cap", .star = false, .done = &GameLevel_2::gata_prosop_cap_fun}};

void GameLevel_2::declareArt(eng::ArtNeeds& n) {
  makeover::declareCompletionClips(n, 2);
  const char* L = "Level_1";
  n.elements(L, {"crema1_btn", "crema2_btn", "cursor_pensula", "produs1", "produs2", "prosop_btn2"}, 2, 2);
  n.element(L, "cursor_pensula.vopsea_pensula", 2, 2, 2);
  n.element(L, "produs1_cos", 2, 2, 3);
  n.element(L, "produs2_cos", 2, 2, 3);
  for (int i = 1; i <= StepSequence<GameLevel_2>::kPoints; ++i) {
    n.element(L, "crema_pct" + std::to_string(i), 2, 2);
    n.element(L, "crema2_pct" + std::to_string(i), 2, 2);
  }
}

void GameLevel_2::setUp() {
  el("ecran_negru").hide();
  el("level_complete_mc").hide();
  el("hint_mc").showFrame(makeover::stageRow(2).hint);
  castraveti_pusi = 0;
  produs1_origX = el("produs1").x();
  produs1_origY = el("produs1").y();
  produs2_origX = el("produs2").x();
  produs2_origY = el("produs2").y();
  steps_.clearPoints();
  for (int n = 1; n <= StepSequence<GameLevel_2>::kPoints; ++n) el("crema_pct" + std::to_string(n)).setAlpha(0);
  for (int n = 1; n <= StepSequence<GameLevel_2>::kPoints; ++n) {
    eng::Clip& point = el("crema2_pct" + std::to_string(n));
    point.setAlpha(0);
    point.hide();
  }
  steps_.begin();
}

// The point steps --------------------------------------------------------------------------------

void GameLevel_2::crema1_btn_fun() {
  el("crema1_btn").hide();
  eng::Clip& brush = el("cursor_pensula");
  brush.setPosition(level.pointerLocal());
  brush.followPointer();
}

// A cream is on: the brush goes; the 13 points stay as the cream left them.
void GameLevel_2::check_puncte() { el("cursor_pensula").hide(); }

void GameLevel_2::takeShower() {
  eng::Clip& shower = el("cursor_dush");
  shower.show();
  el("dush_btn").hide();
  shower.followPointer();
  shower.setPosition(level.pointerLocal());
}

// A rinse is done: the shower goes back to rest.
void GameLevel_2::check_puncte_dush() {
  el("cursor_dush").hide();
  el("dush_btn").show();
}

void GameLevel_2::crema2_btn_fun() {
  el("crema2_btn").hide();
  eng::Clip& brush = el("cursor_pensula");
  brush.followPointer();
  brush.show();
  brush.at("vopsea_pensula").showFrame(2);  // the second cream on the brush
  brush.setPosition(level.pointerLocal());
  for (int n = 1; n <= StepSequence<GameLevel_2>::kPoints; ++n) el("crema2_pct" + std::to_string(n)).show();
  steps_.clearPoints();
}

// Products and timer -------------------------------------------------------------------------------

void GameLevel_2::gata_crema_cearcane_fun() {
  eng::Clip &one = el("produs1"), &two = el("produs2");
  listen(one, EventType::Down, HANDLER(produs1_down));
  listen(one, EventType::Up, HANDLER(produs1_up));
  listen(two, EventType::Down, HANDLER(produs2_down));
  listen(two, EventType::Up, HANDLER(produs2_up));
}

void GameLevel_2::productDown(eng::Clip& product, eng::Clip& basket) {
  sound(sfx::kTool);
  el("hint_mc").showFrame(1);
  product.followPointer();  // keeps its offset: it is not moved to the pointer
  basket.showFrame(2);
}

void GameLevel_2::produs1_down() { productDown(el("produs1"), el("produs1_cos")); }

void GameLevel_2::produs2_down() { productDown(el("produs2"), el("produs2_cos")); }

void GameLevel_2::productUp(eng::Clip& product, eng::Clip& basket, eng::Point origin, eng::Handler down,
                            eng::Handler up) {
  if (product.overlaps(basket)) {
    el("hint_mc").showFrame(1);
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
    el("hint_mc").showFrame(11);
    product.stopFollowing();
    basket.showFrame(1);
    product.setPosition(origin);  // it can be dragged again
  }
}

void GameLevel_2::produs1_up() {
  productUp(el("produs1"), el("produs1_cos"), {produs1_origX, produs1_origY}, HANDLER(produs1_down), HANDLER(produs1_up));
}

void GameLevel_2::produs2_up() {
  productUp(el("produs2"), el("produs2_cos"), {produs2_origX, produs2_origY}, HANDLER(produs2_down), HANDLER(produs2_up));
}

void GameLevel_2::check_castraveti() {
  if (castraveti_pusi != 2) return;
  castraveti_pusi = 0;
  eng::Clip& timer = el("timer_anim");
  timer.play();
  timer.show();
  steps_.await();
}

void GameLevel_2::gata_timer_anim_fun() {
  el("produs1_cos").hide();
  el("produs2_cos").hide();
  el("crema_cearcane").hide();
}

// Second towel and the head towel ------------------------------------------------------------------

void GameLevel_2::gata_prosop_fun2() { el("prosop_btn").hide(); }

void GameLevel_2::prosop_cap_fun() { el("prosop_btn2").hide(); }

void GameLevel_2::gata_prosop_cap_fun() {
  el("par").hide();
  el("anim_par").hide();
  screen.startBreak(BreakPlacement::A);
}
