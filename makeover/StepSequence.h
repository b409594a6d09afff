// The steps of a stage that runs them in a fixed order, as the hair wash and the face care do.
// Each row says what its step is: the control the player acts on and how (a tap, a press, or
// nothing when the step starts as soon as it is offered), the sound and the hint frame it starts
// with, the clip it plays, the points it is rubbed over or the pointer moves it follows, and the
// completion event that ends it with the hint frame and the star of a step done. The sequence
// listens for each of these while its step runs and stops listening once it has served, so each
// step happens once and the next is offered only when the one before it is done. What is the
// stage's own (taking a tool, what a move does, what a finished step leaves behind) are hooks of
// the stage named in the row.
#pragma once

#include <string>
#include <vector>

#include "Stage.h"
#include "app/Sfx.h"
#include "engine/clip.h"

enum class Trigger {
  None,   // the step starts when it is offered
  Tap,    // a click on the control
  Press,  // a press on the control
};

template <class Owner>
struct StepRow {
  using Hook = void (Owner::*)();
  const char* name = nullptr;     // what the game calls the step's start (its control's handler)
  const char* control = nullptr;  // what the player acts on; none with Trigger::None
  Trigger trigger = Trigger::None;
  const char* sound = nullptr;  // played on start, or none
  int hint = 0;           // the hint frame on start; 0 leaves the hint as it is
  Hook start = nullptr;         // the stage's own start, or none
  const char* clip = nullptr;   // a one-shot clip played on start, or none
  int playFrom = 0;       // 0: play() it; n: playFrom(n), for a clip that rests on its last frame
  Hook move = nullptr;          // what each pointer move over the screen does while the step runs, or none
  const char* points = nullptr;  // points prefix1 .. prefixN the tool's tip is rubbed over
  const char* tool = nullptr;    // the tool whose child `tip` must touch a point for it to count
  const char* tip = nullptr;
  double alphaOnHit = 1;         // what a point that has counted shows
  const char* hitSound = nullptr;
  const char* eventClip = nullptr;  // the clip whose completion event ends the step
  const char* event = nullptr;
  bool awaitOnStart = true;  // listen for the event from the start; else the stage's hooks ask
  int doneHint = 0;          // the hint frame when done; 0 leaves it
  bool star = true;          // the star of a step done, with its sparkle
  Hook done = nullptr;       // the stage's own end of the step, or none
};

template <class Owner>
class StepSequence {
 public:
  using Row = StepRow<Owner>;
  static constexpr int kPoints = 13;

  // `stage` is the owner itself, still being made when the sequence is: it is taken as its own
  // class only when a step runs.
  StepSequence(Stage& stage, const std::vector<Row>& rows) : stage_(stage), rows_(rows) {}

  // Offers the first step.
  void begin() { offer(0); }
  // Listens for the running step's completion event (again: listening twice is listening once).
  void await() {
    const Row& r = row();
    stage_.listen(stage_.el(r.eventClip), eng::EventType::Completion, HANDLER(onDone), r.event);
  }
  // The points of the running step that have counted start again.
  void clearPoints() { treated_.assign(kPoints, false); }
  bool pointTreated(int n) const { return treated_[static_cast<std::size_t>(n - 1)]; }

 private:
  const Row& row() const { return rows_[current_]; }

  void offer(std::size_t i) {
    if (i >= rows_.size()) return;
    current_ = i;
    const Row& r = row();
    if (r.trigger == Trigger::None) {
      start();
      return;
    }
    stage_.listen(stage_.el(r.control), triggerEvent(r), HANDLER(onTrigger));
  }

  static eng::EventType triggerEvent(const Row& r) {
    return r.trigger == Trigger::Tap ? eng::EventType::Click : eng::EventType::Down;
  }

  void onTrigger() {
    const Row& r = row();
    stage_.unlisten(stage_.el(r.control), triggerEvent(r), HANDLER(onTrigger));
    start();
  }

  void start() {
    const Row& r = row();
    if (r.sound) stage_.sound(r.sound);
    if (r.hint) stage_.el("hint_mc").showFrame(r.hint);
    if (r.start) (owner().*r.start)();
    if (r.clip) {
      eng::Clip& c = stage_.el(r.clip);
      if (r.playFrom) c.playFrom(r.playFrom);
      else c.play();
    }
    if (r.move) stage_.listen(stage_.level, eng::EventType::Move, HANDLER(onMove));
    if (r.points)
      for (int n = 1; n <= kPoints; ++n) stage_.listen(point(r, n), eng::EventType::Over, HANDLER(onPoint));
    if (r.event && r.awaitOnStart) await();
  }

  eng::Clip& point(const Row& r, int n) const { return stage_.el(std::string(r.points) + std::to_string(n)); }

  void onMove() { (owner().*row().move)(); }

  // A point counts when the pointer enters it with the tool's tip over it; then it takes the
  // step's alpha and stops listening, so it counts once. The thirteenth ends the step.
  void onPoint(eng::Event& e) {
    const Row& r = row();
    eng::Clip& pt = *e.currentTarget;
    if (!pt.overlaps(stage_.el(r.tool).at(r.tip))) return;
    const int n = std::stoi(pt.name().substr(std::string(r.points).size()));
    treated_[static_cast<std::size_t>(n - 1)] = true;
    if (allTreated()) finish();
    pt.setAlpha(r.alphaOnHit);
    stage_.sound(r.hitSound);
    stage_.unlisten(pt, eng::EventType::Over, HANDLER(onPoint));
  }

  bool allTreated() const {
    for (bool t : treated_)
      if (!t) return false;
    return true;
  }

  void onDone() {
    const Row& r = row();
    stage_.unlisten(stage_.el(r.eventClip), eng::EventType::Completion, HANDLER(onDone), r.event);
    finish();
  }

  void finish() {
    const Row& r = row();
    if (r.move) stage_.unlisten(stage_.level, eng::EventType::Move, HANDLER(onMove));
    if (r.doneHint) stage_.el("hint_mc").showFrame(r.doneHint);
    if (r.star) {
      stage_.el("stea_fata").play();
      stage_.sound(sfx::kSparkle);
    }
    if (r.points) clearPoints();
    if (r.done) (owner().*r.done)();
    offer(current_ + 1);
  }

  Owner& owner() { return static_cast<Owner&>(stage_); }
  Stage& stage_;  // the owner, as the stage whose listeners these are
  const std::vector<Row>& rows_;
  std::size_t current_ = 0;
  std::vector<bool> treated_ = std::vector<bool>(kPoints, false);
};

// A stage whose steps run as a sequence of rows.
template <class Owner>
class StepStage : public Stage {
 public:
  // The owner's steps are its table kSteps.
  explicit StepStage(MakeoverScreen& screen) : Stage(screen), steps_(*this, Owner::kSteps) {}

 protected:
  StepSequence<Owner> steps_;
};
