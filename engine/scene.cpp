/*
 * Runs a tree of clips: builds it from the art's symbols, moves it through time, and turns
 * pointer, key and application input into events for it. Timers and frames are carried out in the
 * order they fall due. A pointer event bubbles from the clip that was hit up to the root. Since
 * handlers may remove clips midway, retired clips are kept until endTurn, while forget and leaving
 * correct the scene's plain pointers to them.
 */
#include "scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// An event of the pointer at stage point p.
Event pointerEvent(EventType type, Point p) {
  Event e;
  e.type = type;
  e.stage = p;
  return e;
}

}  // namespace

Scene::Scene(const ArtPack& art) : art_(art) { nextFrameAt_ = frameInterval(); }

Scene::~Scene() { tearDown(); }

void Scene::tearDown() {
  if (destroying_) return;
  // What was retired goes first, while the clips and classes it was made by still stand; from
  // then on, whatever is retired goes at once.
  endTurn();
  destroying_ = true;
  root_.reset();
}

void Scene::registerClass(const std::string& symbol, ClassFactory factory) {
  classes_[symbol] = std::move(factory);
}

std::unique_ptr<Clip> Scene::makeSymbolClip(const SymbolDef& sym, const std::string& name,
                                            const VariantDef* variant) {
  auto clip = std::make_unique<Clip>(*this, Clip::Kind::Symbol, name);
  clip->symbol_ = &sym;
  clip->variant_ = variant;
  clip->frame_ = 1;
  clip->playing_ = sym.frames > 1;
  // The order matters: the children step comes before the class factory gets the clip, and the
  // behaviour is set before the clip arrives at frame 1.
  clip->reconcileChildren();
  auto cls = classes_.find(sym.name);
  if (cls != classes_.end()) clip->setBehaviour(cls->second(*clip));
  clip->arrive(1);
  return clip;
}

std::unique_ptr<Clip> Scene::instantiate(const std::string& symbol, const std::string& name) {
  const SymbolDef* sym = art_.symbol(symbol);
  if (!sym) {
    std::fprintf(stderr, "engine: the art has no symbol %s\n", symbol.c_str());
    std::abort();
  }
  return makeSymbolClip(*sym, name, variant_);
}

std::unique_ptr<Clip> Scene::createEmpty(const std::string& name) {
  return std::make_unique<Clip>(*this, Clip::Kind::Empty, name);
}

std::unique_ptr<Clip> Scene::createStrokes(const std::string& name) {
  return std::make_unique<Clip>(*this, Clip::Kind::Strokes, name);
}

std::unique_ptr<Clip> Scene::createImage(const std::string& name, std::unique_ptr<Image> img) {
  auto c = std::make_unique<Clip>(*this, Clip::Kind::Image, name);
  c->setImage(std::move(img));
  return c;
}

std::unique_ptr<Clip> Scene::instantiateSpan(const SpanDef& span, int parentFrame,
                                             const VariantDef* parentVariant) {
  const VariantDef* variant = span.variant ? span.variant : parentVariant;
  std::unique_ptr<Clip> c;
  switch (span.kind) {
    case SpanDef::Kind::Symbol:
      c = makeSymbolClip(*span.symbol, span.name, variant);
      break;
    case SpanDef::Kind::Picture:
      c = std::make_unique<Clip>(*this, Clip::Kind::Picture, span.name);
      c->picture_ = variant ? variant->resolve(span.picture) : span.picture;
      break;
    case SpanDef::Kind::Text:
      c = std::make_unique<Clip>(*this, Clip::Kind::Text, span.name);
      c->text_ = span.text;
      break;
  }
  // A symbol clip has already been through its class factory and arrived at frame 1, so neither
  // step sees the placement, visibility or tint set from here on.
  c->applySpan(span, parentFrame, true);
  c->visible_ = span.visible;
  c->takesPointer_ = span.pointer;
  c->tint_ = span.tint;
  return c;
}

Clip& Scene::start() {
  TurnGuard guard(*this);
  root_ = instantiate(art_.root, "");
  return *root_;
}

// Time ------------------------------------------------------------------------------------------

void Scene::collectPlaying(Clip* c) {
  if (c->playing_ && c->totalFrames() > 1) playing_.push_back(c);
  for (auto& ch : c->children_) collectPlaying(ch.get());
}

// One display frame: every clip that plays moves on by one of its frames.
void Scene::tick() {
  TurnGuard guard(*this);
  ++framesRun_;
  if (!root_) return;
  playing_.clear();
  // The list is fixed before any clip moves: a clip added on the way waits for the next frame.
  collectPlaying(root_.get());
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    Clip* c = playing_[i];
    // An earlier clip's arrival may have stopped or detached this one, or forget may have put null
    // in its place.
    if (!c || !c->playing_ || !c->attached()) continue;
    // The last frame leads back to the first: of 5 frames, 5 goes to 1 and 3 goes to 4.
    const int next = c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1;
    c->arrive(next);
  }
}

// Each pass runs the earliest thing due, a timer before a frame at the same time. With timers at
// 10 and 25, one frame at 20 and the target at 30, the order is 10, 20, 25, and then the clock is
// set to 30. What a callback schedules within the target still runs in the same call.
void Scene::advance(double ms) {
  const double target = now_ + std::max(0.0, ms);
  for (;;) {
    auto due = std::min_element(timers_.begin(), timers_.end(),
                                [](const Timer& a, const Timer& b) {
                                  return a.due < b.due || (a.due == b.due && a.id < b.id);
                                });
    const bool timerFirst = due != timers_.end() && due->due <= nextFrameAt_;
    if (timerFirst && due->due <= target) {
      now_ = std::max(now_, due->due);
      // Taken out and erased before the call, because the callback may set or clear timers and so
      // invalidate `due`.
      std::function<void()> fn = std::move(due->fn);
      timers_.erase(due);
      TurnGuard guard(*this);
      fn();
      continue;
    }
    // The tolerance lets a frame run when rounding leaves the target a hair short of it, as the
    // subtraction in runFrames can.
    if (nextFrameAt_ <= target + 1e-9) {
      now_ = std::max(now_, nextFrameAt_);
      nextFrameAt_ += frameInterval();
      tick();
      continue;
    }
    break;
  }
  now_ = target;
}

void Scene::runFrames(int n) {
  for (int i = 0; i < n; ++i) advance(nextFrameAt_ - now_);
}

Scene::TimerId Scene::setTimeout(double ms, std::function<void()> fn) {
  // Counted from now_, which inside a callback is the time reached so far, not the target of
  // advance. A negative delay counts as 0.
  timers_.push_back(Timer{++nextTimer_, now_ + std::max(0.0, ms), std::move(fn)});
  return nextTimer_;
}

void Scene::clearTimeout(TimerId id) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                timers_.end());
}

// Input -----------------------------------------------------------------------------------------

Clip* Scene::targetAt(Point p) const {
  if (!root_) return nullptr;
  Clip* hit = root_->hitTest(p);
  // Pictures and texts are part of the clip that holds them.
  while (hit && hit->kind() != Clip::Kind::Symbol && hit->kind() != Clip::Kind::Image &&
         hit->kind() != Clip::Kind::Empty)
    hit = hit->parent();
  return hit;
}

bool Scene::handCursorShown() const {
  for (Clip* c = targetAt(pointer_); c; c = c->parent())
    if (c->handCursor()) return true;
  return false;
}

void Scene::bubble(Event& e, Clip* target) {
  e.target = target;
  for (Clip* c = target; c; c = c->parent()) {
    e.currentTarget = c;
    c->events_.dispatch(e);
  }
}

static int depthOf(const Clip* c) {
  int d = 0;
  for (; c; c = c->parent()) ++d;
  return d;
}

// Over and out go to each clip the pointer entered or left, without bubbling.
void Scene::updateHover() {
  Clip* now = targetAt(pointer_);
  if (now == hover_) return;
  Clip* old = hover_;
  // Set before any handler runs, so a nested call compares with the new clip and does not send
  // these events again.
  hover_ = now;
  // The nearest clip both chains share.
  const Clip* a = old;
  const Clip* b = now;
  int da = depthOf(a), db = depthOf(b);
  // The deeper chain climbs first, then both together: with depths 4 and 2, the old side climbs
  // two steps before they are compared. No clip counts as depth 0, so with one side missing the
  // whole other chain gets its event.
  while (da > db) { a = a->parent(); --da; }
  while (db > da) { b = b->parent(); --db; }
  while (a != b) { a = a->parent(); b = b->parent(); }
  const Clip* common = a;
  Event e;
  e.stage = pointer_;
  e.type = EventType::Out;
  e.target = old;
  for (Clip* c = old; c && c != common; c = c->parent()) {
    e.currentTarget = c;
    c->events_.dispatch(e);
  }
  e.type = EventType::Over;
  e.target = now;
  for (Clip* c = now; c && c != common; c = c->parent()) {
    e.currentTarget = c;
    c->events_.dispatch(e);
  }
}

void Scene::pointerMove(Point p) {
  TurnGuard guard(*this);
  const Point before = pointer_;
  pointer_ = p;
  if (follower_ && follower_->parent()) {
    // Following keeps the offset: the clip moves as far as the pointer did.
    const Matrix inv = follower_->parent()->worldMatrix().inverted();
    // Worked out in the parent's units: if the parent is drawn at twice the size, 10 stage units
    // move the clip by 5. Under a parent scaled to nothing the inverse is all zeros, so the clip
    // stays put.
    const Point a = inv.apply(before), b = inv.apply(p);
    follower_->props_.x += b.x - a.x;
    follower_->props_.y += b.y - a.y;
    follower_->owned_ |= Clip::OwnX | Clip::OwnY;
  }
  updateHover();
  Event e = pointerEvent(EventType::Move, p);
  bubble(e, targetAt(p));
}

void Scene::pointerDown(Point p) {
  TurnGuard guard(*this);
  if (p.x != pointer_.x || p.y != pointer_.y) pointerMove(p);
  down_ = true;
  downTarget_ = targetAt(p);
  Event e = pointerEvent(EventType::Down, p);
  bubble(e, downTarget_);
}

void Scene::pointerUp(Point p) {
  TurnGuard guard(*this);
  if (p.x != pointer_.x || p.y != pointer_.y) pointerMove(p);
  release(true);
}

void Scene::pointerCancel() {
  TurnGuard guard(*this);
  release(false);
}

void Scene::release(bool click) {
  const Point p = pointer_;
  down_ = false;
  Clip* target = targetAt(p);
  // A clip carried under the finger gets its own pointer up, whatever lies above it.
  if (follower_ && follower_->takesPointer() && follower_->visible() && follower_->attached() &&
      follower_->bounds().contains(p)) {
    bool inside = false;
    // If the follower is already in the target's chain, bubbling reaches it; otherwise it takes
    // the target's place and the event bubbles from there.
    for (Clip* c = target; c; c = c->parent()) inside = inside || c == follower_;
    if (!inside) target = follower_;
  }
  Clip* pressed = downTarget_;
  downTarget_ = nullptr;
  Event e = pointerEvent(EventType::Up, p);
  bubble(e, target);
  Event r = pointerEvent(EventType::Up, p);
  // These listeners hear of a release even over no clip, through a fresh event without a target.
  releases_.dispatch(r);
  // A click needs press and release on the same clip, and the Up handlers may have detached it in
  // between.
  if (click && target && target == pressed && target->attached()) {
    Event c = pointerEvent(EventType::Click, p);
    bubble(c, target);
  }
}

bool Scene::keyDown(Key k) {
  TurnGuard guard(*this);
  if (!root_) return false;
  Event e;
  e.type = EventType::Key;
  e.key = k;
  e.target = e.currentTarget = root_.get();
  root_->events_.dispatch(e);
  return e.defaultPrevented;
}

void Scene::activate() { toRoot(EventType::Activate); }

void Scene::deactivate() { toRoot(EventType::Deactivate); }

void Scene::toRoot(EventType type) {
  TurnGuard guard(*this);
  if (!root_) return;
  Event e;
  e.type = type;
  e.target = e.currentTarget = root_.get();
  root_->events_.dispatch(e);
}

void Scene::turn(const std::function<void()>& fn) {
  TurnGuard guard(*this);
  fn();
}

// Lifetime --------------------------------------------------------------------------------------

void Scene::follow(Clip* c) { follower_ = c; }

void Scene::leaving(Clip* c) {
  // A frame change that swaps the look of a hovered button must not lose the hover: its out
  // still has to come when the pointer leaves.
  for (const Clip* h = hover_; h; h = h->parent())
    if (h == c) {
      // The pointer may be over something deep inside c, so the whole chain is searched. c must
      // still have its parent here, or the hover is lost.
      hover_ = c->parent();
      return;
    }
}

void Scene::retire(std::unique_ptr<Clip> c) {
  if (destroying_) return;  // the scene is going; let it go now
  retired_.push_back(std::move(c));
}

void Scene::forget(Clip* c) {
  if (follower_ == c) follower_ = nullptr;
  if (hover_ == c) hover_ = nullptr;
  if (downTarget_ == c) downTarget_ = nullptr;
  // Nulled, not erased: tick walks this list by index, and erasing would make it skip a clip.
  for (Clip*& p : playing_)
    if (p == c) p = nullptr;
}

void Scene::endTurn() {
  // Destroying may retire more (a removed screen's class lets go of its own things).
  while (!retired_.empty() || !retiredObjects_.empty()) {
    std::vector<std::unique_ptr<Retired>> objects;
    objects.swap(retiredObjects_);
    objects.clear();
    std::vector<std::unique_ptr<Clip>> clips;
    // Swapped out first, because a destructor may call retire and add to the member list while the
    // old clips are being cleared; the loop then takes the new ones.
    clips.swap(retired_);
    clips.clear();
  }
  // A clip under the pointer may have gone.
  if (hover_ && !hover_->attached()) hover_ = nullptr;
}

}  // namespace eng
