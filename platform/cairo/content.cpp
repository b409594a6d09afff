/*
 * Draws onto a cairo context in its current coordinates: text line by line from the font's own
 * metrics, images through a temporary surface filled with converted pixels. Both functions return
 * early when their input gives nothing to draw. Neither keeps anything between calls, so an image
 * is converted again each time it is drawn.
 */
#include "content.h"

#include <cstdint>
#include <string>

#include "raster.h"

namespace platform {

void drawText(cairo_t* cr, const eng::TextStyle& style, double alpha) {
  // Written as a negation so that a NaN size is turned away too.
  if (style.text.empty() || !(style.size > 0)) return;
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  setColour(cr, style.colour, alpha);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double baseline = fe.ascent;
  std::size_t start = 0;
  // For "a\nb" (size 3) start goes 0, 2, 4; a blank line draws nothing but still moves the
  // baseline down.
  while (start <= style.text.size()) {
    std::size_t end = style.text.find('\n', start);
    if (end == std::string::npos) end = style.text.size();
    const std::string line = style.text.substr(start, end - start);
    if (!line.empty()) {
      cairo_text_extents_t te;
      cairo_text_extents(cr, line.c_str(), &te);
      double x = 0;
      // In a width of 100, a line advancing 40 starts at 30 centred, at 60 right-aligned.
      if (style.align == eng::TextStyle::Align::Center) x = (style.width - te.x_advance) / 2;
      else if (style.align == eng::TextStyle::Align::Right) x = style.width - te.x_advance;
      cairo_move_to(cr, x, baseline);
      cairo_show_text(cr, line.c_str());
    }
    baseline += fe.height;
    start = end + 1;
  }
  // Showing text leaves a current point behind, which would otherwise join the caller's next path.
  cairo_new_path(cr);
}

void drawImage(cairo_t* cr, const eng::Image& img, double alpha) {
  if (img.width <= 0 || img.height <= 0 ||
      img.rgba.size() < static_cast<std::size_t>(img.width) * img.height * 4)
    return;
  SurfacePtr surf(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height));
  if (cairo_surface_status(surf.get()) != CAIRO_STATUS_SUCCESS) return;
  cairo_surface_flush(surf.get());
  unsigned char* data = cairo_image_surface_get_data(surf.get());
  const int stride = cairo_image_surface_get_stride(surf.get());
  // Cairo wants premultiplied alpha in native-endian 32-bit words.
  auto pre = [](unsigned c, unsigned a) { return (c * a + 127) / 255; };
  for (int y = 0; y < img.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const unsigned char* src = img.rgba.data() + static_cast<std::size_t>(y) * img.width * 4;
    for (int x = 0; x < img.width; ++x, src += 4) {
      const unsigned a = src[3];
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      row[x] = (a << 24) | (pre(src[0], a) << 16) | (pre(src[1], a) << 8) | pre(src[2], a);
    }
  }
  cairo_surface_mark_dirty(surf.get());
  cairo_set_source_surface(cr, surf.get(), 0, 0);
  // The filter belongs to the source pattern, so it is set after the source is.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
  else cairo_paint(cr);
}

}  // namespace platform
