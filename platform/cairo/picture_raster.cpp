#include "picture_raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kMaxSidePx = 8192;  // a larger raster is drawn resampled

struct Pixels {
  double scale;
  int x0, y0, w, h;
};

Pixels pixelsOf(const eng::Rect& vb, double scale) {
  const double side = std::max(vb.width(), vb.height()) * scale;
  if (side > kMaxSidePx) scale *= kMaxSidePx / side;
  const int x0 = static_cast<int>(std::floor(vb.x0 * scale));
  const int y0 = static_cast<int>(std::floor(vb.y0 * scale));
  return {scale, x0, y0, static_cast<int>(std::ceil(vb.x1 * scale)) - x0,
          static_cast<int>(std::ceil(vb.y1 * scale)) - y0};
}

}  // namespace

std::size_t rasterBytes(const eng::PictureAsset& pic, double scale) {
  const Pixels px = pixelsOf(pic.viewBox, scale);
  if (px.w <= 0 || px.h <= 0) return 0;
  return std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, px.w)) * std::size_t(px.h);
}

Rasterised rasterisePicture(const eng::PictureAsset& pic, double scale, PictureRaster& out) {
  GError* err = nullptr;
  // A parsed picture holds much memory, so it is parsed for each raster and let go at once.
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(pic.svg.data()), pic.svg.size(), &err);
  if (err) g_error_free(err);
  if (!handle) return Rasterised::Unreadable;
  const eng::Rect& vb = pic.viewBox;
  const Pixels px = pixelsOf(vb, scale);
  if (px.w <= 0 || px.h <= 0) {
    g_object_unref(handle);
    return Rasterised::Nothing;
  }
  SurfacePtr surf = keptSurface(px.w, px.h);
  if (cairo_surface_status(surf.get()) != CAIRO_STATUS_SUCCESS) {
    g_object_unref(handle);
    return Rasterised::Nothing;
  }
  cairo_t* cr = cairo_create(surf.get());
  cairo_translate(cr, -px.x0, -px.y0);
  cairo_scale(cr, px.scale, px.scale);
  // The SVG's user coordinates are the picture's own: a viewport of the view box's size and place.
  const RsvgRectangle viewport{vb.x0, vb.y0, vb.width(), vb.height()};
  const gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  if (err) g_error_free(err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) return Rasterised::Nothing;
  releaseClearPages(surf.get());
  cairo_surface_flush(surf.get());
  out.raster.surface = surf.get();
  out.raster.space = eng::Matrix{px.scale, 0, 0, px.scale, double(-px.x0), double(-px.y0)};
  out.raster.width = px.w;
  out.raster.height = px.h;
  out.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surf.get())) * px.h;
  out.surface = std::move(surf);
  return Rasterised::Made;
}

}  // namespace platform
