/*
 * Runs one element of the scene tree: it moves the timeline, creates and drops the children that
 * spans place, composes transforms and finds the clip under a point. Frame changes go through
 * arrive(), which first brings the timeline's children in step, then tweens them, and only then
 * handles stops, the frame's routine and its event. A clip owns its children, while parent, mask
 * and masked clips are plain pointers that have to be cleared on both sides when a link ends. The
 * host supplies the pointer position, builds clips for spans and takes over removed ones.
 */
#include "clip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>


namespace eng {

Clip::Clip(ClipHost& host, Kind kind, std::string name)
    : host_(host), kind_(kind), name_(std::move(name)) {
  // contentBounds() uses the stroke layer of this kind without a null check, so it has to exist
  // from construction.
  if (kind == Kind::Strokes) strokes_ = std::make_unique<StrokeLayer>();
}

Clip::~Clip() {
  // The class goes first: it may still reach the children while it lets go of them.
  behaviour_.reset();
  // Takes this clip off its mask's list, which would otherwise keep a pointer to a destroyed clip.
  setMask(nullptr);
  // Clips this one masks show unmasked from now on.
  for (Clip* c : masking_) c->mask_ = nullptr;
  masking_.clear();
  children_.clear();
  host_.forget(this);
}

bool Clip::attached() const {
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c == host_.root();
}

std::string Clip::path() const {
  if (!parent_) return name_;
  std::string p = parent_->path();
  // An ancestor with an empty name adds no leading dot: under an unnamed root, "a" holding "b"
  // gives "a.b".
  return p.empty() ? name_ : p + "." + name_;
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frames : 1; }

// Timeline ----------------------------------------------------------------------------------------

void Clip::showFrame(int n) {
  // Cleared before arriving, so a frame routine that calls play() has the last word. With 10
  // frames, 0 lands on frame 1 and 12 on frame 10.
  playing_ = false;
  arrive(std::clamp(n, 1, totalFrames()));
}

void Clip::play() { playing_ = true; }

void Clip::playFrom(int n) {
  playing_ = true;
  arrive(std::clamp(n, 1, totalFrames()));
}

void Clip::stop() { playing_ = false; }

void Clip::setFrameAction(int frame, FrameAction action) {
  if (frame < 1 || frame > totalFrames()) return;
  // Frames count from 1, so slot 0 stays unused and a 10-frame timeline needs 11 slots.
  if (actions_.size() < static_cast<std::size_t>(totalFrames()) + 1) actions_.resize(totalFrames() + 1);
  actions_[frame] = std::move(action);
}

void Clip::arrive(int frame) {
  // Each arrival takes its own number. Comparing it after the routine also catches a routine that
  // sent the clip to the same frame again, which comparing frames would miss.
  const unsigned arrival = ++arrivals_;
  const int previous = frame_;
  frame_ = frame;
  // Arriving again on the current frame leaves the children as they are, but its stops, routine
  // and event still take effect.
  if (symbol_ && previous != frame) {
    reconcileChildren();
    tweenChildren();
  }
  if (artStops_ && symbol_ && symbol_->stopsOn(frame)) playing_ = false;
  if (static_cast<std::size_t>(frame) >= actions_.size()) return;
  // Copied: the routine may replace the clip's actions, or move the clip on.
  const bool stop = actions_[frame].stop;
  const std::function<void()> script = actions_[frame].script;
  const std::string emitName = actions_[frame].emit;
  if (stop) playing_ = false;
  if (script) script();
  if (arrivals_ != arrival) return;  // the routine went to another frame
  if (!emitName.empty()) emit(emitName);
}

void Clip::emit(std::string_view name) {
  Event e;
  e.type = EventType::Completion;
  e.name = name;
  e.target = this;
  e.currentTarget = this;
  e.stage = host_.pointer();
  events_.dispatch(e);
}

// Keeps the children the timeline places in step with the current frame: those whose span the
// playhead left go, those whose span it entered come fresh.
void Clip::reconcileChildren() {
  // The index stays put after a removal because the next child slides into the freed place.
  // Children added by code have spanLayer_ -1 and are passed over.
  for (std::size_t i = 0; i < children_.size();) {
    Clip* c = children_[i].get();
    if (c->spanLayer_ >= 0 &&
        !symbol_->layers[c->spanLayer_].spans[c->spanIndex_].covers(frame_)) {
      removeChild(c);
      continue;
    }
    ++i;
  }
  for (std::size_t li = 0; li < symbol_->layers.size(); ++li) {
    const LayerDef& layer = symbol_->layers[li];
    for (std::size_t si = 0; si < layer.spans.size(); ++si) {
      const SpanDef& span = layer.spans[si];
      if (!span.covers(frame_)) continue;
      // Matched by layer and span, not by name: a span covering frames 3 to 8 keeps one clip
      // throughout, while a following span of the same name gets a new one.
      const bool present = std::any_of(children_.begin(), children_.end(), [&](const auto& c) {
        return c->spanLayer_ == static_cast<int>(li) && c->spanIndex_ == static_cast<int>(si);
      });
      if (present) continue;
      std::unique_ptr<Clip> child = host_.instantiateSpan(span, frame_, variant_);
      child->spanLayer_ = static_cast<int>(li);
      child->spanIndex_ = static_cast<int>(si);
      addChildAt(std::move(child), timelinePosition(static_cast<int>(li)));
    }
  }
}

// Where a child of timeline layer `layer` enters: right above the timeline children of its own
// and lower layers, so what code added on top stays on top; else below those of higher layers.
std::size_t Clip::timelinePosition(int layer) const {
  // With children on layers 0 and 2, a child of layer 1 goes in at index 1. If only a code-added
  // child and one of layer 2 are there, in that order, it also gets index 1, just below layer 2.
  int lastLower = -1;
  for (std::size_t k = 0; k < children_.size(); ++k)
    if (children_[k]->spanLayer_ >= 0 && children_[k]->spanLayer_ <= layer) lastLower = static_cast<int>(k);
  if (lastLower >= 0) return static_cast<std::size_t>(lastLower) + 1;
  for (std::size_t k = 0; k < children_.size(); ++k)
    if (children_[k]->spanLayer_ > layer) return k;
  return 0;
}

void Clip::tweenChildren() {
  for (auto& c : children_) {
    if (c->spanLayer_ < 0) continue;
    const SpanDef& span = symbol_->layers[c->spanLayer_].spans[c->spanIndex_];
    if (span.tweens()) c->applySpan(span, frame_, false);
  }
}

// A fresh clip takes every value of the span. Later calls skip what code has set: after setX(), x
// holds still while the other properties go on tweening.
void Clip::applySpan(const SpanDef& span, int parentFrame, bool fresh) {
  const Props p = span.propsAt(parentFrame);
  if (fresh || !(owned_ & OwnX)) props_.x = p.x;
  if (fresh || !(owned_ & OwnY)) props_.y = p.y;
  if (fresh || !(owned_ & OwnSX)) props_.scaleX = p.scaleX;
  if (fresh || !(owned_ & OwnSY)) props_.scaleY = p.scaleY;
  if (fresh || !(owned_ & OwnRot)) props_.rotation = p.rotation;
  if (fresh || !(owned_ & OwnAlpha)) props_.alpha = p.alpha;
}

// Properties ------------------------------------------------------------------------------------

void Clip::setX(double v) { props_.x = v; owned_ |= OwnX; }
void Clip::setY(double v) { props_.y = v; owned_ |= OwnY; }
void Clip::setScale(double sx, double sy) {
  props_.scaleX = sx;
  props_.scaleY = sy;
  owned_ |= OwnSX | OwnSY;
}
void Clip::setRotation(double deg) { props_.rotation = deg; owned_ |= OwnRot; }
void Clip::setAlpha(double a) { props_.alpha = std::clamp(a, 0.0, 1.0); owned_ |= OwnAlpha; }

// Keeps both ends in step: a clip is on its mask's list exactly once while mask_ points there.
// isMask() relies on that list, and the early return prevents a double entry.
void Clip::setMask(Clip* mask) {
  if (mask == mask_) return;
  if (mask_) std::erase(mask_->masking_, this);
  mask_ = mask;
  if (mask_) mask_->masking_.push_back(this);
}

// Children --------------------------------------------------------------------------------------

int Clip::childIndex(const Clip* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

// Searches from the bottom up, so among children sharing a name the lowest one is returned.
Clip* Clip::find(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Clip& Clip::at(std::string_view name) const {
  if (Clip* c = find(name)) return *c;
  // The art checker guarantees the game's elements before start-up; this is a bug.
  std::fprintf(stderr, "engine: %s has no child %.*s on frame %d\n", path().c_str(),
               static_cast<int>(name.size()), name.data(), frame_);
  std::abort();
}

Clip* Clip::findPath(std::string_view dotted) const {
  const Clip* c = this;
  while (c && !dotted.empty()) {
    // For "a.b" the first pass finds "a" and leaves "b"; without a dot the whole rest is the name.
    // A missing step ends in null, and an empty path gives this clip.
    const std::size_t dot = dotted.find('.');
    c = c->find(dotted.substr(0, dot));
    dotted = dot == std::string_view::npos ? std::string_view{} : dotted.substr(dot + 1);
  }
  return const_cast<Clip*>(c);
}

Clip& Clip::addChild(std::unique_ptr<Clip> c) { return addChildAt(std::move(c), children_.size()); }

Clip& Clip::addChildAt(std::unique_ptr<Clip> c, std::size_t index) {
  if (c->parent_) std::abort();  // a clip has one parent
  c->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(c));
  return *children_[index];
}

void Clip::removeChild(Clip* c) {
  const int i = childIndex(c);
  if (i < 0) return;
  // Ownership is taken before the erase so the clip outlives it. The host hears of the leaving
  // while parent_ is still set, and parent_ is cleared before the clip is handed over.
  std::unique_ptr<Clip> owned = std::move(children_[i]);
  children_.erase(children_.begin() + i);
  host_.leaving(owned.get());
  owned->parent_ = nullptr;
  host_.retire(std::move(owned));
}

// Pointer ---------------------------------------------------------------------------------------

void Clip::followPointer() { host_.follow(this); }

void Clip::stopFollowing() {
  // Another clip may be the follower by now, and its following must not be ended here.
  if (host_.follower() == this) host_.follow(nullptr);
}

bool Clip::isFollowing() const { return host_.follower() == this; }

Point Clip::pointerLocal() const { return worldMatrix().inverted().apply(host_.pointer()); }

Matrix Clip::localMatrix() const {
  // The nudge stands on the left, so it acts after the clip's own scale, rotation and position.
  return nudge_ * Matrix::of(props_.x, props_.y, props_.scaleX, props_.scaleY, props_.rotation);
}

Matrix Clip::worldMatrix() const {
  Matrix m = localMatrix();
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect Clip::contentBounds() const {
  switch (kind_) {
    case Kind::Picture: return picture_ ? picture_->paintedBounds : Rect{};
    case Kind::Text: return {0, 0, text_.width, text_.height};
    case Kind::Strokes: return strokes_->bounds();
    case Kind::Image: return image_ ? Rect{0, 0, double(image_->width), double(image_->height)} : Rect{};
    default: return {};
  }
}

// `m` maps this clip's units to the target space; each level multiplies in the child's matrix, so
// every rectangle is measured there directly.
Rect Clip::boundsIn(const Matrix& m) const {
  Rect r = m.apply(contentBounds());
  for (const auto& c : children_) r = r.united(c->boundsIn(m * c->localMatrix()));
  return r;
}

Rect Clip::bounds() const { return boundsIn(worldMatrix()); }

// Compares bounding rectangles, not outlines, so two clips can overlap without their painted parts
// touching.
bool Clip::overlaps(const Clip& other) const { return bounds().intersects(other.bounds()); }

bool Clip::contentCovers(Point local) const {
  switch (kind_) {
    case Kind::Picture: return picture_ && picture_->covers(local);
    // The far edges are excluded: a text 100 wide covers x from 0 up to, but not including, 100.
    case Kind::Text: return local.x >= 0 && local.y >= 0 && local.x < text_.width && local.y < text_.height;
    case Kind::Image:
      return image_ && local.x >= 0 && local.y >= 0 && local.x < image_->width && local.y < image_->height;
    default: return false;
  }
}

Clip* Clip::hitTestIn(const Matrix& parentWorld, Point stage) {
  // Returning here rules out the whole subtree, so a child can't be hit through a hidden parent or
  // one that refuses the pointer.
  if (!visible_ || !takesPointer_ || isMask()) return nullptr;
  const Matrix world = parentWorld * localMatrix();
  // A clip scaled to 0 has no inverse to bring the stage point into its units.
  if (!world.invertible()) return nullptr;
  // Children are stored bottom first, so going backwards asks the topmost first, and all of them
  // before this clip's own content.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (Clip* hit = (*it)->hitTestIn(world, stage)) return hit;
  if (kind_ == Kind::Picture || kind_ == Kind::Text || kind_ == Kind::Image) {
    if (contentCovers(world.inverted().apply(stage))) return this;
  }
  return nullptr;
}

Clip* Clip::hitTest(Point stage) {
  // Only the ancestors' matrices count here; their visibility and pointer settings are not
  // consulted when the test starts below them.
  const Matrix parentWorld = parent_ ? parent_->worldMatrix() : Matrix{};
  return hitTestIn(parentWorld, stage);
}

}  // namespace eng
