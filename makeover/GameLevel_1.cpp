#include "GameLevel_1.h"

#include "CompletionClips.h"
#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Game.h"

using eng::EventType;

namespace {
constexpr double kLoopMs = 900;  // the water and the dryer sound again after this long
}

GameLevel_1::GameLevel_1(MakeoverScreen& s)
    : Stage(s),
      sampon_btn(el("sampon_btn")),
      balsam_btn(el("balsam_btn")),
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
      anim_par(el("anim_par")),
      stea_fata(el("stea_fata")),
      rubbing{level, hint_mc, hint_spuma, anim_par} {}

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
  listen(sampon_btn, EventType::Down, HANDLER(sampon_btn_fun));
}

void GameLevel_1::placeTip() {
  varf.setPosition(level.pointerLocal());
  varf.followPointer();
  varf.show();
}

// 1 --------------------------------------------------------------------------------------------

void GameLevel_1::sampon_btn_fun() {
  sound(sfx::kSqueeze);
  hint_mc.showFrame(1);
  sampon_btn.play();
  listen(sampon_btn, EventType::Completion, HANDLER(gata_pus_sampon_fun), "gata_pus_sampon");
  unlisten(sampon_btn, EventType::Down, HANDLER(sampon_btn_fun));
}

void GameLevel_1::gata_pus_sampon_fun() {
  hint_mc.showFrame(3);
  hint_spuma.show();
  spuma_par.show();
  listen(level, EventType::Move, HANDLER(spuma_move_fun));
  varf.show();
  unlisten(sampon_btn, EventType::Completion, HANDLER(gata_pus_sampon_fun), "gata_pus_sampon");
}

// The steps of the same kind share their work. Rubbing: while the tool's working part is on the
// hair each move plays the step clip on; the step clip's event ends the step.
void GameLevel_1::rub(eng::Clip& part, eng::Clip& step, const char* event, eng::Handler done, const char* noise) {
  listen(step, EventType::Completion, done, event);
  if (part.overlaps(hit_area)) {
    tools::onTarget(rubbing, step);
    if (noise) screen.game.sfx().playEvery(noise, kLoopMs);
  } else {
    tools::offTarget(rubbing, step);
  }
}

void GameLevel_1::sparkle() {
  stea_fata.play();
  sound(sfx::kSparkle);
}

// The foam or the conditioner is in: the tip goes, the shower is offered.
void GameLevel_1::rubbedIn(eng::Handler shower, eng::Clip& rinseLayer, eng::Handler move, eng::Clip& step,
                           const char* event, eng::Handler done) {
  hint_mc.showFrame(4);
  listen(dush_btn, EventType::Click, shower);
  varf.hide();
  level.setHandCursor(false);
  varf.stopFollowing();
  hint_spuma.hide();
  sparkle();
  rinseLayer.show();
  unlisten(level, EventType::Move, move);
  unlisten(step, EventType::Completion, done, event);
}

// A rinse is done: the shower goes back, the next control is offered.
void GameLevel_1::rinsed(int hint, eng::Handler move, eng::Clip& step, const char* event, eng::Handler done,
                         eng::Clip& next, eng::Handler nextDown) {
  hint_mc.showFrame(hint);
  dush_btn.show();
  tools::putDown(cursor_dush);
  hint_spuma.hide();
  anim_par.showFrame(1);
  level.setHandCursor(false);
  sparkle();
  unlisten(level, EventType::Move, move);
  listen(next, EventType::Down, nextDown);
  unlisten(step, EventType::Completion, done, event);
}

// 2 --------------------------------------------------------------------------------------------

void GameLevel_1::spuma_move_fun() {
  placeTip();
  rub(varf, spuma_par, "gata_spuma_par", HANDLER(gata_spuma_par_fun));
}

void GameLevel_1::gata_spuma_par_fun() {
  rubbedIn(HANDLER(dush_btn_fun1), spuma_anim, HANDLER(spuma_move_fun), spuma_par, "gata_spuma_par",
           HANDLER(gata_spuma_par_fun));
}

// 3 --------------------------------------------------------------------------------------------

void GameLevel_1::takeShower() {
  sound(sfx::kTool);
  dush_btn.hide();
  hint_mc.showFrame(1);
  cursor_dush.show();
  cursor_dush.followPointer();
  cursor_dush.setPosition(level.pointerLocal());
  hint_spuma.show();
}

void GameLevel_1::dush_btn_fun1() {
  takeShower();
  listen(level, EventType::Move, HANDLER(dush_move_fun1));
  unlisten(dush_btn, EventType::Click, HANDLER(dush_btn_fun1));
}

void GameLevel_1::dush_move_fun1() {
  rub(apa_dush, spuma_anim, "gata_spalat_spuma", HANDLER(gata_spalat_spuma_fun), sfx::kWater);
}

void GameLevel_1::gata_spalat_spuma_fun() {
  rinsed(5, HANDLER(dush_move_fun1), spuma_anim, "gata_spalat_spuma", HANDLER(gata_spalat_spuma_fun), balsam_btn,
         HANDLER(balsam_btn_fun));
}

// 4 --------------------------------------------------------------------------------------------

void GameLevel_1::balsam_btn_fun() {
  sound(sfx::kSqueeze);
  hint_mc.showFrame(1);
  balsam_btn.play();
  listen(balsam_btn, EventType::Completion, HANDLER(gata_pus_balsam_fun), "gata_pus_balsam");
  unlisten(balsam_btn, EventType::Down, HANDLER(balsam_btn_fun));
}

void GameLevel_1::gata_pus_balsam_fun() {
  hint_mc.showFrame(3);
  hint_spuma.show();
  spuma_par.show();  // still on its last frame from the foam
  listen(level, EventType::Move, HANDLER(balsam_move_fun));
  varf.show();
  balsam_par.show();
  unlisten(balsam_btn, EventType::Completion, HANDLER(gata_pus_balsam_fun), "gata_pus_balsam");
}

// 5 --------------------------------------------------------------------------------------------

void GameLevel_1::balsam_move_fun() {
  placeTip();
  rub(varf, balsam_par, "gata_balsam_par", HANDLER(gata_balsam_par_fun));
}

void GameLevel_1::gata_balsam_par_fun() {
  rubbedIn(HANDLER(dush_btn_fun2), balsam_anim, HANDLER(balsam_move_fun), balsam_par, "gata_balsam_par",
           HANDLER(gata_balsam_par_fun));
}

// 6 --------------------------------------------------------------------------------------------

void GameLevel_1::dush_btn_fun2() {
  takeShower();
  listen(level, EventType::Move, HANDLER(dush_move_fun2));
  unlisten(dush_btn, EventType::Click, HANDLER(dush_btn_fun2));
}

void GameLevel_1::dush_move_fun2() {
  spuma_anim.hide();
  rub(apa_dush, balsam_anim, "gata_spalat_balsam", HANDLER(gata_spalat_balsam_fun), sfx::kWater);
}

void GameLevel_1::gata_spalat_balsam_fun() {
  rinsed(6, HANDLER(dush_move_fun2), balsam_anim, "gata_spalat_balsam", HANDLER(gata_spalat_balsam_fun), feon_btn,
         HANDLER(feon_btn_fun));
}

// 7 --------------------------------------------------------------------------------------------

void GameLevel_1::feon_btn_fun() {
  sound(sfx::kTool);
  hint_mc.showFrame(3);
  cursor_feon.show();
  cursor_feon.followPointer();
  cursor_feon.setPosition(level.pointerLocal());
  cursor_feon.showFrame(2);
  feon_btn.hide();
  hint_spuma.show();
  listen(level, EventType::Move, HANDLER(feon_move_fun));
  unlisten(feon_btn, EventType::Down, HANDLER(feon_btn_fun));
}

// The water on the hair dries off by itself while the dryer is over the hair; the hair itself
// dries only with each move over it. This step leaves the hand cursor alone.
void GameLevel_1::feon_move_fun() {
  listen(uscat_par, EventType::Completion, HANDLER(gata_uscat_par_fun), "gata_uscat_par");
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
  tools::putDown(cursor_feon);
  cursor_feon.showFrame(1);
  anim_par.showFrame(1);
  balsam_anim.hide();
  sparkle();
  level.play();  // on to stage 2
  unlisten(level, EventType::Move, HANDLER(feon_move_fun));
  unlisten(uscat_par, EventType::Completion, HANDLER(gata_uscat_par_fun), "gata_uscat_par");
}
