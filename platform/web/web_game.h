// The game on the page: the pack loaded from what the page fetched, the game with the web
// services, the driver for the page's commands, the clock that turns the page's animation
// frames into display frames, and the renderer.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/MakeoverGame.h"
#include "picture_tables.h"
#include "platform/common/damage.h"
#include "platform/common/pointer_arbiter.h"
#include "platform/headless/driver.h"
#include "stage_renderer.h"
#include "web_ads.h"
#include "web_album.h"
#include "web_photos.h"
#include "web_services.h"

namespace web {

class WebGame {
 public:
  WebGame();
  ~WebGame();

  TableDecoder& pictures() { return decoder_; }
  Settings& settings() { return settings_; }
  // none (the default) or house; before start().
  void chooseAds(const std::string& choice) { adChoice_ = choice; }

  // Loads and checks the pack in `dir`; returns every fault, none when the game can start.
  // With `needsChecked` false (a developer's switch) a pack that loads is kept even when it
  // lacks some of what the game needs, and those lines are returned all the same.
  std::vector<std::string> load(const std::string& dir, bool needsChecked = true);
  bool loaded() const { return art_ != nullptr; }
  const eng::ArtPack* art() const { return art_.get(); }
  // The pictures the last load() found no measures for in the pack's index: the page measures
  // them and loads again.
  const std::vector<std::string>& unindexed() const { return unindexed_; }
  void start();
  bool started() const { return game_ != nullptr; }

  // Real time passed on the page; runs the display frames due (unless paused) and repaints
  // when something changed. Returns whether the hand cursor shows.
  bool frame(double elapsedMs);
  void setPaused(bool paused) { paused_ = paused; }
  // Draws again what the page's painter still owes (a frame it held for pictures), even when
  // nothing changed; `whole`: the whole canvas.
  void repaint(bool whole) {
    if (whole) damage_.forget();
    dirty_ = repaintOwed_ = true;
  }
  void resize(int width, int height, double scale);

  // One contact of the page's Pointer Events (a finger, a pen or the mouse), given to the game
  // by the same rule as the window's fingers.
  enum class PointerKind { Move = 0, Down = 1, Up = 2, Cancel = 3 };
  void pointer(PointerKind kind, int id, bool mouse, double x, double y);
  // The page was hidden: lets go of the pointer and forgets every contact.
  void releasePointer();
  // The back key (and the other keys); whether the game prevented the system's own action.
  bool key(eng::Key k);
  void setActive(bool active);

  // One line of the headless driver's commands against the live game; returns what it printed.
  // Output printed before it (by the page's own frames) should be drained first.
  std::string command(const std::string& line);
  // The output printed since the last call (for the page's console).
  std::string drainOutput();

  WebPictures& remotePictures() { return remote_; }
  std::size_t lastFrameCommands() const { return renderer_ ? renderer_->commandsLastFrame() : 0; }
  // Draws also the pictures that opaque ones above them hide (for tests and developers).
  void drawAll(bool all) {
    if (renderer_) renderer_->drawAll(all);
  }

 private:
  void addPageCommands();
  void deliverPointer(const platform::PointerInputs& actions);
  // After each turn: the game (or the driver's back key) asked to close, so the page leaves.
  void checkExit();

  std::ostringstream printed_;
  headless::Output out_;
  headless::HeadlessServices record_;  // what the driver reads: the same as a headless run's
  WebLog log_;
  std::unique_ptr<WebSound> sound_;
  WebBrowser browser_;
  LocalStores stores_;
  WebSystem system_;
  std::string adChoice_;
  std::unique_ptr<RecordedAds> ads_;
  WebPictures remote_;
  TableDecoder decoder_;
  std::vector<std::string> unindexed_;
  Settings settings_;

  std::unique_ptr<eng::ArtPack> art_;
  platform::PointerArbiter contacts_;
  std::unique_ptr<WebPhotos> photos_;
  std::unique_ptr<WebAlbum> album_;
  // Made before the game, which tells it the pictures it will show soon, and gone after it.
  std::unique_ptr<StageRenderer> renderer_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<headless::Driver> driver_;

  double owed_ = 0;  // real time not yet spent on display frames
  bool paused_ = false;
  bool active_ = true;
  bool dirty_ = true;
  bool repaintOwed_ = true;
  platform::DamageTracker damage_;  // only what changed is drawn again
  bool exited_ = false;
  int width_ = 800, height_ = 480;
  double scale_ = 1;
};

}  // namespace web
