// What the stages and the advert breaks see of the makeover screen: its clip, the game, the
// three flags the makeup hub keeps across stages, and the two things the screen does for them.
// Level_1 is the screen; its class stays out of the stages' sight.
#pragma once

#include "engine/clip.h"

class Game;

// Where an advert break comes: A closes stage 2, B closes stage 15.
enum class BreakPlacement { A, B };

class MakeoverScreen {
 public:
  MakeoverScreen(eng::Clip& clip, Game& g) : self(clip), game(g) {}
  MakeoverScreen(const MakeoverScreen&) = delete;
  MakeoverScreen& operator=(const MakeoverScreen&) = delete;

  // Starts an advert break; it belongs to the screen.
  virtual void startBreak(BreakPlacement placement) = 0;
  // Fetches the promotional banner of the last stage.
  virtual void arata_baner() = 0;
  // She is happy for a moment: happy eyes, a smile and a little bounce.
  virtual void cheer() = 0;
  // She poses for as long as the stage showing now stays.
  virtual void pose() = 0;
  // She opens her eyes for the camera.
  virtual void lookAtCamera() = 0;

  eng::Clip& self;
  Game& game;
  bool machiaj_var = false;
  bool ruj_var = false;
  bool textura_ruj_var = false;

 protected:
  ~MakeoverScreen() = default;
};
