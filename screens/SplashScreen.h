// The title screen: play, the level screen, and the maker's links.
#pragma once

#include "engine/clip.h"

class Game;

class SplashScreen : public eng::Behaviour {
 public:
  SplashScreen(eng::Clip& self, Game& game);

 private:
  void playBtn_fun(eng::Event& e);  // play and level buttons share it
  void Morebtn_fun();
  void privacy_policy_fun();
  Game& game_;
};
