#include "raster.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

bool nearly(double v, double target) { return std::abs(v - target) < 1e-6; }

// Below this a raster lives in the heap: small blocks fill each other's holes.
constexpr std::size_t kOwnPagesFrom = 64 * 1024;

struct Pages {
  void* data;
  std::size_t bytes;
};
const cairo_user_data_key_t kPagesKey{};

void givePagesBack(void* p) {
  auto* pages = static_cast<Pages*>(p);
  munmap(pages->data, pages->bytes);
  delete pages;
}

}  // namespace

namespace {

SurfacePtr keptPages(int width, int height, bool clear) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const std::size_t bytes = stride > 0 && height > 0 ? std::size_t(stride) * std::size_t(height) : 0;
  if (bytes < kOwnPagesFrom) return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  SurfacePtr s(cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, width,
                                                   height, stride));
  auto* pages = new Pages{data, bytes};
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s.get(), &kPagesKey, pages, givePagesBack) != CAIRO_STATUS_SUCCESS) {
    givePagesBack(pages);  // an error surface does not keep the data; nothing refers to the pages
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  }
  if (!clear) return s;
  // Cairo draws onto a surface it knows to be clear differently (the first shape replaces rather
  // than blends, a rounding apart): cleared once, the raster's pixels are those of one from
  // cairo_image_surface_create.
  cairo_t* cr = cairo_create(s.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

}  // namespace

SurfacePtr keptSurface(int width, int height) { return keptPages(width, height, true); }

SurfacePtr keptSurfaceUncleared(int width, int height) { return keptPages(width, height, false); }

void releaseClearPages(cairo_surface_t* kept) {
  if (!cairo_surface_get_user_data(kept, &kPagesKey)) return;
  cairo_surface_flush(kept);
  releaseClearPages(kept, 0, std::size_t(-1));
}

void releaseClearPages(cairo_surface_t* kept, std::size_t from, std::size_t to) {
  const auto* pages = static_cast<const Pages*>(cairo_surface_get_user_data(kept, &kPagesKey));
  if (!pages) return;
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* base = static_cast<unsigned char*>(pages->data);
  auto clear = [&](std::size_t at) {
    const auto* words = reinterpret_cast<const std::uint64_t*>(base + at);
    return std::all_of(words, words + page / sizeof(std::uint64_t), [](std::uint64_t w) { return w == 0; });
  };
  // Runs of whole clear pages within the range, each given back with one call.
  const std::size_t end = std::min(to, pages->bytes);
  std::size_t at = (from + page - 1) / page * page, run = at;
  for (; at + page <= end; at += page) {
    if (clear(at)) continue;
    if (at > run) madvise(base + run, at - run, MADV_DONTNEED);
    run = at + page;
  }
  if (at > run) madvise(base + run, at - run, MADV_DONTNEED);
}

double axisScale(const eng::Matrix& m) {
  return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool pixelForPixel(const eng::Matrix& toRaster, double& dx, double& dy) {
  if (!(nearly(toRaster.a, 1) && nearly(toRaster.b, 0) && nearly(toRaster.c, 0) && nearly(toRaster.d, 1)))
    return false;
  dx = std::round(toRaster.tx);
  dy = std::round(toRaster.ty);
  return true;
}

PatternPtr rasterPattern(cairo_t* cr, const Raster& r) {
  const eng::Matrix device = currentMatrix(cr);
  PatternPtr p(cairo_pattern_create_for_surface(r.surface));
  // device -> raster pixels; its linear part is the identity when the raster was made for this
  // very scale and rotation.
  const eng::Matrix toRaster = r.space * device.inverted();
  eng::Matrix user = r.space;
  double dx = 0, dy = 0;
  if (pixelForPixel(toRaster, dx, dy)) {
    const eng::Matrix snapped{1, 0, 0, 1, dx, dy};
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
