#include "GameLevel_3.h"

#include "MakeoverScreen.h"
#include "app/Game.h"
#include "app/Sfx.h"
#include "paint/Panels.h"

using eng::EventType;

void GameLevel_3::setUp() {
  check_game_machiaj();
  listen(el("machiaj_btn"), EventType::Click, HANDLER(machiaj_btn_fun));
  listen(el("ruj_btn"), EventType::Click, HANDLER(ruj_btn_fun));
  listen(el("ruj_texturi"), EventType::Click, HANDLER(ruj_texturi_fun));
}

// Next is offered on an entry after all three painting stages have been entered.
void GameLevel_3::check_game_machiaj() {
  if (!(screen.machiaj_var && screen.ruj_var && screen.textura_ruj_var)) return;
  eng::Clip& next1 = el("next1");
  next1.showFrame(2);
  next1.show();
  listen(next1, EventType::Click, HANDLER(next3_fun));
}

// Each button opens its panel's controls, then shows its stage; the hub is left by then, and its
// last actions still run.
void GameLevel_3::machiaj_btn_fun() {
  sound(sfx::kTap);
  panel("machiaj").openControls();
  level.showFrame(4);
  screen.machiaj_var = true;
  el("next1").showFrame(1);
}

void GameLevel_3::ruj_btn_fun() {
  sound(sfx::kTap);
  screen.ruj_var = true;
  panel("ruj_holder").openControls();
  panel("machiaj").closeControls();
  level.showFrame(5);
  el("next1").showFrame(1);
}

void GameLevel_3::ruj_texturi_fun() {
  sound(sfx::kTap);
  screen.textura_ruj_var = true;
  el("ruj_holder").behaviour<LipstickPanel>()->openTextures();
  level.showFrame(6);
  el("next1").showFrame(1);
}

void GameLevel_3::next3_fun() {
  sound(sfx::kTap);
  eng::AdClient& ads = game().services().ads;
  if (ads.supported()) ads.interstitialPreload(game().settings().interstitialUnitId);
  eng::Clip& next1 = el("next1");
  unlisten(next1, EventType::Click, HANDLER(next3_fun));
  next1.showFrame(1);
  level.showFrame(7);
}
