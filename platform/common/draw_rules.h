// What a renderer draws of a clip, the same on every target: hidden clips and masks are not
// drawn, nor clips faded to nothing, and a clip that paints more than one thing while half
// transparent must be faded as one group.
#pragma once

#include "engine/clip.h"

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

}  // namespace platform
