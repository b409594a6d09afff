// The window's loop: SDL events become the game's input, real time becomes whole display
// frames of the timeline, and the window repaints when something changed. What it hands the
// game, and how many frames ran between, goes to the recorder exactly as it happened.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop_services.h"
#include "engine/scene.h"
#include "frame_clock.h"
#include "game_window.h"
#include "input_recorder.h"
#include "platform/common/pointer_arbiter.h"

namespace platform {

class GameLoop {
 public:
  GameLoop(eng::Scene& scene, GameWindow& window, DesktopServices& services, InputRecorder& recorder);
  // Runs until the window closes or the game leaves.
  void run();

 private:
  void handle(const SDL_Event& e);
  void take(const InputAction& a);
  void take(const PointerInputs& actions);
  void setActive(bool active);
  // Gives the game the input collected from one round of events; false once the game is over.
  bool deliverInput();
  bool over() const { return quit_ || services_.system.exitRequested(); }

  eng::Scene& scene_;
  GameWindow& window_;
  DesktopServices& services_;
  InputRecorder& recorder_;
  FrameClock clock_;
  PointerArbiter pointer_;
  std::vector<InputAction> batch_;
  bool active_ = true;
  bool quit_ = false;
  bool dirty_ = true;
};

}  // namespace platform
