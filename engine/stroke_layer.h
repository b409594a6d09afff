// A layer of painted vector strokes: round caps and joins, opaque colours.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry.h"

namespace eng {

struct StrokeStyle {
  double width = 1;
  Colour colour = 0;
};

struct Segment {
  Point from, to;
  StrokeStyle style;
};

class StrokeLayer {
 public:
  void setStyle(StrokeStyle s) { style_ = s; }
  void clearStyle() { style_.reset(); }
  const std::optional<StrokeStyle>& style() const { return style_; }

  void moveTo(Point p) { pen_ = p; }
  // A straight segment from the pen to p in the style in force; nothing without a style.
  void lineTo(Point p) {
    if (style_) {
      segments_.push_back(Segment{pen_, p, *style_});
      bounds_ = bounds_.united(segmentBounds(segments_.back()));
    }
    pen_ = p;
  }
  // Removes every stroke; the pen goes back to the origin.
  void clear() {
    segments_.clear();
    bounds_ = {};
    pen_ = {};
    ++clears_;
  }

  const std::vector<Segment>& segments() const { return segments_; }
  Point pen() const { return pen_; }
  Rect bounds() const { return bounds_; }
  // Renderers that draw new segments incrementally start over when this changes.
  std::uint64_t clearCount() const { return clears_; }

  static Rect segmentBounds(const Segment& s) {
    const double r = s.style.width / 2;
    return {std::min(s.from.x, s.to.x) - r, std::min(s.from.y, s.to.y) - r,
            std::max(s.from.x, s.to.x) + r, std::max(s.from.y, s.to.y) + r};
  }

 private:
  std::optional<StrokeStyle> style_;
  Point pen_{};
  std::vector<Segment> segments_;
  Rect bounds_{};
  std::uint64_t clears_ = 0;
};

}  // namespace eng
