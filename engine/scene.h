// The scene: the tree of clips made from the art, the game clock with its display frames and
// one-shot timers, and the routing of pointer, key and application events. Everything runs on
// one thread, one event at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art_pack.h"
#include "clip.h"
#include "events.h"

namespace eng {

class Scene final : public ClipHost {
 public:
  explicit Scene(const ArtPack& art);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Lets go of every clip and every object retired, while whatever they work on still stands:
  // the owner of the scene calls it before its other parts go. Nothing runs on the scene after.
  void tearDown();

  const ArtPack& art() const { return art_; }

  // Game classes by symbol name: made for every instance of the symbol, after its children and
  // before the action of its first frame.
  using ClassFactory = std::function<std::unique_ptr<Behaviour>(Clip&)>;
  void registerClass(const std::string& symbol, ClassFactory factory);

  // The look that instances made from now on by code (screens and what the game adds) are
  // drawn in, and pass on to what they contain; none: the art as it is.
  void useVariant(const VariantDef* v) { variant_ = v; }
  const VariantDef* variant() const { return variant_; }

  // A new instance of a symbol, arrived on its frame 1. Aborts on an unknown symbol: the art
  // checker has made sure of every symbol the game asks for.
  std::unique_ptr<Clip> instantiate(const std::string& symbol, const std::string& name = {});
  std::unique_ptr<Clip> createEmpty(const std::string& name);
  std::unique_ptr<Clip> createStrokes(const std::string& name);
  std::unique_ptr<Clip> createImage(const std::string& name, std::unique_ptr<Image> img);
  // Makes the root from the pack's root symbol.
  Clip& start();
  Clip* root() const override { return root_.get(); }

  // Time. The clock only moves through advance(); display frames fall every frameInterval().
  double now() const { return now_; }
  double frameInterval() const { return 1000.0 / art_.fps; }
  std::uint64_t framesRun() const { return framesRun_; }
  void advance(double ms);  // runs the timers and display frames that fall within, in order
  void runFrames(int n);    // advances the clock to the n-th next display frame
  using TimerId = std::uint64_t;
  TimerId setTimeout(double ms, std::function<void()> fn);
  void clearTimeout(TimerId id);

  // Input, in stage units.
  void pointerMove(Point p);
  void pointerDown(Point p);
  void pointerUp(Point p);
  // The press ends without a click where the pointer is (the system took the touch away):
  // the clips under it get their pointer up, as for a release.
  void pointerCancel();
  // Hears every pointer up and every cancelled press, wherever it happens, after the clips
  // under the pointer: what a press started ends with it, whatever lies under the finger.
  Dispatcher& releases() { return releases_; }
  Point pointer() const override { return pointer_; }
  bool pointerIsDown() const { return down_; }
  // Hardware keys reach the root's key listeners first; returns whether one of them prevented
  // the system's default action.
  bool keyDown(Key k);
  void activate();
  void deactivate();
  // Runs fn as one turn of the game (services' events arrive this way).
  void turn(const std::function<void()>& fn);

  Clip* follower() const override { return follower_; }
  Clip* hovered() const { return hover_; }
  // The clip that takes pointer events at a stage point: the top clip whose picture covers it.
  Clip* targetAt(Point p) const;
  // Where the hand cursor shows: the pointer is over a clip (or an ancestor) that asks for it.
  bool handCursorShown() const;

  // Used by clips.
  void follow(Clip* c) override;
  void leaving(Clip* c) override;
  void retire(std::unique_ptr<Clip> c) override;
  void forget(Clip* c) override;
  std::unique_ptr<Clip> instantiateSpan(const SpanDef& span, int parentFrame,
                                        const VariantDef* parentVariant) override;

  // Objects of the game that must outlive the event being handled.
  template <class T>
  void retireLater(std::unique_ptr<T> p) {
    if (destroying_) return;  // the scene is going; let it go now
    struct Holder : Retired {
      std::unique_ptr<T> p;
      explicit Holder(std::unique_ptr<T> q) : p(std::move(q)) {}
    };
    retiredObjects_.push_back(std::make_unique<Holder>(std::move(p)));
  }

 private:
  // An activation notice, given to the root alone.
  void toRoot(EventType type);
  struct Retired {
    virtual ~Retired() = default;
  };
  struct Timer {
    TimerId id;
    double due;
    std::function<void()> fn;
  };
  class TurnGuard {
   public:
    explicit TurnGuard(Scene& s) : s_(s) { ++s_.turnDepth_; }
    ~TurnGuard() {
      if (--s_.turnDepth_ == 0) s_.endTurn();
    }
   private:
    Scene& s_;
  };

  std::unique_ptr<Clip> makeSymbolClip(const SymbolDef& sym, const std::string& name, const VariantDef* variant);
  void tick();
  void endTurn();
  void updateHover();
  void bubble(Event& e, Clip* target);
  void release(bool click);
  void collectPlaying(Clip* c);

  const ArtPack& art_;
  std::map<std::string, ClassFactory> classes_;
  std::unique_ptr<Clip> root_;
  const VariantDef* variant_ = nullptr;

  double now_ = 0;
  double nextFrameAt_ = 0;
  std::uint64_t framesRun_ = 0;
  std::vector<Timer> timers_;
  TimerId nextTimer_ = 0;

  Point pointer_{};
  bool down_ = false;
  Clip* downTarget_ = nullptr;
  Clip* hover_ = nullptr;
  Clip* follower_ = nullptr;
  Dispatcher releases_;

  int turnDepth_ = 0;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Clip>> retired_;
  std::vector<std::unique_ptr<Retired>> retiredObjects_;
  std::vector<Clip*> playing_;  // reused by every display frame
};

}  // namespace eng
