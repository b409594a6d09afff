/*
 * Gives the stages their shared tools: finding clips, sounds, buttons that are offered and
 * pressed, and an optional lock. Listeners added through these helpers go into one scope, which
 * leave() closes, so a stage need not remove them itself when the screen moves on.
 */
#include "Stage.h"

#include "MakeoverScreen.h"
#include "StageTable.h"
#include "app/Game.h"
#include "app/Sfx.h"
#include "app/Shell.h"
#include "paint/PaintPanel.h"
#include "unlocks/Lock.h"

Stage::Stage(MakeoverScreen& s) : screen(s), level(s.self) {}

// Defined here, where Lock is a complete type, because the unique_ptr to it must be able to delete
// it.
Stage::~Stage() = default;

void Stage::setUpLock(int stage) {
  const std::optional<LockRecord>& record = makeover::stageRow(stage).lock;
  if (!record) return;
  // The lock works with the stage's own scope, which is declared before lock_ and so outlives it.
  lock_ = std::make_unique<Lock>(level, game(), scope_, *record);
  lock_->setUp();
}

eng::Clip& Stage::el(std::string_view name) const { return level.at(name); }

void Stage::listen(eng::Clip& c, eng::EventType t, eng::Handler h, std::string_view name) {
  scope_.listen(c.events(), t, h, name);
}

void Stage::unlisten(eng::Clip& c, eng::EventType t, eng::Handler h, std::string_view name) {
  scope_.unlisten(c.events(), t, h, name);
}

void Stage::listenAds(eng::EventType t, eng::Handler h) { scope_.listen(game().services().ads.events(), t, h); }

void Stage::unlistenAds(eng::EventType t, eng::Handler h) {
  scope_.unlisten(game().services().ads.events(), t, h);
}

// The shell must exist by the time a stage calls this, as the pointer is not checked.
Shell& Stage::main() const { return *Shell::getInstance(); }

Game& Stage::game() const { return screen.game; }

void Stage::log(std::string_view line) const { screen.game.log(line); }

void Stage::sound(const char* name) const { screen.game.sfx().play(name); }

// The name must belong to a clip that carries a PaintPanel; the result is dereferenced unchecked.
PaintPanel& Stage::panel(std::string_view name) const { return *level.at(name).behaviour<PaintPanel>(); }

void Stage::sparkleChoice() const {
  sound(sfx::kSparkle);
  for (const char* star : {"stea1", "stea2", "stea3", "stea4"}) el(star).play();
}

void Stage::offer(const char* button, eng::Handler h) {
  eng::Clip& b = el(button);
  b.show();
  listen(b, eng::EventType::Click, h);
}

void Stage::pressed(const char* button, eng::Handler h) {
  sound(sfx::kTap);
  eng::Clip& b = el(button);
  // Takes the same handler that offer was given, so that the listener added there is the one
  // removed.
  unlisten(b, eng::EventType::Click, h);
  b.hide();
}

void Stage::cheerOnPicks(std::string_view name) {
  // The name kPicked narrows the listener to picks among the panel's completion events.
  listen(el(name), eng::EventType::Completion, HANDLER(cheer), PaintPanel::kPicked);
}

void Stage::cheer() { screen.cheer(); }
