// The makeover screen: sixteen frames, one stage each. Entering a frame runs that stage's
// set-up; the screen also carries the buttons that work on every stage, the three flags of the
// makeup hub, and the promotional banner of the last stage.
#pragma once

#include <memory>

#include "AdvertBreak.h"
#include "Stage.h"
#include "engine/clip.h"

class Game;

class Level_1 : public eng::Behaviour {
 public:
  static constexpr int kStages = 16;

  Level_1(eng::Clip& self, Game& game);
  ~Level_1() override;

  void arata_baner();
  // Starts an advert break; it belongs to this screen.
  void startBreak(AdvertBreak::Placement placement);
  int stage() const { return self.currentFrame(); }
  // The set-up of the stage showing, for checks of whose listeners are in place.
  const Stage* currentStage() const { return stage_.get(); }

  eng::Clip& self;
  Game& game;
  bool machiaj_var = false;
  bool ruj_var = false;
  bool textura_ruj_var = false;

 private:
  void enterStage(int n);
  void Restart_btn_fun();
  void Morebtn_fun();
  void rate_us_btn_fun();

  std::unique_ptr<Stage> stage_;
  std::unique_ptr<AdvertBreak> break_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
