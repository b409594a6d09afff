/*
 * Answers from the coverage grid whether a picture has paint at a point.
 */
#include "picture_asset.h"

#include <cmath>

namespace eng {

bool PictureAsset::covers(Point p) const {
  if (cellsX <= 0 || cellsY <= 0) return false;
  // Floor, not a bare cast: -0.5 must give cell -1, outside the grid, and not cell 0.
  const int cx = static_cast<int>(std::floor((p.x - viewBox.x0) / cellSize));
  const int cy = static_cast<int>(std::floor((p.y - viewBox.y0) / cellSize));
  if (cx < 0 || cy < 0 || cx >= cellsX || cy >= cellsY) return false;
  return coverage[static_cast<std::size_t>(cy) * cellsX + cx];
}

}  // namespace eng
