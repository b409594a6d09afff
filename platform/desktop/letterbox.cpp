/*
 * Fits the stage into the window by one scale for both axes, and turns window positions back into
 * stage points.
 */
#include "letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int width, int height, double stageWidth, double stageHeight) {
  Letterbox b;
  b.width = std::max(width, 1);
  b.height = std::max(height, 1);
  b.stageWidth = stageWidth;
  b.stageHeight = stageHeight;
  // The smaller ratio wins: 1000 x 480 pixels for an 800 x 480 stage give scale 1, left 100 and
  // top 0.
  b.scale = std::min(b.width / stageWidth, b.height / stageHeight);
  // Whole-pixel margins keep the stage's edges sharp.
  b.left = std::floor((b.width - stageWidth * b.scale) / 2);
  b.top = std::floor((b.height - stageHeight * b.scale) / 2);
  return b;
}

static double hundredths(double v) { return std::round(v * 100) / 100; }

eng::Point Letterbox::toStage(double px, double py) const {
  const double x = std::clamp((px - left) / scale, 0.0, stageWidth);
  const double y = std::clamp((py - top) / scale, 0.0, stageHeight);
  return {hundredths(x), hundredths(y)};
}

}  // namespace platform
