// The surfaces the caches keep rasters in: whatever their size (in the heap or on pages of their
// own) they start clear, draw exactly as an ordinary image surface does, hold their pixels as
// long as anything still refers to them, and once drawn take memory only for the pages that show
// something.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/cairo/raster.h"
#include "tests/render/same_pixels.h"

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

// How many of the surface's pages are in memory.
std::size_t residentPages(cairo_surface_t* s) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
  std::vector<unsigned char> in((bytes + page - 1) / page);
  EXPECT_EQ(mincore(cairo_image_surface_get_data(s), bytes, in.data()), 0);
  std::size_t n = 0;
  for (unsigned char c : in) n += c & 1;
  return n;
}

TEST(KeptSurface, OnceDrawnOnlyThePagesThatShowSomethingStayInMemory) {
  // 1000 x 1000 pixels, four thousand bytes a row: a row is about a page.
  platform::SurfacePtr kept = platform::keptSurface(1000, 1000);
  platform::SurfacePtr plain(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 1000));
  for (cairo_surface_t* s : {kept.get(), plain.get()}) {
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.2, 0.6, 0.9, 0.8);
    cairo_rectangle(cr, 300.5, 480.25, 200, 40);  // rows 480 to 520
    cairo_fill(cr);
    cairo_destroy(cr);
  }
  const std::size_t before = residentPages(kept.get());
  platform::releaseClearPages(kept.get());
  const std::size_t after = residentPages(kept.get());
  EXPECT_GT(before, 900u) << "a fresh kept surface is cleared, page by page";
  EXPECT_GE(after, 40u) << "the rows of the rectangle stay";
  EXPECT_LE(after, 45u);
  EXPECT_TRUE(samePixels(kept.get(), plain.get())) << "the pages given back still read as clear";
  // A surface in the heap has no pages of its own to give back; it is left as it is.
  platform::SurfacePtr small = platform::keptSurface(10, 10);
  drawSomething(small.get());
  platform::SurfacePtr expected(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10));
  drawSomething(expected.get());
  platform::releaseClearPages(small.get());
  EXPECT_TRUE(samePixels(small.get(), expected.get()));
}

TEST(KeptSurface, APartGivesBackOnlyTheClearPagesWhollyWithinItsBytes) {
  // An uncleared kept surface drawn in parts, as the bands of a raster are: 1000 rows of about a
  // page, a rectangle in rows 480 to 520, then the part of rows 200 to 600 released alone.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 1000);
  platform::SurfacePtr kept = platform::keptSurfaceUncleared(1000, 1000);
  platform::SurfacePtr plain(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 1000));
  EXPECT_LT(residentPages(kept.get()), 10u) << "not cleared: its pages are not touched yet";
  for (cairo_surface_t* s : {kept.get(), plain.get()}) {
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 0.2, 0.6, 0.9, 0.8);
    cairo_rectangle(cr, 300.5, 480.25, 200, 40);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
  }
  const std::size_t from = std::size_t(stride) * 200, to = std::size_t(stride) * 600;
  platform::releaseClearPages(kept.get(), from, to);
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t all = (std::size_t(stride) * 1000 + page - 1) / page, within = to / page - (from + page - 1) / page;
  const std::size_t after = residentPages(kept.get());
  // The pages outside the part stay, and within it those of the rectangle (about 40).
  EXPECT_GE(after, all - within + 39);
  EXPECT_LE(after, all - within + 44);
  EXPECT_TRUE(samePixels(kept.get(), plain.get()));
}

}  // namespace
