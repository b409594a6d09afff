// A cached raster of vector content (a picture or a stroke layer) and how it is painted back
// through the transform in force: pixel for pixel when the scale matches, resampled otherwise.
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/geometry.h"

namespace platform {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

inline cairo_matrix_t toCairo(const eng::Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline eng::Matrix fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }
inline eng::Matrix currentMatrix(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return fromCairo(m);
}

// A surface for a raster a cache keeps for many frames. Large ones get pages of their own, given
// back to the system the moment the raster is let go: made by the threads that rasterise, and
// dropped later by the one that draws, they would otherwise leave holes in the threads' heaps
// that no other allocation fills.
SurfacePtr keptSurface(int width, int height);
// The same, its pixels clear but not known to cairo to be: for a raster drawn through surfaces of
// its own parts, each of which is cleared first (which touches only that part's pages).
SurfacePtr keptSurfaceUncleared(int width, int height);
// Once a kept surface is drawn: its pages that hold nothing but clear pixels go back to the
// system. They still read as clear; a picture with much empty space around its shape takes only
// the memory of what it shows. Nothing for a surface that has no pages of its own.
void releaseClearPages(cairo_surface_t* kept);
// The same for the pages that lie wholly within bytes `from` to `to` of its pixels, for one of
// several threads that each drew a part of them: it flushes nothing (the part was drawn, and
// flushed, through a surface of its own) and leaves alone the pages it shares with another part.
void releaseClearPages(cairo_surface_t* kept, std::size_t from, std::size_t to);

struct Raster {
  cairo_surface_t* surface = nullptr;  // owned by the cache that made it
  eng::Matrix space;                   // the content's own coordinates -> raster pixels
  int width = 0, height = 0;
};

// Whether a raster is drawn pixel for pixel through `toRaster` (device pixels -> raster
// pixels): its scale and turn are the device's, and it is placed on whole pixels, device pixel
// (x, y) showing raster pixel (x + dx, y + dy) (whole numbers).
bool pixelForPixel(const eng::Matrix& toRaster, double& dx, double& dy);

// A source pattern for `r`, locked to the user space of `cr` (the content's own coordinates).
// When the raster's pixels line up with the device's it is placed on whole pixels, so cached
// art stays as crisp as drawing it directly.
PatternPtr rasterPattern(cairo_t* cr, const Raster& r);

// Paints `r` at `alpha` through the current transform.
void paintRaster(cairo_t* cr, const Raster& r, double alpha);

// Clips `cr` to the area the raster covers.
void clipToRaster(cairo_t* cr, const Raster& r);

// The largest scale of a transform's axes, in device pixels per unit.
double axisScale(const eng::Matrix& m);

inline void setColour(cairo_t* cr, eng::Colour c, double alpha) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        alpha);
}

// What the picture and stroke caches share: one per renderer, never copied, and whether a raster
// shown at a new scale may be drawn from its raster at another scale until the exact raster is
// ready (a window), rather than drawn whole at once (a screenshot).
class RasterCacheBase {
 public:
  RasterCacheBase() = default;
  RasterCacheBase(const RasterCacheBase&) = delete;
  RasterCacheBase& operator=(const RasterCacheBase&) = delete;
  void allowStandIns(bool allow) { standIns_ = allow; }

 protected:
  ~RasterCacheBase() = default;
  bool standIns_ = false;
};

}  // namespace platform
