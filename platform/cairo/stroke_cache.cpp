#include "stroke_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/common/draw_rules.h"

namespace platform {

namespace {

constexpr int kGrain = 64;  // rasters grow in blocks of this many pixels
constexpr double kEdge = 2;  // pixels of anti-aliasing around a segment

int floorTo(double v) { return static_cast<int>(std::floor(v / kGrain)) * kGrain; }
int ceilTo(double v) { return static_cast<int>(std::ceil(v / kGrain)) * kGrain; }

}  // namespace

bool StrokeCache::upToDate(const Entry& e, const eng::StrokeLayer& layer) const {
  const auto& segs = layer.segments();
  if (e.clears != layer.clearCount() || segs.size() < e.drawn) return false;
  if (e.drawn == 0) return true;
  return sameSegment(segs.front(), e.first) && sameSegment(segs[e.drawn - 1], e.last);
}

const Raster* StrokeCache::get(const eng::StrokeLayer& layer, const eng::Matrix& device,
                               const eng::Rect& limit, std::uint64_t frame) {
  const auto& segs = layer.segments();
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.layer == &layer && sameLinear(e.made, device);
  });
  if (segs.empty()) {
    if (it != entries_.end()) entries_.erase(it);
    return nullptr;
  }
  if (it == entries_.end()) {
    entries_.push_back(Entry{});
    it = entries_.end() - 1;
    it->layer = &layer;
    it->made = device;
  }
  Entry& e = *it;
  e.lastUsed = frame;
  if (!upToDate(e, layer)) {
    // Cleared, or another layer now: start over.
    e.surface.reset();
    e.raster = {};
    e.drawn = 0;
    e.clears = layer.clearCount();
    e.made = device;
  }
  if (e.drawn < segs.size()) {
    eng::Rect need;
    for (std::size_t i = e.drawn; i < segs.size(); ++i)
      need = need.united(e.made.apply(eng::StrokeLayer::segmentBounds(segs[i])));
    // A zero-length segment of zero width has empty bounds; it paints nothing anyway.
    if (!need.empty()) need = {need.x0 - kEdge, need.y0 - kEdge, need.x1 + kEdge, need.y1 + kEdge};
    if (cover(e, need, limit)) draw(e, segs, e.drawn);
    e.drawn = segs.size();
    e.first = segs.front();
    e.last = segs.back();
  }
  return e.surface ? &e.raster : nullptr;
}

// Makes the raster hold `need` (within `limit`), keeping what it has drawn; false if there is no
// raster to draw into.
bool StrokeCache::cover(Entry& e, const eng::Rect& need, const eng::Rect& limit) {
  const int lx0 = static_cast<int>(std::floor(limit.x0)), ly0 = static_cast<int>(std::floor(limit.y0));
  const int lx1 = static_cast<int>(std::ceil(limit.x1)), ly1 = static_cast<int>(std::ceil(limit.y1));
  int x0 = std::max(floorTo(need.x0), lx0), y0 = std::max(floorTo(need.y0), ly0);
  int x1 = std::min(ceilTo(need.x1), lx1), y1 = std::min(ceilTo(need.y1), ly1);
  if (e.surface) {
    if (x1 <= x0 || y1 <= y0) return true;  // all outside the limit: nothing new to keep
    x0 = std::min(x0, e.x0);
    y0 = std::min(y0, e.y0);
    x1 = std::max(x1, e.x0 + e.raster.width);
    y1 = std::max(y1, e.y0 + e.raster.height);
    if (x0 == e.x0 && y0 == e.y0 && x1 == e.x0 + e.raster.width && y1 == e.y0 + e.raster.height)
      return true;
  } else if (x1 <= x0 || y1 <= y0) {
    return false;
  }
  SurfacePtr grown(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
  if (cairo_surface_status(grown.get()) != CAIRO_STATUS_SUCCESS) return e.surface != nullptr;
  if (e.surface) {
    // Whole-pixel offsets: the old pixels are copied exactly.
    cairo_t* cr = cairo_create(grown.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, e.surface.get(), e.x0 - x0, e.y0 - y0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  e.surface = std::move(grown);
  e.x0 = x0;
  e.y0 = y0;
  e.raster.surface = e.surface.get();
  e.raster.width = x1 - x0;
  e.raster.height = y1 - y0;
  e.raster.space = eng::Matrix{1, 0, 0, 1, double(-x0), double(-y0)} * e.made;
  return true;
}

void StrokeCache::draw(Entry& e, const std::vector<eng::Segment>& segs, std::size_t from) {
  cairo_t* cr = cairo_create(e.surface.get());
  const cairo_matrix_t m = toCairo(e.raster.space);
  cairo_set_matrix(cr, &m);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each segment on its own, so that the pixels do not depend on which frame drew it.
  for (std::size_t i = from; i < segs.size(); ++i) {
    const eng::Segment& s = segs[i];
    if (!(s.style.width > 0)) continue;
    cairo_set_line_width(cr, s.style.width);
    setColour(cr, s.style.colour, 1);
    cairo_move_to(cr, s.from.x, s.from.y);
    cairo_line_to(cr, s.to.x, s.to.y);
    cairo_stroke(cr);
  }
  segmentsDrawn_ += segs.size() - from;
  cairo_destroy(cr);
}

void StrokeCache::endFrame(std::uint64_t frame) {
  std::erase_if(entries_, [&](const Entry& e) { return e.lastUsed != frame; });
}

}  // namespace platform
