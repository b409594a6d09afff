/*
 * Runs one game inside the browser page. load() leaves a pack in art_, start() builds the
 * services, renderer, game and driver on top of it, and from then on the page drives everything
 * through frame(), pointer(), key(), setActive() and command(). Input and commands only change the
 * scene and set dirty_; drawing happens in frame() alone, which clears the flag again. Until
 * start() has made game_, the calls that need it do nothing.
 */
#include "web_game.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/art_needs.h"
#include "platform/common/attach_ads.h"

EM_JS(void, js_exit, (), { Module.host.exit(); });

namespace web {

namespace {
// A long stall (a tab in the background, a debugger) counts as at most this much.
constexpr double kMaxGapMs = 250;
}

// The initializers follow the order of the members in the class: out_ writes into printed_,
// record_ into out_, and the services keep references into record_, so reordering the members
// would break this.
WebGame::WebGame()
    : out_(printed_),
      record_(out_, "/tmp/driver-record"),
      log_(record_.log),
      browser_(record_.browser),
      system_(record_.system),
      remote_(out_) {}

// The driver was built on the game and the game on the adverts, so they go in that order, while
// the art, the sound and the renderer still exist.
WebGame::~WebGame() {
  driver_.reset();
  game_.reset();
  ads_.reset();
}

std::vector<std::string> WebGame::load(const std::string& dir, bool needsChecked) {
  eng::LoadResult r = eng::loadArtPack(dir, decoder_);
  unindexed_ = r.unindexed;
  std::vector<std::string> faults = r.errors;
  if (r.pack) faults = eng::checkArt(*r.pack, MakeoverGame::artNeeds());
  // A pack that is not kept leaves art_ as an earlier load set it. start() hands out references to
  // *art_, so loading belongs before it.
  if (r.pack && (faults.empty() || !needsChecked)) art_ = std::make_unique<eng::ArtPack>(std::move(*r.pack));
  decoder_.dropCoverage();
  return faults;
}

void WebGame::start() {
  // Without a pack there is nothing to start, and a second call changes nothing.
  if (!art_ || game_) return;
  sound_ = std::make_unique<WebSound>(*art_, record_.sound);
  ads_ = std::make_unique<RecordedAds>(makeWebAdClient(adChoice_), record_.ads);
  record_.chosenAds = ads_.get();  // the driver's banner state is the page's client's
  photos_ = std::make_unique<WebPhotos>(*art_, decoder_, out_, [this] { dirty_ = true; });
  album_ = std::make_unique<WebAlbum>(*art_, decoder_, remote_, [this] { dirty_ = true; });
  renderer_ = std::make_unique<StageRenderer>(*art_, decoder_);
  const eng::Services services{log_, *sound_, browser_, stores_, system_, *ads_, remote_, photos_.get(), album_.get(),
                                renderer_.get()};
  game_ = std::make_unique<MakeoverGame>(*art_, services, settings_);
  platform::attachAdClient(ads_->inner(), *game_);
  driver_ = std::make_unique<headless::Driver>(*game_, record_, out_);
  addPageCommands();
  game_->start();
  dirty_ = true;
}

void WebGame::addPageCommands() {
  // store read NAME FIELD | store write NAME FIELD VALUE: the page's own stores, for tests that
  // a store outlives a reload.
  driver_->addCommand("store", [this](const std::vector<std::string>& a, std::string& error) {
    if (a.size() == 3 && a[0] == "read") {
      // open() reads the key afresh, so this shows what the browser holds now, not what was read
      // at the start.
      const auto v = stores_.open(a[1]).read(a[2]);
      out_.line("store " + a[1] + " " + a[2] + (v ? "=\"" + *v + "\"" : " absent"));
      return true;
    }
    if (a.size() == 4 && a[0] == "write") {
      eng::Store& s = stores_.open(a[1]);
      s.write(a[2], a[3]);
      // A save the page refuses is printed, not raised as an error: the command itself still
      // succeeds.
      out_.line("store " + a[1] + (s.flush() ? " flushed" : " not flushed"));
      return true;
    }
    error = "usage: store read NAME FIELD | store write NAME FIELD VALUE";
    return false;
  });
}

bool WebGame::frame(double elapsedMs) {
  if (!game_) return false;
  eng::Scene& scene = game_->scene();
  if (!paused_ && active_) {
    // Time is saved up and spent in whole display frames. With an interval of 40 ms, a gap of 100
    // ms runs two frames and leaves 20 ms owed; a gap of 1000 ms counts as 250, so six run and 10
    // ms stay. A negative gap adds nothing.
    owed_ += std::clamp(elapsedMs, 0.0, kMaxGapMs);
    const double interval = scene.frameInterval();
    while (owed_ >= interval) {
      owed_ -= interval;
      scene.runFrames(1);
      dirty_ = true;
    }
  }
  // Outside the pause check, so pictures reach a paused game too, and before the drawing, so this
  // same frame can show them.
  if (remote_.deliver(scene)) dirty_ = true;
  checkExit();
  if (dirty_) {
    // A still screen draws nothing at all.
    const platform::DamageRegion area = damage_.update(scene);
    // An owed repaint calls the renderer even when the damage is empty; with neither, it is
    // skipped and nothing more is owed.
    const bool again = (!area.empty() || repaintOwed_) && renderer_->render(scene, scale_, width_, height_, area);
    // Where a frame drew stand-ins is drawn again with the game's next display frame, and
    // exactly once they hold still; while the game is paused, at once (it holds still now).
    repaintOwed_ = again;
    dirty_ = again && (paused_ || !active_);
  }
  return scene.handCursorShown();
}

void WebGame::resize(int width, int height, double scale) {
  // Keeps the canvas at least one pixel each way: a call with 0, 600 and scale 0 gives 1 by 600 at
  // scale 1.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  scale_ = scale > 0 ? scale : 1;
  damage_.forget();  // a canvas of a new size starts empty
  dirty_ = true;
}

void WebGame::pointer(PointerKind kind, int id, bool mouse, double x, double y) {
  if (!game_) return;
  // The mouse is one fixed contact whatever its id; the id tells only the others apart.
  const auto contact = mouse ? platform::PointerArbiter::kMouse : platform::PointerArbiter::finger(0, id);
  const eng::Point p{x, y};
  platform::PointerInputs actions;
  switch (kind) {
    case PointerKind::Down: actions = contacts_.down(contact, p); break;
    case PointerKind::Up: actions = contacts_.up(contact, p); break;
    case PointerKind::Cancel: actions = contacts_.cancel(contact); break;
    case PointerKind::Move: actions = contacts_.move(contact, p); break;
  }
  deliverPointer(actions);
}

void WebGame::releasePointer() {
  if (game_) deliverPointer(contacts_.release());
}

void WebGame::deliverPointer(const platform::PointerInputs& actions) {
  for (const platform::InputAction& a : actions) platform::deliver(game_->scene(), a);
  // A contact event that yields no action causes no repaint.
  if (actions.empty()) return;
  dirty_ = true;
  checkExit();
}

bool WebGame::key(eng::Key k) {
  if (!game_) return false;
  dirty_ = true;
  const bool prevented = game_->scene().keyDown(k);
  checkExit();
  return prevented;
}

void WebGame::checkExit() {
  // The game's request to exit is only recorded while its turn runs. This is asked again after
  // later turns, so exited_ makes sure the page is told once.
  if (exited_ || !record_.system.exited()) return;
  exited_ = true;
  js_exit();
}

void WebGame::setActive(bool active) {
  // Repeated calls with the same state stop here, so the scene sees activate and deactivate only
  // in turn. While inactive, frame() adds nothing to owed_, and the time away is not caught up.
  if (!game_ || active == active_) return;
  active_ = active;
  if (active) game_->scene().activate();
  else game_->scene().deactivate();
  dirty_ = true;
}

std::string WebGame::command(const std::string& line) {
  if (!driver_) return "error: the game has not started\n";
  std::istringstream in(line);
  driver_->run(in, "page");
  dirty_ = true;
  std::string printed = drainOutput();
  checkExit();
  return printed;
}

std::string WebGame::drainOutput() {
  std::string s = printed_.str();
  printed_.str({});
  // str({}) empties the text but leaves the stream's error flags; clear() resets those.
  printed_.clear();
  return s;
}

}  // namespace web
