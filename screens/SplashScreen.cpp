/*
 * Connects the title screen's buttons either to the Shell, which loads the next screen, or to the
 * browser service, which opens an address taken from the game's settings.
 */
#include "SplashScreen.h"

#include "app/Config.h"
#include "app/Game.h"
#include "app/Hover.h"
#include "app/Shell.h"

using eng::EventType;

SplashScreen::SplashScreen(eng::Clip& self, Game& game) : game_(game) {
  Hover::wireButton(self.at("playBtn"), HANDLER(playBtn_fun));
  self.at("Level_btn").listen(EventType::Click, HANDLER(playBtn_fun));
  Hover::wireButton(self.at("Morebtn"), HANDLER(Morebtn_fun));
  Hover::wireButton(self.at("yourLogoSmll"), HANDLER(Morebtn_fun));
  self.at("privacy_policy").listen(EventType::Click, HANDLER(privacy_policy_fun));
}

void SplashScreen::playBtn_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();
  game_.sfx().play(sfx::kTap);
  // The clicked clip's name picks the screen. Going straight to LEVEL_1 makes no customer choice
  // here, so any earlier choice is left as it was.
  if (name == "playBtn") Shell::getInstance()->loadScreen(Config::LEVEL_1);
  else if (name == "Level_btn") Shell::getInstance()->loadScreen(Config::LEVEL_SCREEN);
}

void SplashScreen::Morebtn_fun() {
  game_.sfx().play(sfx::kTap);
  game_.services().browser.open(game_.settings().makerSiteUrl);
}

void SplashScreen::privacy_policy_fun() { game_.services().browser.open(game_.settings().privacyPolicyUrl); }
