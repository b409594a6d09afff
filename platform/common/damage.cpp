/*
 * Finds the changed parts of the stage by comparing one frame with the next. update() walks the
 * scene from its root through visit(), which compares how each clip with content looks now with
 * the entry kept from the last walk and reports differences to the damage region. The walk stamps
 * the entries it meets with the current generation, so the sweep after it can tell which clips
 * have gone. The region merges boxes as they arrive, and PixelBox turns a stage box into whole
 * pixels.
 */
#include "damage.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/common/draw_rules.h"

namespace platform {

namespace {

constexpr double kMargin = 2;  // stage units around a place, for anti-aliased edges

// Exact, without a tolerance: even the slightest movement has to count as a change.
bool sameMatrix(const eng::Matrix& a, const eng::Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

eng::Rect grown(const eng::Rect& r) {
  // The margin would turn an empty box at one point into a 4 by 4 one and damage a place where
  // nothing is drawn.
  if (r.empty()) return r;
  return {r.x0 - kMargin, r.y0 - kMargin, r.x1 + kMargin, r.y1 + kMargin};
}

// Where a clip's own content can paint, in its own units.
eng::Rect contentBox(const eng::Clip& c) {
  switch (c.kind()) {
    case eng::Clip::Kind::Picture: return c.picture() ? c.picture()->viewBox : eng::Rect{};
    case eng::Clip::Kind::Text: return {0, 0, c.textStyle().width, c.textStyle().height};
    case eng::Clip::Kind::Strokes: return c.strokes()->bounds();
    case eng::Clip::Kind::Image:
      return c.image() ? eng::Rect{0, 0, double(c.image()->width), double(c.image()->height)} : eng::Rect{};
    default: return {};
  }
}

bool near(const eng::Rect& a, const eng::Rect& b) {
  const double g = DamageRegion::kNear;
  // The comparison is strict: with a box ending at 100 and kNear at 8, one starting at 107 is near
  // and one starting at 108 is not.
  return a.x0 < b.x1 + g && b.x0 < a.x1 + g && a.y0 < b.y1 + g && b.y0 < a.y1 + g;
}

}  // namespace

void DamageRegion::add(const eng::Rect& r) {
  if (r.empty()) return;
  eng::Rect box = r;
  // A box that grew by swallowing one may now reach another: look again until none is near.
  for (std::size_t i = 0; i < count_;) {
    if (near(box, boxes_[i])) {
      box = box.united(boxes_[i]);
      // The last box fills the gap, so order is not kept. Each merge removes a box, which is why
      // restarting the scan ends.
      boxes_[i] = boxes_[--count_];
      i = 0;
    } else {
      ++i;
    }
  }
  if (count_ == kMaxBoxes) {
    // The new box is near none of the full set, so all of them collapse into one and the count
    // restarts at 1.
    box = box.united(bounds());
    count_ = 0;
  }
  boxes_[count_++] = box;
}

void DamageRegion::add(const DamageRegion& other) {
  for (const eng::Rect& r : other.boxes()) add(r);
}

void DamageRegion::clipTo(const eng::Rect& limit) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const eng::Rect& b = boxes_[i];
    const eng::Rect c{std::max(b.x0, limit.x0), std::max(b.y0, limit.y0), std::min(b.x1, limit.x1),
                      std::min(b.y1, limit.y1)};
    // Packs the survivors in place; kept never passes i, so no unread box is overwritten.
    if (!c.empty()) boxes_[kept++] = c;
  }
  count_ = kept;
}

eng::Rect DamageRegion::bounds() const {
  eng::Rect all;
  for (const eng::Rect& b : boxes()) all = all.united(b);
  return all;
}

double DamageRegion::area() const {
  double sum = 0;
  for (const eng::Rect& b : boxes()) sum += b.width() * b.height();
  return sum;
}

PixelBox PixelBox::of(const eng::Rect& box, double scale, double left, double top, int width, int height) {
  // Low edges round down and high edges up, so partly covered pixels are included: with left 4 and
  // scale 1.5, x from 10.2 to 20.2 becomes 19.3 to 34.3, hence 19 to 35. Clamping leaves a box
  // wholly outside the target empty.
  return {std::clamp(static_cast<int>(std::floor(left + box.x0 * scale)), 0, width),
          std::clamp(static_cast<int>(std::floor(top + box.y0 * scale)), 0, height),
          std::clamp(static_cast<int>(std::ceil(left + box.x1 * scale)), 0, width),
          std::clamp(static_cast<int>(std::ceil(top + box.y1 * scale)), 0, height)};
}

void DamageTracker::visit(const eng::Clip& c, const eng::Matrix& parent, double alpha, long long tint,
                          const eng::Clip* mask, bool inMask) {
  // Returning here skips the children as well. Their entries stay unstamped, and the sweep in
  // update() damages the places they held.
  if (!inMask && !drawn(c)) return;
  const eng::Matrix world = parent * c.localMatrix();
  if (!inMask) alpha *= c.alpha();
  // Alpha multiplies down the tree, while the nearest tint replaces an inherited one.
  if (c.tint()) tint = *c.tint();
  if (c.mask()) {
    mask = c.mask();
    // A mask's shape is drawn into every masked frame: its changes are damage too.
    visit(*c.mask(), c.mask()->parent() ? c.mask()->parent()->worldMatrix() : eng::Matrix{}, 1, -1, nullptr, true);
  }
  if (hasContent(c)) {
    Look now;
    now.world = world;
    now.alpha = alpha;
    now.tint = tint;
    now.content = c.picture() ? static_cast<const void*>(c.picture()) : static_cast<const void*>(c.image());
    now.textHash = c.kind() == eng::Clip::Kind::Text ? std::hash<std::string>{}(c.text()) : 0;
    if (const eng::StrokeLayer* s = c.strokes()) {
      now.segments = s->segments().size();
      now.clears = s->clearCount();
    }
    now.mask = mask;
    now.asMask = inMask;
    now.place = grown(world.apply(contentBox(c)));
    now.seen = generation_;
    auto it = known_.find(&c);
    if (it == known_.end()) {
      damage(now.place);
      known_.emplace(&c, now);
    } else {
      Look& was = it->second;
      // An equal clear count is needed because a layer cleared and redrawn with more segments
      // would otherwise pass for one that only grew.
      const bool onlyMoreStrokes = c.strokes() && was.clears == now.clears && now.segments >= was.segments &&
                                   sameMatrix(was.world, now.world) && was.alpha == now.alpha &&
                                   was.tint == now.tint && was.mask == now.mask && was.asMask == now.asMask;
      if (onlyMoreStrokes) {
        // New segments damage only where they lie.
        const auto& segs = c.strokes()->segments();
        // Going from 5 segments to 7 damages only the places of segments 5 and 6.
        for (std::size_t i = was.segments; i < now.segments; ++i)
          damage(grown(world.apply(eng::StrokeLayer::segmentBounds(segs[i]))));
      } else if (!sameMatrix(was.world, now.world) || was.alpha != now.alpha || was.tint != now.tint ||
                 was.content != now.content || was.textHash != now.textHash || was.mask != now.mask ||
                 was.clears != now.clears || was.segments != now.segments || was.asMask != now.asMask) {
        // The old place must be repainted to remove what was there, the new one to show what is
        // there now.
        damage(was.place);
        damage(now.place);
      }
      // Stored even when nothing changed, since it carries the generation stamp that keeps the
      // entry from being swept.
      was = now;
    }
  }
  for (std::size_t i = 0; i < c.numChildren(); ++i) visit(*c.childAt(i), world, alpha, tint, mask, inMask);
}

DamageRegion DamageTracker::update(const eng::Scene& scene) {
  ++generation_;
  damage_.clear();
  if (const eng::Clip* root = scene.root()) visit(*root, eng::Matrix{}, 1, -1, nullptr, false);
  // What was drawn last time and is not now has gone: its place is damage.
  for (auto it = known_.begin(); it != known_.end();) {
    if (it->second.seen != generation_) {
      damage(it->second.place);
      it = known_.erase(it);
    } else {
      ++it;
    }
  }
  const eng::Rect stage{0, 0, scene.art().width, scene.art().height};
  // The walk has already filled known_ by now, so the next call has something to compare with.
  if (first_) {
    first_ = false;
    return DamageRegion(stage);
  }
  DamageRegion changed = damage_;
  changed.clipTo(stage);
  return changed;
}

}  // namespace platform
