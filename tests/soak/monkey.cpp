// The monkey: random presses, moves and releases (at random points and on random visible
// clips), keys, going to the background and back, advert events and answers of the picture
// loader (none, small ones and pictures as large as the loader gives), over every screen and
// stage, with the game's invariants checked after each event. Now and then the stage is drawn
// as the window draws it; each new game has, at random, the parental gate on and the studio's
// own adverts instead of the scripted client.
//
//   soak_monkey [--seed S] [--events N] [--memory N] [--art DIR]
//
// --memory N plays four phases of N events without leaving the game, goes back to the title
// screen after each, and fails if the heap grew in each of the last two phases.
// On a failure it prints the seed, the event and the events before it.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/Config.h"
#include "game/MakeoverGame.h"
#include "app/Main.h"
#include "makeover/Level_1.h"
#include "makeover/StageTable.h"
#include "platform/cairo/renderer.h"
#include "platform/common/svg_decoder.h"
#include "platform/desktop/picture_decoding.h"
#include "quiet_services.h"

#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_ASAN 1
#endif
#endif
#ifdef MONKEY_ASAN
// The sanitizer's own count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

// Bytes the program holds on the heap now.
std::size_t heapInUse() {
#ifdef MONKEY_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

void visibleClips(eng::Clip& c, std::vector<eng::Clip*>& out) {
  if (!c.visible()) return;
  if (!c.bounds().empty()) out.push_back(&c);
  for (std::size_t i = 0; i < c.numChildren(); ++i) visibleClips(*c.childAt(i), out);
}

int countFollowing(const eng::Clip& c) {
  int n = c.isFollowing() ? 1 : 0;
  for (std::size_t i = 0; i < c.numChildren(); ++i) n += countFollowing(*c.childAt(i));
  return n;
}

class Monkey {
 public:
  Monkey(const eng::ArtPack& art, std::string dataDir, std::uint64_t seed, bool restartOnExit)
      : art_(art), dataDir_(std::move(dataDir)), rng_(seed), restartOnExit_(restartOnExit) {
    newGame();
  }
  ~Monkey() {
    game_.reset();
    services_.reset();
  }

  // One random event; what it was, for the report of a failure.
  std::string step() {
    std::string what = event();
    if (services_->system.exited) {
      if (restartOnExit_) {
        newGame();  // the game was closed: the player starts it again, on the same data
        what += " (closed; started again)";
      }
      services_->system.exited = false;
    }
    return what;
  }

  // The first invariant broken, if any.
  std::optional<std::string> check() {
    eng::Scene& scene = game_->scene();
    eng::Clip* root = scene.root();
    if (countFollowing(*root) > 1) return "more than one clip follows the pointer";
    if (eng::Clip* f = scene.follower(); f && !f->attached())
      return "the clip following the pointer (" + f->name() + ") is not on the stage";
    if (auto* m = dynamic_cast<Main*>(Main::getInstance()); m && &m->self() != root) return "Main is not the game's root";
    eng::Clip* container = root->find("container");
    if (!container) {
      if (sawScreen_) return "the screen container has gone";
      return std::nullopt;  // start-up has not placed it yet
    }
    if (container->numChildren() > 1) return "the container holds " + std::to_string(container->numChildren()) + " screens";
    if (container->numChildren() == 1) sawScreen_ = true;
    else if (sawScreen_) return "the container holds no screen after start-up";
    eng::Clip* screen = game_->currentScreen();
    if (screen) visited_.insert(screen->name() == "Level_1" ? "stage " + std::to_string(screen->currentFrame()) : screen->name());
    if (screen && screen->name() == "Level_1") {
      const Level_1* level = screen->behaviour<Level_1>();
      if (!level) return "Level_1 has no class";
      const int stage = level->stage();
      if (stage < 1 || stage > makeover::stageCount()) return "the makeover is on stage " + std::to_string(stage);
      if (!level->currentStage()) return "stage " + std::to_string(stage) + " has no set-up";
      const void* owner = dynamic_cast<const void*>(level->currentStage());
      for (const char* name : {"next1", "back1", "mana_mc"}) {
        eng::Clip* c = screen->find(name);
        if (!c) continue;
        for (const eng::Handler& h : c->events().handlers())
          if (h.owner() != owner)
            return std::string(name) + " has a listener that is not of stage " + std::to_string(stage);
      }
    }
    return std::nullopt;
  }

  // The screens and stages the events reached.
  std::string visited() const {
    std::string s;
    for (const auto& v : visited_) s += (s.empty() ? "" : ", ") + v;
    return s;
  }

  // Back to the title screen, as the home button does, and its frames run.
  void toTitle() {
    eng::Scene& scene = game_->scene();
    if (scene.pointerIsDown()) scene.pointerUp(scene.pointer());
    scene.runFrames(400);  // past start-up, if it was not
    scene.turn([] {
      if (Shell* m = Main::getInstance(); m && m->currentScreen()) m->loadScreen(Config::SPLASH_SCREEN);
    });
    scene.runFrames(30);
    renderer_.reset();  // its caches of drawn pictures are the window's, not what the game keeps
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  static std::string at(eng::Point p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

  void newGame() {
    game_.reset();
    services_ = std::make_unique<soak::QuietServices>(dataDir_);
    Settings settings;
    if (pick(2)) settings.set("parentalGate=1");
    const bool house = pick(3) == 0;  // the studio's own adverts answer by themselves
    eng::Services view = services_->view();
    eng::Services chosen{view.log, view.sound, view.browser, view.stores, view.system,
                         house ? static_cast<eng::AdClient&>(services_->houseAds) : view.ads, view.pictures};
    game_ = std::make_unique<MakeoverGame>(art_, chosen, settings);
    if (house) services_->houseAds.attach(game_->scene());
    game_->start();
    sawScreen_ = false;
  }

  // A picture as the loader may give one: tiny, the size of the banner, or the largest it takes.
  std::unique_ptr<eng::Image> aPicture() {
    auto img = std::make_unique<eng::Image>();
    switch (pick(4)) {
      case 0: img->width = img->height = 4; break;
      case 1: img->width = 120, img->height = 480; break;
      case 2: img->width = 1 + pick(800), img->height = 1 + pick(800); break;
      default: img->width = img->height = platform::kMaxPictureSide; break;
    }
    img->rgba.assign(static_cast<std::size_t>(img->width) * img->height * 4, static_cast<unsigned char>(pick(256)));
    return img;
  }

  eng::Point somewhere() { return {real(-20, 820), real(-20, 500)}; }
  // A point on a random clip that shows, where a child would press it.
  std::optional<eng::Point> onAClip(std::string& name) {
    std::vector<eng::Clip*> clips;
    visibleClips(*game_->scene().root(), clips);
    if (clips.empty()) return std::nullopt;
    eng::Clip* c = clips[pick(int(clips.size()))];
    name = c->name();
    const eng::Rect b = c->bounds();
    if (pick(2)) return eng::Point{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    return eng::Point{real(b.x0, b.x1), real(b.y0, b.y1)};
  }

  std::string event() {
    eng::Scene& scene = game_->scene();
    const int r = pick(100);
    if (r < 30) {
      std::string name;
      const auto p = onAClip(name);
      if (!p) return "no clip shows";
      switch (pick(4)) {
        case 0:
          scene.pointerMove(*p);
          return "hover " + name;
        case 1: {
          std::string other;
          const auto q = onAClip(other);
          scene.pointerMove(*p);
          scene.pointerDown(*p);
          const eng::Point to = q ? *q : somewhere();
          for (int i = 1; i <= 8; ++i) scene.pointerMove({p->x + (to.x - p->x) * i / 8, p->y + (to.y - p->y) * i / 8});
          scene.pointerUp(to);
          return "drag " + name + " to " + other;
        }
        default:
          scene.pointerMove(*p);
          scene.pointerDown(*p);
          scene.pointerUp(*p);
          return "tap " + name;
      }
    }
    if (r < 50) {
      const eng::Point p = somewhere();
      switch (pick(3)) {
        case 0: scene.pointerDown(p); return "down " + at(p);
        case 1: scene.pointerMove(p); return "move " + at(p);
        default: scene.pointerUp(p); return "up " + at(p);
      }
    }
    if (r < 67) {
      if (pick(4) == 0) {
        const double ms = pick(10) == 0 ? real(3000, 9000) : real(0, 1500);
        scene.advance(ms);
        return "wait " + std::to_string(int(ms));
      }
      const int n = 1 + pick(20);
      scene.runFrames(n);
      return "frames " + std::to_string(n);
    }
    if (r < 72) {
      static const eng::Key keys[] = {eng::Key::Back, eng::Key::Menu, eng::Key::Search};
      static const char* names[] = {"back", "menu", "search"};
      const int k = pick(3);
      // The system's own action for an unhandled back key closes the game.
      if (!scene.keyDown(keys[k]) && k == 0) services_->system.exit();
      return std::string("key ") + names[k];
    }
    if (r < 75) {
      if (pick(2)) {
        scene.deactivate();
        return "app deactivate";
      }
      scene.activate();
      return "app activate";
    }
    if (r < 87) {
      soak::MonkeyAds& ads = services_->ads;
      switch (pick(4)) {
        case 0: ads.isSupported = pick(4) != 0; return std::string("ad supported ") + (ads.isSupported ? "on" : "off");
        case 1: ads.ready = pick(2); return std::string("ad ready ") + (ads.ready ? "on" : "off");
        default: {
          static const eng::EventType types[] = {eng::EventType::AdPresented, eng::EventType::AdDismissed,
                                                 eng::EventType::AdFailed, eng::EventType::AdRewarded,
                                                 eng::EventType::AdClosed};
          const eng::EventType t = types[pick(5)];
          scene.turn([&] { ads.inject(t); });
          return std::string("ad event ") + eng::eventTypeName(t);
        }
      }
    }
    if (r < 90) {
      auto& owed = services_->pictures.owed;
      if (owed.empty()) return "no picture owed";
      auto done = std::move(owed.front());
      owed.erase(owed.begin());
      std::unique_ptr<eng::Image> img;
      if (pick(2)) img = aPicture();
      const bool some = img != nullptr;
      scene.turn([&] { done(std::move(img)); });
      return some ? "picture answered" : "picture answered with none";
    }
    if (r < 92) {
      // Drawn as the window draws the stage, at a small scale so that long runs stay quick.
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 120);
      cairo_t* cr = cairo_create(surface);
      if (!renderer_) renderer_ = std::make_unique<platform::Renderer>(art_);
      renderer_->render(cr, scene, 0.25);
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
      return "draw";
    }
    if (r < 97) {
      // To every stage, as the driver's `show . N` does: taps alone seldom get far.
      eng::Clip* screen = game_->currentScreen();
      if (!screen || screen->name() != "Level_1") return "no stage to show";
      const int n = 1 + pick(makeover::stageCount());
      scene.turn([&] { screen->showFrame(n); });
      return "show . " + std::to_string(n);
    }
    // To another screen, as its buttons do; there are screens only once start-up showed one.
    static const char* screens[] = {Config::SPLASH_SCREEN, Config::LEVEL_SCREEN, Config::LEVEL_1};
    const char* id = screens[pick(3)];
    Shell* m = Main::getInstance();
    if (!m || !m->currentScreen()) return "no screen yet";
    scene.turn([&] { m->loadScreen(id); });
    return std::string("screen ") + id;
  }

  const eng::ArtPack& art_;
  std::string dataDir_;
  std::mt19937_64 rng_;
  bool restartOnExit_;
  bool sawScreen_ = false;
  std::set<std::string> visited_;
  std::unique_ptr<soak::QuietServices> services_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<platform::Renderer> renderer_;  // made at the first drawing
};

struct Options {
  std::uint64_t seed = std::random_device{}();
  long events = 3000;
  long memory = 0;
  std::string art = MAKEOVER_ART_DIR;
};

// Plays `n` events; false (after printing why) on a broken invariant.
bool play(Monkey& m, long n, const Options& o, long& done) {
  std::deque<std::string> recent;
  for (long i = 0; i < n; ++i, ++done) {
    recent.push_back(m.step());
    if (recent.size() > 25) recent.pop_front();
    if (auto broken = m.check()) {
      std::printf("monkey: FAILED at event %ld (seed %llu): %s\nthe events up to it:\n", done + 1,
                  static_cast<unsigned long long>(o.seed), broken->c_str());
      for (const auto& e : recent) std::printf("  %s\n", e.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--seed") o.seed = std::stoull(v);
    else if (a == "--events") o.events = std::stol(v);
    else if (a == "--memory") o.memory = std::stol(v);
    else if (a == "--art") o.art = v;
    else {
      std::fprintf(stderr, "usage: soak_monkey [--seed S] [--events N] [--memory N] [--art DIR]\n");
      return 2;
    }
  }
  std::printf("monkey: seed %llu\n", static_cast<unsigned long long>(o.seed));
  std::fflush(stdout);
  platform::SvgDecoder decoder;
  eng::LoadResult r = eng::loadArtPack(o.art, decoder);
  if (!r.pack) {
    for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  char tmpl[] = "/tmp/makeover-monkey-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const std::string data = tmpl;
  bool ok = true;
  long done = 0;
  {
    Monkey m(*r.pack, data, o.seed, o.memory == 0);
    if (o.memory == 0) {
      ok = play(m, o.events, o, done);
      if (ok) std::printf("monkey: %ld events, every invariant held; reached %s\n", done, m.visited().c_str());
    } else {
      // A warm-up, then phases alike: what the game keeps grows in every one of them. A single
      // step up (a raster a worker thread let go of a moment late, a vector at a new capacity)
      // does not come back each phase, so the heap must grow in both of the last two steps.
      std::size_t heap[4] = {};
      for (int phase = 0; phase < 4 && ok; ++phase) {
        ok = play(m, o.memory, o, done);
        m.toTitle();
        heap[phase] = heapInUse();
        std::printf("monkey: after phase %d (%ld events) %zu bytes on the heap\n", phase, done, heap[phase]);
      }
      constexpr long kSlack = 64 * 1024;  // vectors that reached a new capacity, a store opened
      const long grew = std::min(long(heap[2]) - long(heap[1]), long(heap[3]) - long(heap[2]));
      if (ok && grew > kSlack) {
        std::printf("monkey: FAILED (seed %llu): the heap grew by %ld bytes over %ld events of play\n",
                    static_cast<unsigned long long>(o.seed), grew, o.memory);
        ok = false;
      }
    }
  }
  fs::remove_all(data);
  return ok ? 0 : 1;
}
