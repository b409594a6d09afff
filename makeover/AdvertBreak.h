// The advert break between stages: an overlay, a full-screen advert where adverts are
// supported, and the next stage whatever happens. Two placements differ only in the details of
// the table below. A break belongs to the makeover screen that started it: if the screen goes
// before the break ends, or another break replaces it, the break is dropped on the spot.
#pragma once

#include "MakeoverScreen.h"
#include "engine/events.h"
#include "engine/scene.h"

class AdvertBreak {
 public:
  using Placement = BreakPlacement;
  AdvertBreak(MakeoverScreen& screen, Placement placement);
  ~AdvertBreak();
  AdvertBreak(const AdvertBreak&) = delete;
  AdvertBreak& operator=(const AdvertBreak&) = delete;

  void start();
  // Stops what the break has under way (its timers, its listening, the sound it muted) and
  // leaves it holding nothing of the screen: a break another replaced is dropped so before it is
  // let go, as it may outlive the screen by a turn.
  void drop();
  bool ended() const { return ended_; }

  static constexpr double kBeforeOverlayMs = 2000;  // placement A only
  // Whether the break shows its overlay as it begins, in the same turn.
  static bool overlaysAtOnce(Placement placement) { return placement == Placement::B; }
  static constexpr double kBeforeAdvertMs = 3000;

 private:
  // Where the break leads: on from the stage it closes.
  int targetStage() const;
  void overlay();
  void advertStep();
  void onPresented();
  void onDismissed();
  void onFailed();
  void end();
  void after(double ms, void (AdvertBreak::*step)());

  MakeoverScreen& screen_;
  Placement placement_;
  eng::ListenerScope adEvents_;
  std::vector<eng::Scene::TimerId> timers_;
  bool muted_ = false;
  bool ended_ = false;
  bool dropped_ = false;
};
