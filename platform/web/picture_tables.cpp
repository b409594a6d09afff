/*
 * Looks up each picture by path and copies its measures into the asset once they pass a chain of
 * checks. The first check to fail returns false with its reason in error. The painted bounds are
 * then worked out from the coverage cells.
 */
#include "picture_tables.h"

#include "platform/common/svg_rules.h"

#include <cmath>

namespace web {

namespace {
constexpr double kMaxSide = 4096;  // units; a larger picture is a mistake in the art
constexpr unsigned char kPainted = 8;  // faint anti-aliasing does not count
}  // namespace

int TableDecoder::pageId(const std::string& path) const {
  auto it = pictures_.find(path);
  // A picture with a recorded error gives -1, just as an unknown path does.
  return it == pictures_.end() || !it->second.error.empty() ? -1 : it->second.pageId;
}

bool TableDecoder::accept(const eng::PictureAsset& pic, std::string& error) {
  return platform::svgIsSelfContained(pic.svg, error);
}

bool TableDecoder::decode(eng::PictureAsset& pic, std::string& error) {
  // Pictures are self-contained: the same rules as every decoder's.
  if (!platform::svgIsSelfContained(pic.svg, error)) return false;
  auto it = pictures_.find(pic.path);
  if (it == pictures_.end() || !it->second.measured) {
    error = "the page did not measure it";
    return false;
  }
  const MeasuredPicture& m = it->second;
  if (!m.error.empty()) {
    error = m.error;
    return false;
  }
  const double w = m.viewBox.width(), h = m.viewBox.height();
  // Written as negations so that a NaN side is refused too.
  if (!(w > 0) || !(h > 0)) {
    error = "it has no viewBox";
    return false;
  }
  if (w > kMaxSide || h > kMaxSide) {
    error = "its viewBox is larger than 4096 units";
    return false;
  }
  pic.viewBox = m.viewBox;
  pic.cellSize = cellSize(w, h);
  // Rounded up so a partly filled last cell counts: a 100 x 60.2 view box has cells of 0.5, giving
  // 200 x 121.
  pic.cellsX = static_cast<int>(std::ceil(w / pic.cellSize));
  pic.cellsY = static_cast<int>(std::ceil(h / pic.cellSize));
  // The loop below indexes the page's coverage by this grid, so another row length would misplace
  // cells and a shorter table would be read past its end.
  if (m.cellsX != pic.cellsX || m.cellsY != pic.cellsY ||
      m.coverage.size() != static_cast<std::size_t>(pic.cellsX) * pic.cellsY) {
    error = "the page measured it on another grid";
    return false;
  }
  pic.coverage.assign(m.coverage.size(), false);
  // Starts inside out, so with no painted cell x1 stays below x0 and the bounds come out empty.
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (int y = 0; y < pic.cellsY; ++y) {
    for (int x = 0; x < pic.cellsX; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * pic.cellsX + x;
      if (m.coverage[i] < kPainted) continue;
      pic.coverage.set(i);
      x0 = std::min(x0, double(x));
      y0 = std::min(y0, double(y));
      // The far edge of the cell, hence the 1: at size 0.5, column 3 spans 1.5 to 2 units from the
      // view box's left.
      x1 = std::max(x1, double(x + 1));
      y1 = std::max(y1, double(y + 1));
    }
  }
  if (x1 > x0)
    pic.paintedBounds = {pic.viewBox.x0 + x0 * pic.cellSize, pic.viewBox.y0 + y0 * pic.cellSize,
                         pic.viewBox.x0 + x1 * pic.cellSize, pic.viewBox.y0 + y1 * pic.cellSize};
  else
    pic.paintedBounds = {};
  return true;
}

}  // namespace web
