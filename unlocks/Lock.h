// The lock of the stage showing: it hides for good once the player has watched a rewarded video
// for it, which its own local store remembers. Its handlers belong to the stage's listeners, so
// they end when the stage is left.
#pragma once

#include <optional>

#include "LockRecords.h"
#include "engine/clip.h"
#include "engine/events.h"

class Game;

class Lock {
 public:
  Lock(eng::Clip& level, Game& game, eng::ListenerScope& listeners, const LockRecord& record);
  // The lock set-up, first thing in the stage's set-up.
  void setUp();
  int value() const { return reclama_; }

  static constexpr int kUnlocked = 2;
  // The stored text as an unlock value: anything but a whole number counts as 0; a whole number
  // beyond an int counts as the nearest int, so a huge one still shows the lock.
  static int parseValue(const std::optional<std::string>& stored);

 private:
  void verifica_reclama();
  void preloadRewardedVideoAd();
  void lockClick();
  void showPendingRewardedVideo();
  void onRewardVideoClosed();
  void onRewardReceived();

  eng::Clip& level_;
  Game& game_;
  eng::ListenerScope& listeners_;
  const LockRecord& record_;
  eng::Clip& lock_;
  eng::Clip& popUnity_;
  int reclama_ = 0;
};

// The pop-up offering the video, `popUnity` on the makeover screen.
class RewardPopup : public eng::Behaviour {
 public:
  static constexpr const char* kSymbol = "pop_312";
  RewardPopup(eng::Clip& self);
  // The back key closes the pop-up while it shows, as its close button does; true when it did.
  bool takeBackKey();

 private:
  void closeUnityPop();
  eng::Clip& self_;
};
