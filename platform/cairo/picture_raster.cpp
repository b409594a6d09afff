#include "picture_raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "opaque_box.h"

namespace platform {

namespace {

constexpr int kMaxSidePx = 8192;  // a larger raster is drawn resampled
// A raster whose drawing costs twice this much or more (in the units of cost(): about a pixel of
// plain paint each) is cut into bands that cost at least as much each, of kMinBandRows rows at
// least; at most kMaxBands. Each band draws a little beyond its rows, so that where the picture's
// edge is cut lies outside them.
constexpr double kBandCost = 1.5e6;
constexpr int kMinBandRows = 32;
constexpr int kMaxBands = 8;
constexpr int kBandMargin = 2;

struct Pixels {
  double scale;
  int x0, y0, w, h;
};

// A turn's steps: as fine as the cache's scales, and no larger than its largest scale.
constexpr double kTurnSteps = 1 << 30;
constexpr double kLargestTurn = 1 << 20;
long turnStep(double v) { return std::lround(std::clamp(v, -kLargestTurn, kLargestTurn) * kTurnSteps); }

// The pixels of a turned raster: the box around the turned view box, and the turn it is made
// at (a turn too large for the largest side is made smaller, for drawing resampled).
struct TurnedPixels {
  eng::Matrix linear;
  int x0, y0, w, h;
};

TurnedPixels pixelsOf(const eng::Rect& vb, const Turn& turn) {
  eng::Matrix m = turn.linear();
  eng::Rect box = m.apply(vb);
  const double side = std::max(box.width(), box.height());
  if (side > kMaxSidePx) {
    const double k = kMaxSidePx / side;
    m = eng::Matrix{m.a * k, m.b * k, m.c * k, m.d * k, 0, 0};
    box = m.apply(vb);
  }
  const int x0 = static_cast<int>(std::floor(box.x0)), y0 = static_cast<int>(std::floor(box.y0));
  return {m, x0, y0, static_cast<int>(std::ceil(box.x1)) - x0, static_cast<int>(std::ceil(box.y1)) - y0};
}

Pixels pixelsOf(const eng::Rect& vb, double scale) {
  const double side = std::max(vb.width(), vb.height()) * scale;
  if (side > kMaxSidePx) scale *= kMaxSidePx / side;
  const int x0 = static_cast<int>(std::floor(vb.x0 * scale));
  const int y0 = static_cast<int>(std::floor(vb.y0 * scale));
  return {scale, x0, y0, static_cast<int>(std::ceil(vb.x1 * scale)) - x0,
          static_cast<int>(std::ceil(vb.y1 * scale)) - y0};
}

// Where the value of the root element's viewBox is in `svg`, if it says just `vb`; else npos.
std::pair<std::size_t, std::size_t> viewBoxValue(const std::string& svg, const eng::Rect& vb) {
  constexpr std::pair<std::size_t, std::size_t> none{std::string::npos, std::string::npos};
  const std::size_t root = svg.find("<svg"), end = svg.find('>', root);
  if (root == std::string::npos || end == std::string::npos) return none;
  constexpr std::string_view name = " viewBox=\"";
  const std::size_t at = svg.find(name, root);
  if (at == std::string::npos || at > end) return none;
  const std::size_t from = at + name.size(), to = svg.find('"', from);
  if (to == std::string::npos || to > end) return none;
  const std::string value = svg.substr(from, to - from);
  double v[4];
  const char* p = value.c_str();
  for (double& x : v) {
    while (*p == ' ' || *p == ',') ++p;
    char* next = nullptr;
    x = std::strtod(p, &next);
    if (next == p) return none;
    p = next;
  }
  while (*p == ' ') ++p;
  const bool same = *p == 0 && v[0] == vb.x0 && v[1] == vb.y0 && v[2] == vb.width() && v[3] == vb.height();
  return same ? std::pair{from, to} : none;
}

int count(std::string_view text, std::string_view word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Layers of their own (a group's opacity, a mask, a pattern) are what makes a pixel dear.
double pixelWeight(std::string_view svg) {
  return 1 + count(svg, "opacity=") + 10 * (count(svg, "<mask") + count(svg, "<pattern"));
}

std::size_t bytesOf(int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  return std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) * std::size_t(h);
}

}  // namespace

Turn Turn::of(const eng::Matrix& device) {
  Turn t;
  t.m[1] = turnStep(device.b);
  t.m[2] = turnStep(device.c);
  if (t.m[1] == 0 && t.m[2] == 0) return {};  // along the device's axes
  t.m[0] = turnStep(device.a);
  t.m[3] = turnStep(device.d);
  return t;
}

eng::Matrix Turn::linear() const {
  return {m[0] / kTurnSteps, m[1] / kTurnSteps, m[2] / kTurnSteps, m[3] / kTurnSteps, 0, 0};
}

std::size_t rasterBytes(const eng::PictureAsset& pic, double scale) {
  const Pixels px = pixelsOf(pic.viewBox, scale);
  return bytesOf(px.w, px.h);
}

std::size_t rasterBytes(const eng::PictureAsset& pic, const Turn& turn) {
  const TurnedPixels px = pixelsOf(pic.viewBox, turn);
  return bytesOf(px.w, px.h);
}

RasterInBands::RasterInBands(const eng::PictureAsset& pic, const Turn& turn) : pic_(pic), turned_(true) {
  const TurnedPixels px = pixelsOf(pic.viewBox, turn);
  turn_ = px.linear;
  setPixels(px.x0, px.y0, px.w, px.h);
  // Rows of a turned picture are no part of its view box that a band could draw alone.
  results_.assign(1, Rasterised::Nothing);
}

void RasterInBands::setPixels(int x0, int y0, int w, int h) {
  x0_ = x0;
  y0_ = y0;
  w_ = std::max(w, 0);
  h_ = std::max(h, 0);
  weight_ = pixelWeight(pic_.svg);
}

RasterInBands::RasterInBands(const eng::PictureAsset& pic, double scale) : pic_(pic) {
  const Pixels px = pixelsOf(pic.viewBox, scale);
  scale_ = px.scale;
  setPixels(px.x0, px.y0, px.w, px.h);
  const double cost = double(w_) * h_ * weight_;
  int bands = static_cast<int>(std::clamp(cost / kBandCost, 1.0, double(std::max(1, std::min(kMaxBands, h_ / kMinBandRows)))));
  // A band draws the picture as a picture of its own rows only: of the view box they cover, so
  // that the layers librsvg makes for opacity and masks are the band's size, not the picture's.
  if (bands > 1) std::tie(viewBoxFrom_, viewBoxTo_) = viewBoxValue(pic.svg, pic.viewBox);
  if (viewBoxFrom_ == std::string::npos) bands = 1;
  results_.assign(bands, Rasterised::Nothing);
  // One band makes its surface itself, on its own thread; several share one made now, which each
  // band clears in its rows.
  if (w_ > 0 && h_ > 0 && bands > 1) surface_ = keptSurfaceUncleared(w_, h_);
}

double RasterInBands::cost(int band) const {
  const int rows = h_ * (band + 1) / bands() - h_ * band / bands();
  // Every band parses the whole text and walks every shape.
  return double(w_) * rows * weight_ + 200.0 * double(pic_.svg.size());
}

void RasterInBands::draw(int band) {
  const int top = h_ * band / bands(), bottom = h_ * (band + 1) / bands();
  // The part of the view box the band draws, in the picture's own units.
  eng::Rect vb = pic_.viewBox;
  std::string text;
  if (bands() > 1) {
    vb.y0 = std::max(vb.y0, (y0_ + top - kBandMargin) / scale_);
    vb.y1 = std::min(vb.y1, (y0_ + bottom + kBandMargin) / scale_);
    char value[128];
    std::snprintf(value, sizeof value, "%.17g %.17g %.17g %.17g", vb.x0, vb.y0, vb.width(), vb.height());
    text = pic_.svg.substr(0, viewBoxFrom_) + value + pic_.svg.substr(viewBoxTo_);
  }
  const std::string& svg = bands() > 1 ? text : pic_.svg;
  GError* err = nullptr;
  // A parsed picture holds much memory, so it is parsed for each band and let go at once.
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (err) g_error_free(err);
  if (!handle) {
    results_[band] = Rasterised::Unreadable;
    return;
  }
  results_[band] = Rasterised::Nothing;
  if (bands() == 1 && w_ > 0 && h_ > 0) surface_ = keptSurface(w_, h_);
  if (!surface_ || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    g_object_unref(handle);
    return;
  }
  SurfacePtr rows;
  cairo_surface_t* target = surface_.get();
  if (bands() > 1) {
    // The band's rows of the raster as a surface of their own: no two threads share a cairo object.
    const int stride = cairo_image_surface_get_stride(target);
    rows.reset(cairo_image_surface_create_for_data(cairo_image_surface_get_data(target) + std::size_t(stride) * top,
                                                   CAIRO_FORMAT_ARGB32, w_, bottom - top, stride));
    target = rows.get();
  }
  cairo_t* cr = cairo_create(target);
  if (rows) {
    // Known to be clear, as the whole raster is: cairo draws onto such a surface its own way.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_translate(cr, -x0_, -y0_ - top);
  if (turned_) {
    const cairo_matrix_t m = toCairo(turn_);
    cairo_transform(cr, &m);
  } else {
    cairo_scale(cr, scale_, scale_);
  }
  // The SVG's user coordinates are the picture's own: a viewport of the view box's size and place.
  const RsvgRectangle viewport{vb.x0, vb.y0, vb.width(), vb.height()};
  const gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  if (err) g_error_free(err);
  const bool drawn = ok && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) return;
  if (rows) {
    cairo_surface_flush(rows.get());
    const std::size_t stride = std::size_t(cairo_image_surface_get_stride(rows.get()));
    releaseClearPages(surface_.get(), stride * top, stride * bottom);
  } else {
    releaseClearPages(surface_.get());
  }
  results_[band] = Rasterised::Made;
}

void RasterInBands::measureOpaque() {
  const bool made = std::all_of(results_.begin(), results_.end(), [](Rasterised r) { return r == Rasterised::Made; });
  if (made && surface_) opaqueBoxOf(surface_.get());
}

Rasterised RasterInBands::finish(PictureRaster& out) {
  if (std::find(results_.begin(), results_.end(), Rasterised::Unreadable) != results_.end())
    return Rasterised::Unreadable;
  if (std::find(results_.begin(), results_.end(), Rasterised::Nothing) != results_.end()) return Rasterised::Nothing;
  cairo_surface_t* surf = surface_.get();
  if (bands() > 1) cairo_surface_mark_dirty(surf);  // drawn through the bands' own surfaces
  cairo_surface_flush(surf);
  out.raster.surface = surf;
  out.raster.space = turned_ ? eng::Matrix{turn_.a, turn_.b, turn_.c, turn_.d, double(-x0_), double(-y0_)}
                             : eng::Matrix{scale_, 0, 0, scale_, double(-x0_), double(-y0_)};
  out.raster.width = w_;
  out.raster.height = h_;
  out.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surf)) * h_;
  out.surface = std::move(surface_);
  return Rasterised::Made;
}

namespace {

Rasterised drawAll(RasterInBands& r, PictureRaster& out) {
  for (int band = 0; band < r.bands(); ++band) r.draw(band);
  return r.finish(out);
}

}  // namespace

Rasterised rasterisePicture(const eng::PictureAsset& pic, double scale, PictureRaster& out) {
  RasterInBands r(pic, scale);
  return drawAll(r, out);
}

Rasterised rasterisePicture(const eng::PictureAsset& pic, const Turn& turn, PictureRaster& out) {
  RasterInBands r(pic, turn);
  return drawAll(r, out);
}

}  // namespace platform
