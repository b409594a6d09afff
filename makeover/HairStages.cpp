#include "HairStages.h"

#include <string>

#include "MakeoverScreen.h"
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
  for (const char* part : {"peruca", "masca", "lumini", "hit_area"}) holder.at(part).showFrame(k + 1);
  hairstyle_efect();
  next_btn_visible();
}

void GameLevel_7::hairstyle_efect() {
  sound(sfx::kSparkle);
  for (const char* star : {"stea1", "stea2", "stea3", "stea4"}) el(star).play();
}

void GameLevel_7::next_btn_visible() {
  eng::Clip& next1 = el("next1");
  next1.show();
  next1.showFrame(2);
  listen(next1, EventType::Click, HANDLER(next1_fun));
}

void GameLevel_7::next1_fun() {
  sound(sfx::kTap);
  eng::Clip& next1 = el("next1");
  unlisten(next1, EventType::Click, HANDLER(next1_fun));
  next1.hide();
  level.showFrame(8);
  panel("hairstyle_holder").openControls();
}

void GameLevel_8::setUp() {
  setUpLock(8);
  listen(el("next_vopsea"), EventType::Click, HANDLER(next_vopsea_fun));
  listen(el("mana_mc"), EventType::Click, HANDLER(mana_mc_fun));
}

void GameLevel_8::next_vopsea_fun() {
  sound(sfx::kTap);
  panel("hairstyle_holder").closeControls();
  level.showFrame(9);
}

void GameLevel_8::mana_mc_fun() {
  sound(sfx::kTap);
  panel("hairstyle_holder").closeControls();
  level.showFrame(7);
}
