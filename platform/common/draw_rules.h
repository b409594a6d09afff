// What a renderer draws of a clip, the same on every target: hidden clips and masks are not
// drawn, nor clips faded to nothing, and a clip that paints more than one thing while half
// transparent must be faded as one group.
#pragma once

#include <cmath>

#include "engine/clip.h"
#include "engine/stroke_layer.h"

namespace platform {

inline constexpr double kUnseenAlpha = 1.0 / 1024;  // an alpha below this draws nothing

inline bool hasContent(const eng::Clip& c) {
  switch (c.kind()) {
    case eng::Clip::Kind::Picture: return c.picture() != nullptr;
    case eng::Clip::Kind::Text: return !c.text().empty();
    case eng::Clip::Kind::Strokes: return !c.strokes()->segments().empty();
    case eng::Clip::Kind::Image: return c.image() != nullptr;
    default: return false;
  }
}

inline bool drawn(const eng::Clip& c) { return c.visible() && !c.isMask() && c.alpha() > kUnseenAlpha; }

// How many things a clip paints, counting up to two.
inline int partsDrawn(const eng::Clip& c) {
  int n = hasContent(c) ? 1 : 0;
  for (std::size_t i = 0; i < c.numChildren() && n < 2; ++i)
    if (drawn(*c.childAt(i))) ++n;
  return n;
}

// Two transforms that scale and turn alike: a raster made under one serves the other.
inline bool sameLinear(const eng::Matrix& m, const eng::Matrix& n) {
  auto eq = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  return eq(m.a, n.a) && eq(m.b, n.b) && eq(m.c, n.c) && eq(m.d, n.d);
}

// The same stroke segment, so a raster that drew it need not draw it again.
inline bool sameSegment(const eng::Segment& s, const eng::Segment& t) {
  return s.from.x == t.from.x && s.from.y == t.from.y && s.to.x == t.to.x && s.to.y == t.to.y &&
         s.style.width == t.style.width && s.style.colour == t.style.colour;
}

}  // namespace platform
