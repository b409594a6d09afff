// The part of a raster that is wholly opaque: what it hides of anything drawn under it.
#pragma once

#include <cairo.h>

namespace platform {

// A box of whole pixels of a raster, [x0, x1) x [y0, y1).
struct OpaqueBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : long(x1 - x0) * (y1 - y0); }
};

// A large box of `surface` (an ARGB32 image) in which every pixel has full alpha; empty when
// there is none. Every pixel inside it is opaque, though a larger such box may exist. Measured
// once per surface and kept with it: the surface's pixels must not change afterwards.
OpaqueBox opaqueBoxOf(cairo_surface_t* surface);
// Whether opaqueBoxOf has measured `surface` already.
bool opaqueBoxMeasured(cairo_surface_t* surface);

}  // namespace platform
