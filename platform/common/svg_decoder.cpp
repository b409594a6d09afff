/*
 * Draws a picture once into an 8-bit alpha surface and reduces it to a grid of painted and
 * unpainted cells, with the bounds of the painted part. The text must pass the self-containment
 * check before librsvg parses it; then the view box fixes the cell size, the grid and the scale of
 * the drawing. Cell (x, y) is bit y * cellsX + x, counted from the view box's top left corner.
 */
#include "svg_decoder.h"

#include "svg_rules.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace platform {

namespace {
constexpr double kMaxSide = 4096;  // units; a larger picture is a mistake in the art
}

bool SvgDecoder::accept(const eng::PictureAsset& pic, std::string& error) {
  return svgIsSelfContained(pic.svg, error);
}

bool SvgDecoder::decode(eng::PictureAsset& pic, std::string& error) {
  // Pictures are self-contained: nothing they refer to is fetched.
  if (!svgIsSelfContained(pic.svg, error)) return false;
  GError* gerr = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(pic.svg.data()),
                                            pic.svg.size(), &gerr);
  if (!h) {
    error = gerr ? gerr->message : "cannot be parsed";
    if (gerr) g_error_free(gerr);
    return false;
  }
  gboolean hasW = FALSE, hasH = FALSE, hasVb = FALSE;
  RsvgLength w, hgt;
  RsvgRectangle vb;
  rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hgt, &hasVb, &vb);
  if (!hasVb || vb.width <= 0 || vb.height <= 0) {
    g_object_unref(h);
    error = "it has no viewBox";
    return false;
  }
  if (vb.width > kMaxSide || vb.height > kMaxSide) {
    g_object_unref(h);
    error = "its viewBox is larger than 4096 units";
    return false;
  }
  pic.viewBox = {vb.x, vb.y, vb.x + vb.width, vb.y + vb.height};
  // Small pictures get finer cells so thin shapes still catch a finger where they are drawn.
  pic.cellSize = std::max(vb.width, vb.height) < 128 ? 0.5 : 1.0;
  // Rounded up so a fractional edge keeps its cell: a 100.3 by 50 view box has 0.5 unit cells, so
  // 200.6 becomes 201 columns.
  pic.cellsX = static_cast<int>(std::ceil(vb.width / pic.cellSize));
  pic.cellsY = static_cast<int>(std::ceil(vb.height / pic.cellSize));
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, pic.cellsX, pic.cellsY);
  cairo_t* cr = cairo_create(surf);
  // The unrounded size, so that one pixel is exactly one cell of cellSize units.
  const RsvgRectangle full{0, 0, vb.width / pic.cellSize, vb.height / pic.cellSize};
  const gboolean ok = rsvg_handle_render_document(h, cr, &full, &gerr);
  cairo_destroy(cr);
  g_object_unref(h);
  if (!ok) {
    cairo_surface_destroy(surf);
    error = gerr ? gerr->message : "cannot be drawn";
    if (gerr) g_error_free(gerr);
    return false;
  }
  cairo_surface_flush(surf);
  const unsigned char* data = cairo_image_surface_get_data(surf);
  // Cairo may pad its rows, so they are stepped by stride and not by cellsX.
  const int stride = cairo_image_surface_get_stride(surf);
  pic.coverage.assign(static_cast<std::size_t>(pic.cellsX) * pic.cellsY, false);
  // Inside out at first: the first painted cell sets all four, and a blank picture leaves x1 below
  // x0.
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (int y = 0; y < pic.cellsY; ++y) {
    for (int x = 0; x < pic.cellsX; ++x) {
      if (data[y * stride + x] < 8) continue;  // faint anti-aliasing does not count
      pic.coverage.set(static_cast<std::size_t>(y) * pic.cellsX + x);
      x0 = std::min(x0, double(x));
      y0 = std::min(y0, double(y));
      x1 = std::max(x1, double(x + 1));
      y1 = std::max(y1, double(y + 1));
    }
  }
  // The pixels belong to the surface, so it goes only after the scan.
  cairo_surface_destroy(surf);
  if (x1 > x0)
    pic.paintedBounds = {vb.x + x0 * pic.cellSize, vb.y + y0 * pic.cellSize, vb.x + x1 * pic.cellSize,
                         vb.y + y1 * pic.cellSize};
  else
    pic.paintedBounds = {};
  return true;
}

}  // namespace platform
