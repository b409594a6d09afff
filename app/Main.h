// The root of the application: start-up on its three frames, the one screen at a time, the
// background music with its button, the exit dialog of the back key, and the banner advert.
#pragma once

#include <string>
#include <vector>

#include "Shell.h"
#include "engine/clip.h"
#include "engine/services/picture_hints.h"
#include "engine/services/sound.h"

class Game;

class Main : public eng::Behaviour, public Shell {
 public:
  Main(eng::Clip& self, Game& game);
  ~Main() override;
  // Main::getInstance() is the shell's: it hands out this one instance as the shell.

  void loadScreen(const std::string& id) override;
  void unloadScreen();
  void playBgSound(const std::string& name);
  void MuteSound(const std::string& s) override;
  void ResumeSound(const std::string& s) override;
  void IncarcaBanner(const std::string& s);

  eng::Clip& self() { return self_; }
  Game& game() { return game_; }
  eng::Clip* currentScreen() const override;
  eng::Matrix screenPlace() const override;
  void describe(std::vector<std::pair<std::string, std::string>>& out) const override;
  bool musicOn() const;
  bool dialogShown() const { return options_mc && options_mc->visible(); }

  int reclama_failed = 0;

 private:
  void showSplash();
  // Tells the platform that the screens `ids` come next, in that order, after `first`.
  void prepareScreens(const std::vector<std::string>& ids, std::vector<eng::SoonShown> first = {});
  void forgetLastFrame();
  void intro_2_fun();
  void songs_btn_fun();
  void checkKeypress(eng::Event& e);
  void deactivate();
  void activate();
  void wireExitDialog();
  bool screenTakesBackKey();  // the screen used the back key for itself
  void Yes_btn_fun();
  void No_btn_fun();
  void moreGame_fun(eng::Event& e);
  void onAdFailed();
  void onAdPresented();
  // The exit dialog covers the music button and the banner while it shows; when it goes they
  // show as the game's own MuteSound and ResumeSound have left them.
  void coverForDialog();
  void uncoverAfterDialog();

  eng::Clip& self_;
  Game& game_;
  eng::Clip* container = nullptr;
  eng::Clip* songs_btn = nullptr;
  eng::Clip* options_mc = nullptr;
  eng::SoundService::SoundId bgSnd = 0;
  eng::SoundService::PlaybackId channel1 = 0;
  bool musicStarted_ = false;
  bool musicStopped_ = false;  // by the player, with the music button
  bool bannerAsked_ = false;
  // What the game's MuteSound and ResumeSound ask for, apart from the exit dialog's covering.
  bool songsHidden_ = false;
  bool bannerHidden_ = false;
  bool dialogCoversBanner_ = false;  // the dialog hid the banner (no advert had failed)
};
