// One picture of an art pack, with what the game measured of it.
#pragma once

#include <string>

#include "coverage.h"
#include "geometry.h"

namespace eng {

// An SVG picture. Its own coordinates are the SVG's user coordinates; (0, 0) is the point a
// span places. `coverage` marks, one cell per `cellSize` units of the view box, where the
// picture has paint: presses hit pictures by their shape.
struct PictureAsset {
  std::string path;   // relative to the pack
  std::string svg;    // the file's text, for renderers
  Rect viewBox;
  Rect paintedBounds;
  double cellSize = 1.0;
  int cellsX = 0, cellsY = 0;
  Coverage coverage;

  bool covers(Point local) const;
};

}  // namespace eng
