// Which part of the stage changed since the last frame, so a window repaints only that. It
// compares, for every clip that draws something (and every shape that masks), where it lies,
// how it is drawn and what it shows; a clip that changed, came or went damages its old and its
// new place. A change of stacking order alone is not seen: the game never reorders.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace platform {

// The changed part of the stage as a few boxes, so a blink in one corner and a hand in the
// other do not repaint everything between them. Boxes that overlap or nearly touch become one;
// beyond kMaxBoxes the whole damage becomes the one box around it all.
class DamageRegion {
 public:
  static constexpr std::size_t kMaxBoxes = 8;
  static constexpr double kNear = 8;  // stage units: boxes closer than this are drawn as one

  DamageRegion() = default;
  explicit DamageRegion(const eng::Rect& r) { add(r); }

  void add(const eng::Rect& r);
  void add(const DamageRegion& other);
  void clear() { count_ = 0; }
  // Only what lies within `limit`.
  void clipTo(const eng::Rect& limit);

  bool empty() const { return count_ == 0; }
  std::span<const eng::Rect> boxes() const { return {boxes_.data(), count_}; }
  // The one box around every box.
  eng::Rect bounds() const;
  // The sum of the boxes' areas: what a frame draws (merged boxes never overlap).
  double area() const;

 private:
  std::array<eng::Rect, kMaxBoxes> boxes_{};
  std::size_t count_ = 0;
};

// The whole device pixels a stage box covers with the stage's corner at (left, top) and `scale`
// device pixels per stage unit, within a target of width x height pixels: what a window draws
// and uploads of the box.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  static PixelBox of(const eng::Rect& box, double scale, double left, double top, int width, int height);
};

class DamageTracker {
 public:
  // The changed part of the stage, in stage units (empty when nothing changed). The first call,
  // and the first after forget(), is the whole stage.
  DamageRegion update(const eng::Scene& scene);
  void forget() { known_.clear(); first_ = true; }

 private:
  struct Look {
    eng::Matrix world;
    double alpha = 1;
    long long tint = -1;
    const void* content = nullptr;   // the picture, the image
    std::size_t textHash = 0;
    std::size_t segments = 0;
    std::uint64_t clears = 0;
    const eng::Clip* mask = nullptr;
    bool asMask = false;              // only its shape counts, as another clip's mask
    eng::Rect place;                  // on the stage
    std::uint64_t seen = 0;
  };
  void visit(const eng::Clip& c, const eng::Matrix& parent, double alpha, long long tint, const eng::Clip* mask,
             bool inMask);
  void damage(const eng::Rect& r) { damage_.add(r); }

  std::unordered_map<const eng::Clip*, Look> known_;
  std::uint64_t generation_ = 0;
  DamageRegion damage_;
  bool first_ = true;
};

}  // namespace platform
