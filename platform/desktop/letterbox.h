// Where the stage sits in the window: scaled to fit the drawable area, centred, with bars on the
// two sides that are left over. Pointer positions go back through the same transform.
#pragma once

#include "engine/geometry.h"

namespace platform {

struct Letterbox {
  int width = 0, height = 0;   // the drawable area, in device pixels
  double scale = 1;            // device pixels per stage unit
  double left = 0, top = 0;    // the stage's top-left corner, in device pixels
  double stageWidth = 800, stageHeight = 480;

  static Letterbox fit(int width, int height, double stageWidth, double stageHeight);

  // A device pixel position as a stage point, kept on the stage and rounded to hundredths of a
  // unit, so that what the game gets is exactly what a recording of it writes down.
  eng::Point toStage(double px, double py) const;
};

}  // namespace platform
