// The makeover screen: sixteen frames, one stage each. Entering a frame runs that stage's
// set-up; the screen also carries the buttons that work on every stage, the three flags of the
// makeup hub, and the promotional banner of the last stage.
#pragma once

#include <memory>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "AdvertBreak.h"
#include "MakeoverScreen.h"
#include "Reactions.h"
#include "Stage.h"
#include "app/BackKey.h"
#include "engine/clip.h"

class Level_1 : public eng::Behaviour, public MakeoverScreen, public TakesBackKey {
 public:
  // Makes the set-up of stage n; the makeover module hands it the stage table's.
  using StageMaker = std::function<std::unique_ptr<Stage>(int n, MakeoverScreen& screen)>;

  Level_1(eng::Clip& self, Game& game, StageMaker makeStage);
  ~Level_1() override;

  void arata_baner() override;
  void startBreak(BreakPlacement placement) override;
  void cheer() override { reactions_.cheer(); }
  void pose() override { reactions_.pose(); }
  void lookAtCamera() override { reactions_.lookAtCamera(); }
  // The back key closes the video offer of a lock while it shows.
  bool takeBackKey() override;
  int stage() const { return self.currentFrame(); }
  // The set-up of the stage showing, for checks of whose listeners are in place.
  const Stage* currentStage() const { return stage_.get(); }

 private:
  void enterStage(int n);
  void prepareStagesAfter(int n, std::initializer_list<std::string_view> overlays = {}, bool advert = false);
  void Restart_btn_fun();
  void Morebtn_fun();
  void rate_us_btn_fun();

  static constexpr int kStagesAhead = 2;
  StageMaker makeStage_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<AdvertBreak> break_;
  makeover::Reactions reactions_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
