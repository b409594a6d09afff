// The surfaces the caches keep rasters in: whatever their size (in the heap or on pages of their
// own) they start clear, draw exactly as an ordinary image surface does, and hold their pixels as
// long as anything still refers to them.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>

#include "platform/cairo/raster.h"

namespace {

void drawSomething(cairo_surface_t* s) {
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, 0.9, 0.3, 0.5, 0.7);
  cairo_arc(cr, cairo_image_surface_get_width(s) / 2.0, cairo_image_surface_get_height(s) / 2.0,
            cairo_image_surface_get_width(s) / 3.0 + 0.4, 0, 6.3);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int h = cairo_image_surface_get_height(a), w = cairo_image_surface_get_width(a);
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), w * 4) != 0)
      return false;
  return true;
}

TEST(KeptSurface, StartsClearAndDrawsAsAnOrdinaryImageSurface) {
  const struct { int w, h; } sizes[] = {{1, 1}, {100, 100}, {128, 128}, {129, 127}, {700, 300}, {1600, 960}};
  for (const auto& size : sizes) {
    platform::SurfacePtr kept = platform::keptSurface(size.w, size.h);
    platform::SurfacePtr plain(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h));
    ASSERT_EQ(cairo_surface_status(kept.get()), CAIRO_STATUS_SUCCESS) << size.w << "x" << size.h;
    ASSERT_EQ(cairo_image_surface_get_format(kept.get()), CAIRO_FORMAT_ARGB32);
    ASSERT_EQ(cairo_image_surface_get_width(kept.get()), size.w);
    ASSERT_EQ(cairo_image_surface_get_height(kept.get()), size.h);
    EXPECT_TRUE(samePixels(kept.get(), plain.get())) << size.w << "x" << size.h << " starts clear";
    drawSomething(kept.get());
    drawSomething(plain.get());
    EXPECT_TRUE(samePixels(kept.get(), plain.get())) << size.w << "x" << size.h;
  }
}

TEST(KeptSurface, ItsPixelsLastAsLongAsAPatternStillDrawsFromIt) {
  platform::SurfacePtr kept = platform::keptSurface(800, 480);
  drawSomething(kept.get());
  platform::SurfacePtr expected(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480));
  drawSomething(expected.get());
  platform::PatternPtr pattern(cairo_pattern_create_for_surface(kept.get()));
  kept.reset();  // the cache lets the raster go while a frame still draws from it
  platform::SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480));
  cairo_t* cr = cairo_create(copy.get());
  cairo_set_source(cr, pattern.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(copy.get());
  EXPECT_TRUE(samePixels(copy.get(), expected.get()));
}

}  // namespace
