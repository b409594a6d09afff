/*
 * Runs the choice of a hairstyle and then its colouring, both on the clip hairstyle_holder. In
 * stage 7 a press on a hairstyle sets the holder's parts and offers next, which changes the frame
 * and opens the panel's controls. Stage 8 cheers on colour picks and closes those controls before
 * it goes forward or back, to the stages its table row names.
 */
#include "HairStages.h"

#include <string>

#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Sfx.h"
#include "paint/PaintPanel.h"

using eng::EventType;

void GameLevel_7::setUp() {
  setUpLock(7);
  for (int k = 1; k <= 6; ++k) listen(el("hairstyle" + std::to_string(k)), EventType::Click, HANDLER(hairstyle_fun));
}

// The hair picture, its mask, its highlights and its paint area always show the same hairstyle.
void GameLevel_7::hairstyle_fun(eng::Event& e) {
  const int k = std::stoi(e.currentTarget->name().substr(std::string("hairstyle").size()));
  eng::Clip& holder = el("hairstyle_holder");
  // The button hairstyle3 gives k = 3 and so frame 4 on all four parts; no button selects frame 1.
  for (const char* part : {"peruca", "masca", "lumini", "hit_area"}) holder.at(part).showFrame(k + 1);
  hairstyle_efect();
  next_btn_visible();
}

void GameLevel_7::hairstyle_efect() { sparkleChoice(); }

void GameLevel_7::next_btn_visible() {
  offer("next1", HANDLER(next1_fun));
  el("next1").showFrame(2);
}

void GameLevel_7::next1_fun() {
  pressed("next1", HANDLER(next1_fun));
  // The screen retires the stage it leaves instead of deleting it at once, so this handler can
  // still open the panel afterwards.
  level.showFrame(makeover::stageNamed("hairstyle").next);
  panel("hairstyle_holder").openControls();
}

void GameLevel_8::setUp() {
  setUpLock(8);
  listen(el("next_vopsea"), EventType::Click, HANDLER(next_vopsea_fun));
  listen(el("mana_mc"), EventType::Click, HANDLER(mana_mc_fun));
  cheerOnPicks("hairstyle_holder");
}

void GameLevel_8::next_vopsea_fun() {
  sound(sfx::kTap);
  panel("hairstyle_holder").closeControls();
  level.showFrame(makeover::stageNamed("hair colour").next);
}

void GameLevel_8::mana_mc_fun() {
  sound(sfx::kTap);
  panel("hairstyle_holder").closeControls();
  level.showFrame(makeover::stageNamed("hair colour").back);
}
