#include "damage.h"

#include <functional>

#include "platform/common/draw_rules.h"

namespace platform {

namespace {

constexpr double kMargin = 2;  // stage units around a place, for anti-aliased edges

bool sameMatrix(const eng::Matrix& a, const eng::Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

eng::Rect grown(const eng::Rect& r) {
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

}  // namespace

void DamageTracker::visit(const eng::Clip& c, const eng::Matrix& parent, double alpha, long long tint,
                          const eng::Clip* mask, bool inMask) {
  if (!inMask && !drawn(c)) return;
  const eng::Matrix world = parent * c.localMatrix();
  if (!inMask) alpha *= c.alpha();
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
      const bool onlyMoreStrokes = c.strokes() && was.clears == now.clears && now.segments >= was.segments &&
                                   sameMatrix(was.world, now.world) && was.alpha == now.alpha &&
                                   was.tint == now.tint && was.mask == now.mask && was.asMask == now.asMask;
      if (onlyMoreStrokes) {
        // New segments damage only where they lie.
        const auto& segs = c.strokes()->segments();
        for (std::size_t i = was.segments; i < now.segments; ++i)
          damage(grown(world.apply(eng::StrokeLayer::segmentBounds(segs[i]))));
      } else if (!sameMatrix(was.world, now.world) || was.alpha != now.alpha || was.tint != now.tint ||
                 was.content != now.content || was.textHash != now.textHash || was.mask != now.mask ||
                 was.clears != now.clears || was.segments != now.segments || was.asMask != now.asMask) {
        damage(was.place);
        damage(now.place);
      }
      was = now;
    }
  }
  for (std::size_t i = 0; i < c.numChildren(); ++i) visit(*c.childAt(i), world, alpha, tint, mask, inMask);
}

eng::Rect DamageTracker::update(const eng::Scene& scene) {
  ++generation_;
  damage_ = {};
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
  if (first_) {
    first_ = false;
    return stage;
  }
  if (damage_.empty()) return {};
  return {std::max(damage_.x0, 0.0), std::max(damage_.y0, 0.0), std::min(damage_.x1, stage.x1),
          std::min(damage_.y1, stage.y1)};
}

}  // namespace platform
