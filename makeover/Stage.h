// One stage of the makeover screen. A stage's set-up wires its handlers through the stage, which
// owns every listener it attaches: when the screen leaves the stage's frame they all go, so a
// control only ever runs the handlers of the stage showing, and a return sets them up afresh.
#pragma once

#include <memory>
#include <string_view>

#include "engine/clip.h"
#include "engine/events.h"

class Game;
class Lock;
class PaintPanel;
class MakeoverScreen;
class Shell;

class Stage {
 public:
  explicit Stage(MakeoverScreen& screen);
  virtual ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The stage's set-up (GameLevel_N), run on each entry to its frame.
  virtual void setUp() {}
  // The screen left the stage's frame.
  void leave() { scope_.close(); }

 protected:
  template <class>
  friend class StepSequence;
  eng::Clip& el(std::string_view name) const;  // an element of the makeover screen
  void listen(eng::Clip& c, eng::EventType t, eng::Handler h, std::string_view name = {});
  void unlisten(eng::Clip& c, eng::EventType t, eng::Handler h, std::string_view name = {});
  void listenAds(eng::EventType t, eng::Handler h);
  void unlistenAds(eng::EventType t, eng::Handler h);
  Shell& main() const;  // the application shell
  Game& game() const;
  void log(std::string_view line) const;
  void sound(const char* name) const;  // one of the sfx:: sounds
  PaintPanel& panel(std::string_view name) const;  // a paint panel of the screen
  // The four sparkles of a choice, and their sound.
  void sparkleChoice() const;
  // A button of the screen offered, or pressed: the press sounds, the button stops listening and
  // goes away.
  void offer(const char* button, eng::Handler h);
  void pressed(const char* button, eng::Handler h);
  // She cheers whenever the child takes a colour or a texture from the paint panel `name`.
  void cheerOnPicks(std::string_view name);
  // The lock set-up of a stage with a lock over its premium items; its handlers are the stage's.
  void setUpLock(int stage);

  MakeoverScreen& screen;
  eng::Clip& level;  // the makeover screen's clip

 private:
  void cheer();

  eng::ListenerScope scope_;
  std::unique_ptr<Lock> lock_;
};
