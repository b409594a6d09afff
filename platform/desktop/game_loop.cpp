/*
 * Each round of the loop gathers the waiting SDL events into a batch of actions, hands the batch
 * to the scene, runs the frames that real time owes, then paints if something is dirty and sleeps
 * if nothing was shown. Input therefore reaches the game only between frames, and the recorder
 * hears of actions and frames in the order they happen. A quit, or the game asking to exit, takes
 * effect at the next over() check.
 */
#include "game_loop.h"

#include <cmath>

#include "key_map.h"

namespace platform {

GameLoop::GameLoop(eng::Scene& scene, GameWindow& window, DesktopServices& services, InputRecorder& recorder)
    : scene_(scene), window_(window), services_(services), recorder_(recorder), clock_(scene.art().fps) {}

// Move, Move, Down, Move leaves three actions: the second Move, the Down and the last Move.
void GameLoop::take(const InputAction& a) {
  // Of several moves in one round only the last matters: nothing ran in between.
  if (a.kind == InputAction::Kind::Move && !batch_.empty() && batch_.back().kind == InputAction::Kind::Move)
    batch_.back() = a;
  else batch_.push_back(a);
}

void GameLoop::take(const PointerInputs& actions) {
  for (const InputAction& a : actions) take(a);
}

void GameLoop::setActive(bool active) {
  // Minimizing can also take the focus away; the second event then finds the state unchanged and
  // adds nothing to the batch.
  if (active == active_) return;
  active_ = active;
  // What the pointer's release yields goes into the batch ahead of the deactivation, so the game
  // hears of it first.
  if (!active) take(pointer_.release());
  take(active ? InputAction::activate() : InputAction::deactivate());
}

void GameLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    // With no texture, paint() treats the picture as fresh and draws the whole stage again.
    case SDL_RENDER_DEVICE_RESET: window_.forgetTexture(); dirty_ = true; break;
    case SDL_RENDER_TARGETS_RESET: window_.showAgain(); dirty_ = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        default: break;
      }
      window_.showAgain();
      dirty_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (isFullscreenToggle(e.key.keysym)) window_.toggleFullscreen();
      else if (auto k = gameKey(e.key.keysym)) take(InputAction::keyPress(*k));
      break;
    // Touch also arrives as mouse events from SDL_TOUCH_MOUSEID; the fingers are taken as such.
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        take(pointer_.move(PointerArbiter::kMouse, window_.mouseToStage(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const eng::Point p = window_.mouseToStage(e.button.x, e.button.y);
        take(e.type == SDL_MOUSEBUTTONDOWN ? pointer_.down(PointerArbiter::kMouse, p)
                                           : pointer_.up(PointerArbiter::kMouse, p));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse again, already taken
      const auto id = PointerArbiter::finger(e.tfinger.touchId, e.tfinger.fingerId);
      const eng::Point p = window_.fingerToStage(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) take(pointer_.down(id, p));
      else if (e.type == SDL_FINGERMOTION) take(pointer_.move(id, p));
      else take(pointer_.up(id, p));
      break;
    }
    default: break;
  }
}

bool GameLoop::deliverInput() {
  for (const InputAction& a : batch_) {
    recorder_.input(a);
    const bool prevented = deliver(scene_, a);
    dirty_ = true;
    // The system's own action for the back key closes the game.
    if (a.kind == InputAction::Kind::Key && a.key == eng::Key::Back && !prevented) quit_ = true;
    if (over()) break;
  }
  batch_.clear();
  return !over();
}

void GameLoop::run() {
  const double ticksPerMs = SDL_GetPerformanceFrequency() / 1000.0;
  Uint64 last = SDL_GetPerformanceCounter();
  while (!over()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (!deliverInput()) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    const int frames = clock_.due((now - last) / ticksPerMs);
    last = now;
    for (int i = 0; i < frames && !over(); ++i) {
      // One frame at a time, so a game that exits midway leaves the recorder with the exact number
      // run.
      scene_.runFrames(1);
      recorder_.frameRun();
      dirty_ = true;
    }
    if (over()) break;
    if (services_.pictures.deliver(scene_)) dirty_ = true;
    window_.showHandCursor(scene_.handCursorShown());

    const bool shown = dirty_ && !window_.minimized() && window_.paint(scene_);
    // Cleared even when nothing was painted: a minimized window is marked dirty again by its
    // restore event.
    dirty_ = false;
    // After a paint there is no sleep here, since paint() does its own waiting for the display.
    // The null event leaves whatever arrives in the queue for the next poll; 12.3 ms to go waits
    // 13.
    if (!shown) {
      // Nothing to show: sleep until the next frame is due or an event comes.
      SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(clock_.untilNext()))));
    }
  }
  recorder_.finish();
}

}  // namespace platform
