#include "GameLevel_1.h"

#include "CompletionClips.h"
#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Game.h"

using eng::EventType;
using Row = StepRow<GameLevel_1>;

namespace {
constexpr double kLoopMs = 900;  // the water and the dryer sound again after this long

// A tool put down: it stops following and is hidden.
void putDown(eng::Clip& tool) {
  tool.stopFollowing();
  tool.hide();
}
}  // namespace

// The seven steps, in their order. A bottle plays and ends on its event; a rubbing step moves
// its step clip on with each pointer move while the tool is over the hair, and ends on the step
// clip's event.
const std::vector<Row> GameLevel_1::kSteps = {
    {.name = "sampon_btn_fun", .control = "sampon_btn", .trigger = Trigger::Press, .sound = sfx::kSqueeze,
     .hint = 1, .clip = "sampon_btn", .eventClip = "sampon_btn", .event = "gata_pus_sampon", .doneHint = 3,
     .star = false, .done = &GameLevel_1::gata_pus_sampon_fun},
    {.name = "spuma_move_fun", .control = nullptr, .trigger = Trigger::None, .move = &GameLevel_1::spuma_move_fun,
     .eventClip = "spuma_par", .event = "gata_spuma_par", .awaitOnStart = false, .doneHint = 4,
     .done = &GameLevel_1::gata_spuma_par_fun},
    {.name = "dush_btn_fun1", .control = "dush_btn", .trigger = Trigger::Tap, .sound = sfx::kTool, .hint = 1,
     .start = &GameLevel_1::takeShower, .move = &GameLevel_1::dush_move_fun1, .eventClip = "spuma_anim",
     .event = "gata_spalat_spuma", .awaitOnStart = false, .doneHint = 5, .done = &GameLevel_1::rinsed},
    {.name = "balsam_btn_fun", .control = "balsam_btn", .trigger = Trigger::Press, .sound = sfx::kSqueeze,
     .hint = 1, .clip = "balsam_btn", .eventClip = "balsam_btn", .event = "gata_pus_balsam", .doneHint = 3,
     .star = false, .done = &GameLevel_1::gata_pus_balsam_fun},
    {.name = "balsam_move_fun", .control = nullptr, .trigger = Trigger::None,
     .move = &GameLevel_1::balsam_move_fun, .eventClip = "balsam_par", .event = "gata_balsam_par",
     .awaitOnStart = false, .doneHint = 4, .done = &GameLevel_1::gata_balsam_par_fun},
    {.name = "dush_btn_fun2", .control = "dush_btn", .trigger = Trigger::Tap, .sound = sfx::kTool, .hint = 1,
     .start = &GameLevel_1::takeShower, .move = &GameLevel_1::dush_move_fun2, .eventClip = "balsam_anim",
     .event = "gata_spalat_balsam", .awaitOnStart = false, .doneHint = 6, .done = &GameLevel_1::rinsed},
    {.name = "feon_btn_fun", .control = "feon_btn", .trigger = Trigger::Press, .sound = sfx::kTool, .hint = 3,
     .start = &GameLevel_1::feon_btn_fun, .move = &GameLevel_1::feon_move_fun, .eventClip = "uscat_par",
     .event = "gata_uscat_par", .awaitOnStart = false, .done = &GameLevel_1::gata_uscat_par_fun},
};

GameLevel_1::GameLevel_1(MakeoverScreen& s)
    : StepStage(s),
      spuma_par(el("spuma_par")),
      balsam_par(el("balsam_par")),
      spuma_anim(el("spuma_anim")),
      balsam_anim(el("balsam_anim")),
      uscat_par(el("uscat_par")),
      varf(el("varf")),
      dush_btn(el("dush_btn")),
      cursor_dush(el("cursor_dush")),
      apa_dush(cursor_dush.at("apa_dush")),
      feon_btn(el("feon_btn")),
      cursor_feon(el("cursor_feon")),
      varf_feon(cursor_feon.at("varf_feon")),
      hit_area(el("hit_area")),
      hint_spuma(el("hint_spuma")),
      hint_mc(el("hint_mc")),
      anim_par(el("anim_par")) {}

void GameLevel_1::declareArt(eng::ArtNeeds& n) {
  makeover::declareCompletionClips(n, 1);
  n.elements("Level_1", {"varf", "feon_btn", "hit_area", "hint_spuma", "cursor_feon.varf_feon", "timer_anim"}, 1, 1);
  n.element("Level_1", "cursor_feon", 1, 1, 2);
  n.elements("Level_1", {"dush_btn", "cursor_dush", "cursor_dush.apa_dush"}, 1, 2);
}

void GameLevel_1::setUp() {
  for (const char* name : {"ecran_negru", "level_complete_mc", "spuma_anim", "spuma_par", "hint_spuma", "timer_anim",
                           "balsam_anim", "balsam_par"})
    el(name).hide();
  hint_mc.showFrame(makeover::stageRow(1).hint);
  steps_.begin();
}

void GameLevel_1::placeTip() {
  varf.setPosition(level.pointerLocal());
  varf.followPointer();
  varf.show();
}

// The bottles ------------------------------------------------------------------------------------

void GameLevel_1::gata_pus_sampon_fun() {
  hint_spuma.show();
  spuma_par.show();
  varf.show();
}

void GameLevel_1::gata_pus_balsam_fun() {
  hint_spuma.show();
  spuma_par.show();  // still on its last frame from the foam
  varf.show();
  balsam_par.show();
}

// Rubbing in -------------------------------------------------------------------------------------

// While the tool's working part is on the hair each move plays the step clip on; off the hair the
// step pauses and the hint says where to go.
void GameLevel_1::rub(eng::Clip& part, eng::Clip& step, const char* noise) {
  steps_.await();
  const bool on = part.overlaps(hit_area);
  hint_spuma.setVisible(!on);
  hint_mc.showFrame(on ? 1 : 3);
  level.setHandCursor(on);
  if (on) {
    anim_par.playFrom(2);
    step.play();
    if (noise) screen.game.sfx().playEvery(noise, kLoopMs);
  } else {
    anim_par.showFrame(1);
    step.stop();
  }
}

void GameLevel_1::spuma_move_fun() {
  placeTip();
  rub(varf, spuma_par);
}

void GameLevel_1::balsam_move_fun() {
  placeTip();
  rub(varf, balsam_par);
}

// The foam or the conditioner is in: the tip goes, the layer the shower rinses shows.
void GameLevel_1::rubbedIn(eng::Clip& rinseLayer) {
  varf.hide();
  level.setHandCursor(false);
  varf.stopFollowing();
  hint_spuma.hide();
  rinseLayer.show();
}

void GameLevel_1::gata_spuma_par_fun() { rubbedIn(spuma_anim); }

void GameLevel_1::gata_balsam_par_fun() { rubbedIn(balsam_anim); }

// Rinsing ----------------------------------------------------------------------------------------

void GameLevel_1::takeShower() {
  dush_btn.hide();
  cursor_dush.show();
  cursor_dush.followPointer();
  cursor_dush.setPosition(level.pointerLocal());
  hint_spuma.show();
}

void GameLevel_1::dush_move_fun1() { rub(apa_dush, spuma_anim, sfx::kWater); }

// The first move of the conditioner rinse takes the foam-rinse layer away.
void GameLevel_1::dush_move_fun2() {
  spuma_anim.hide();
  rub(apa_dush, balsam_anim, sfx::kWater);
}

// A rinse is done: the shower goes back to rest.
void GameLevel_1::rinsed() {
  dush_btn.show();
  putDown(cursor_dush);
  hint_spuma.hide();
  anim_par.showFrame(1);
  level.setHandCursor(false);
}

// Drying -----------------------------------------------------------------------------------------

void GameLevel_1::feon_btn_fun() {
  cursor_feon.show();
  cursor_feon.followPointer();
  cursor_feon.setPosition(level.pointerLocal());
  cursor_feon.showFrame(2);
  feon_btn.hide();
  hint_spuma.show();
}

// The water on the hair dries off by itself while the dryer is over the hair; the hair itself
// dries only with each move over it. This step leaves the hand cursor alone.
void GameLevel_1::feon_move_fun() {
  steps_.await();
  if (!waterGone_) listen(balsam_anim, EventType::Completion, HANDLER(dispare_apa_fun), "dispare_apa");
  if (varf_feon.overlaps(hit_area)) {
    hint_spuma.hide();
    hint_mc.showFrame(1);
    anim_par.playFrom(2);
    uscat_par.show();
    uscat_par.play();
    if (!waterGone_) balsam_anim.play();
    screen.game.sfx().playEvery(sfx::kDryer, kLoopMs);
  } else {
    hint_spuma.show();
    hint_mc.showFrame(3);
    anim_par.showFrame(1);
    uscat_par.hide();
    uscat_par.stop();
    balsam_anim.stop();
  }
}

void GameLevel_1::dispare_apa_fun() {
  waterGone_ = true;
  balsam_anim.hide();
  unlisten(balsam_anim, EventType::Completion, HANDLER(dispare_apa_fun), "dispare_apa");
}

void GameLevel_1::gata_uscat_par_fun() {
  putDown(cursor_feon);
  cursor_feon.showFrame(1);
  anim_par.showFrame(1);
  balsam_anim.hide();
  level.play();  // on to stage 2
}
