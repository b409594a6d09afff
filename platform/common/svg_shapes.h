// What a renderer can tell of a picture from its SVG text alone, without drawing it: whether it
// is one flat rectangle (a veil, a flash), which can be drawn as a fill rather than kept as a
// raster, and whether it paints its whole view box opaque (a background), hiding whatever lies
// under it. Both answers are conservative: anything the reader does not know makes it say no.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace platform {

// A picture that is one rectangle of one colour: its box in the picture's units, its colour
// (0xRRGGBB) and its opacity.
struct FlatFill {
  eng::Rect box;
  std::uint32_t colour = 0;
  double alpha = 1;
};

// The picture's rectangle when its text is an <svg> root holding one <rect> filled with a plain
// colour (fill-opacity and opacity allowed) and nothing else; nullopt for anything else.
std::optional<FlatFill> flatFillOf(std::string_view svg);

// Whether the first thing the picture paints is a rectangle over its whole view box in an
// opaque colour or in a gradient whose stops are all opaque, and nothing makes the picture as a
// whole translucent: every pixel of its view box then ends up opaque, whatever is drawn on it.
bool paintsViewBoxOpaque(std::string_view svg);

}  // namespace platform
