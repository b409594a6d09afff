// Whether two image surfaces hold the same picture: the same size and the same bytes in every
// row (their strides may differ).
#pragma once

#include <cairo.h>

#include <cstring>

inline bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b),
                    std::size_t(w) * 4) != 0)
      return false;
  return true;
}
