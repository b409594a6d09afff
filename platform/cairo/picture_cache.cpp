#include "picture_cache.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kSteps = 64;                           // scales are told apart in 1/64 steps
constexpr int kMaxSidePx = 8192;                        // a larger raster is drawn resampled
constexpr std::size_t kBudget = 256u * 1024u * 1024u;   // bytes of rasters kept between frames

}  // namespace

PictureCache::~PictureCache() {
  for (auto& [path, e] : entries_)
    if (e.handle) g_object_unref(e.handle);
}

const Raster* PictureCache::get(const eng::PictureAsset& pic, const eng::Matrix& device,
                                std::uint64_t frame) {
  const double scale = axisScale(device);
  if (!(scale > 1e-4) || pic.viewBox.empty()) return nullptr;
  Entry& e = entries_[pic.path];
  if (e.broken) return nullptr;
  const long key = std::lround(scale * kSteps);
  for (Scaled& s : e.scales) {
    if (s.key == key) {
      s.lastUsed = frame;
      return s.surface ? &s.raster : nullptr;
    }
  }
  Scaled s;
  s.key = key;
  s.lastUsed = frame;
  if (!rasterise(pic, e, scale, s) && e.broken) return nullptr;
  bytes_ += s.bytes;
  e.scales.push_back(std::move(s));
  const Scaled& made = e.scales.back();
  return made.surface ? &made.raster : nullptr;
}

bool PictureCache::rasterise(const eng::PictureAsset& pic, Entry& e, double scale, Scaled& out) {
  if (!e.handle) {
    GError* err = nullptr;
    e.handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(pic.svg.data()),
                                         pic.svg.size(), &err);
    if (err) g_error_free(err);
    if (!e.handle) {
      e.broken = true;  // the loader decoded it, so this does not happen with a checked pack
      return false;
    }
  }
  const eng::Rect& vb = pic.viewBox;
  const double side = std::max(vb.width(), vb.height()) * scale;
  if (side > kMaxSidePx) scale *= kMaxSidePx / side;
  const int x0 = static_cast<int>(std::floor(vb.x0 * scale));
  const int y0 = static_cast<int>(std::floor(vb.y0 * scale));
  const int w = static_cast<int>(std::ceil(vb.x1 * scale)) - x0;
  const int h = static_cast<int>(std::ceil(vb.y1 * scale)) - y0;
  if (w <= 0 || h <= 0) return false;
  SurfacePtr surf(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(surf.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_t* cr = cairo_create(surf.get());
  cairo_translate(cr, -x0, -y0);
  cairo_scale(cr, scale, scale);
  // The SVG's user coordinates are the picture's own: a viewport of the view box's size and place.
  const RsvgRectangle viewport{vb.x0, vb.y0, vb.width(), vb.height()};
  GError* err = nullptr;
  const gboolean ok = rsvg_handle_render_document(e.handle, cr, &viewport, &err);
  if (err) g_error_free(err);
  cairo_destroy(cr);
  if (!ok) return false;
  cairo_surface_flush(surf.get());
  ++rasterised_;
  out.raster.surface = surf.get();
  out.raster.space = eng::Matrix{scale, 0, 0, scale, double(-x0), double(-y0)};
  out.raster.width = w;
  out.raster.height = h;
  out.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surf.get())) * h;
  out.surface = std::move(surf);
  return true;
}

void PictureCache::endFrame(std::uint64_t frame) {
  if (bytes_ <= kBudget) return;
  struct Victim {
    std::uint64_t lastUsed;
    Entry* entry;
    long key;
  };
  std::vector<Victim> old;
  for (auto& [path, e] : entries_)
    for (const Scaled& s : e.scales)
      if (s.lastUsed < frame) old.push_back({s.lastUsed, &e, s.key});
  std::sort(old.begin(), old.end(), [](const Victim& a, const Victim& b) { return a.lastUsed < b.lastUsed; });
  for (const Victim& v : old) {
    if (bytes_ <= kBudget) break;
    auto it = std::find_if(v.entry->scales.begin(), v.entry->scales.end(),
                           [&](const Scaled& s) { return s.key == v.key; });
    bytes_ -= it->bytes;
    v.entry->scales.erase(it);
  }
}

}  // namespace platform
