/*
 * Finds a large opaque rectangle in an image surface and attaches the result to the surface as
 * cairo user data. Each row is first reduced to its longest opaque run, then neighbouring rows'
 * runs are intersected to form boxes. Later calls read the attached result, which cairo frees with
 * the surface.
 */
#include "opaque_box.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Its address is the key; the contents don't matter.
const cairo_user_data_key_t kOpaqueKey{};

struct Run {
  int x0 = 0, x1 = 0;
};

// The longest run of opaque pixels in a row.
Run longestRun(const std::uint32_t* row, int width) {
  Run best;
  for (int x = 0; x < width;) {
    while (x < width && (row[x] >> 24) != 0xFF) ++x;
    const int start = x;
    while (x < width && (row[x] >> 24) == 0xFF) ++x;
    // Strictly longer, so the leftmost of equal runs stays.
    if (x - start > best.x1 - best.x0) best = {start, x};
  }
  return best;
}

OpaqueBox measure(cairo_surface_t* surface) {
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return {};
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (!data || w <= 0 || h <= 0) return {};
  std::vector<Run> runs(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    runs[y] = longestRun(reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride), w);
  // Each band of rows holds the pixels its rows' runs share; the largest band wins. The work is
  // bounded for a picture of many ragged rows: what was found by then stands.
  OpaqueBox best;
  long steps = 0;
  const long maxSteps = 8L * 1024 * 1024;
  for (int y0 = 0; y0 < h && steps < maxSteps; ++y0) {
    int x0 = runs[y0].x0, x1 = runs[y0].x1;
    // Even reaching the last row at full width, this start could not beat the best.
    if (long(x1 - x0) * (h - y0) <= best.area()) continue;
    for (int y1 = y0; y1 < h && x1 > x0; ++y1, ++steps) {
      x0 = std::max(x0, runs[y1].x0);
      x1 = std::min(x1, runs[y1].x1);
      if (x1 <= x0 || long(x1 - x0) * (h - y0) <= best.area()) break;
      // Runs [0,10), [2,8), [2,8) give areas 10, 12, then 18: the box [2,8) x [0,3) wins.
      const OpaqueBox band{x0, y0, x1, y1 + 1};
      if (band.area() > best.area()) best = band;
    }
  }
  return best;
}

}  // namespace

bool opaqueBoxMeasured(cairo_surface_t* surface) {
  return surface && cairo_surface_get_user_data(surface, &kOpaqueKey) != nullptr;
}

OpaqueBox opaqueBoxOf(cairo_surface_t* surface) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return {};
  if (const auto* kept = static_cast<const OpaqueBox*>(cairo_surface_get_user_data(surface, &kOpaqueKey)))
    return *kept;
  auto* box = new OpaqueBox(measure(surface));
  // Copied first, since the box is deleted below if cairo cannot attach it; the caller still gets
  // the answer, and the next call measures again.
  const OpaqueBox found = *box;
  if (cairo_surface_set_user_data(surface, &kOpaqueKey, box, [](void* p) { delete static_cast<OpaqueBox*>(p); }) !=
      CAIRO_STATUS_SUCCESS)
    delete box;
  return found;
}

}  // namespace platform
