#include "raster.h"

#include <cmath>

namespace platform {

namespace {

bool nearly(double v, double target) { return std::abs(v - target) < 1e-6; }

}  // namespace

double axisScale(const eng::Matrix& m) {
  return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

PatternPtr rasterPattern(cairo_t* cr, const Raster& r) {
  const eng::Matrix device = currentMatrix(cr);
  PatternPtr p(cairo_pattern_create_for_surface(r.surface));
  // device -> raster pixels; its linear part is the identity when the raster was made for this
  // very scale and rotation.
  const eng::Matrix toRaster = r.space * device.inverted();
  eng::Matrix user = r.space;
  if (nearly(toRaster.a, 1) && nearly(toRaster.b, 0) && nearly(toRaster.c, 0) && nearly(toRaster.d, 1)) {
    const eng::Matrix snapped{1, 0, 0, 1, std::round(toRaster.tx), std::round(toRaster.ty)};
    user = snapped * device;
    cairo_pattern_set_filter(p.get(), CAIRO_FILTER_NEAREST);
  } else {
    cairo_pattern_set_filter(p.get(), CAIRO_FILTER_BILINEAR);
  }
  const cairo_matrix_t cm = toCairo(user);
  cairo_pattern_set_matrix(p.get(), &cm);
  return p;
}

void paintRaster(cairo_t* cr, const Raster& r, double alpha) {
  PatternPtr p = rasterPattern(cr, r);
  cairo_set_source(cr, p.get());
  if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
  else cairo_paint(cr);
}

void clipToRaster(cairo_t* cr, const Raster& r) {
  cairo_save(cr);
  const cairo_matrix_t back = toCairo(r.space.inverted());
  cairo_transform(cr, &back);
  cairo_rectangle(cr, 0, 0, r.width, r.height);
  cairo_restore(cr);  // the path stays where it was built
  cairo_clip(cr);
}

}  // namespace platform
