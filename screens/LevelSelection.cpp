#include "LevelSelection.h"

#include "app/Config.h"
#include "app/Game.h"
#include "app/Hover.h"
#include "app/Shell.h"

using eng::EventType;

LevelSelection::LevelSelection(eng::Clip& self, Game& game) : game_(game) {
  // The studio's buttons here only light up under the finger; they lead nowhere.
  Hover::wire(self.at("Morebtn"));
  Hover::wire(self.at("yourLogoSmll"));
  self.at("title_btn").listen(EventType::Click, HANDLER(title_btn_fun));
  self.at("makeover_tile").listen(EventType::Click, HANDLER(makeover_tile_fun));
}

void LevelSelection::title_btn_fun() {
  game_.sfx().play(sfx::kTap);
  Shell::getInstance()->loadScreen(Config::SPLASH_SCREEN);
}

void LevelSelection::makeover_tile_fun() {
  game_.sfx().play(sfx::kTap);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
}
