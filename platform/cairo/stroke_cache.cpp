#include "stroke_cache.h"

#include <algorithm>
#include <thread>
#include <cmath>

#include "platform/common/draw_rules.h"

namespace platform {

namespace {

constexpr int kGrain = 64;  // rasters grow in blocks of this many pixels
constexpr double kEdge = 2;  // pixels of anti-aliasing around a segment
// Layers with more segments than this are drawn on another thread at a new scale.
constexpr std::size_t kDrawnAtOnce = 64;
constexpr std::size_t kBudget = 32u * 1024u * 1024u;  // bytes of rasters of layers not drawn now
constexpr std::size_t kBlock = 4096;  // segments in a block handed to the threads

int floorTo(double v) { return static_cast<int>(std::floor(v / kGrain)) * kGrain; }
int ceilTo(double v) { return static_cast<int>(std::ceil(v / kGrain)) * kGrain; }

// Draws segments into `surface` through `space` (layer units -> its pixels), each on its own, so
// the pixels do not depend on which frame or thread drew it. Stops early when told to.
void drawSegments(cairo_surface_t* surface, const eng::Matrix& space, const eng::Segment* from,
                  const eng::Segment* to, const std::atomic<bool>* cancel = nullptr) {
  cairo_t* cr = cairo_create(surface);
  const cairo_matrix_t m = toCairo(space);
  cairo_set_matrix(cr, &m);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const eng::Segment* s = from; s != to; ++s) {
    if (cancel && (s - from) % 16 == 0 && cancel->load(std::memory_order_relaxed)) break;
    if (!(s->style.width > 0)) continue;
    cairo_set_line_width(cr, s->style.width);
    setColour(cr, s->style.colour, 1);
    cairo_move_to(cr, s->from.x, s->from.y);
    cairo_line_to(cr, s->to.x, s->to.y);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
}

}  // namespace

StrokeCache::Redraw::~Redraw() {
  if (job) job->cancel.store(true);  // the thread stops soon and lets go of its share alone
}

StrokeCache::~StrokeCache() = default;

bool StrokeCache::upToDate(const Entry& e, const eng::StrokeLayer& layer) const {
  const auto& segs = layer.segments();
  if (e.clears != layer.clearCount() || segs.size() < e.drawn) return false;
  if (e.drawn == 0) return true;
  return sameSegment(segs.front(), e.first) && sameSegment(segs[e.drawn - 1], e.last);
}

const Raster* StrokeCache::get(const eng::StrokeLayer& layer, const eng::Matrix& device,
                               const eng::Rect& limit, std::uint64_t frame) {
  const auto& segs = layer.segments();
  if (segs.empty()) {
    std::erase_if(entries_, [&](const auto& e) { return e->layer == &layer; });
    return nullptr;
  }
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->layer == &layer && sameLinear(e->made, device);
  });
  if (it == entries_.end()) {
    // The same layer at another scale, exact and brought up to date most lately, if any.
    const Entry* old = nullptr;
    for (const auto& o : entries_)
      if (o->layer == &layer && o->surface && upToDate(*o, layer) &&
          (!old || (!o->redraw && old->redraw) || (!o->redraw == !old->redraw && o->lastUsed > old->lastUsed)))
        old = o.get();
    auto made = std::make_unique<Entry>();
    made->layer = &layer;
    made->made = device;
    made->clears = layer.clearCount();
    if (standIns_ && old && old->drawn > kDrawnAtOnce) standIn(*made, *old, layer, limit);
    entries_.push_back(std::move(made));
    it = entries_.end() - 1;
  }
  Entry& e = **it;
  e.lastUsed = frame;
  e.shownThrough = device;
  if (!upToDate(e, layer)) {
    // Cleared, or another layer now: start over.
    e.redraw.reset();
    e.surface.reset();
    e.raster = {};
    e.drawn = 0;
    e.clears = layer.clearCount();
    e.made = device;
  }
  if (e.redraw) finishRedraw(e);
  if (e.drawn < segs.size()) {
    eng::Rect need;
    for (std::size_t i = e.drawn; i < segs.size(); ++i)
      need = need.united(e.made.apply(eng::StrokeLayer::segmentBounds(segs[i])));
    // A zero-length segment of zero width has empty bounds; it paints nothing anyway.
    if (!need.empty()) need = {need.x0 - kEdge, need.y0 - kEdge, need.x1 + kEdge, need.y1 + kEdge};
    if (cover(e, need, limit)) draw(e, segs, e.drawn);
    e.drawn = segs.size();
    // A window may show the layer at a new scale later: its blocks grow with it, a block at a time.
    if (standIns_ && segs.size() >= kBlock) blocksOf(layer);
    e.first = segs.front();
    e.last = segs.back();
  }
  return e.surface ? &e.raster : nullptr;
}

// Starts `e` as the raster of `old` resampled to e's scale, and the exact raster of the same
// segments on another thread; false (and `e` untouched) if there is no raster to draw into.
bool StrokeCache::standIn(Entry& e, const Entry& old, const eng::StrokeLayer& layer, const eng::Rect& limit) {
  eng::Rect need;
  if (old.drawn == layer.segments().size()) {
    need = e.made.apply(layer.bounds());  // kept by the layer as it grows
  } else {
    for (std::size_t i = 0; i < old.drawn; ++i)
      need = need.united(e.made.apply(eng::StrokeLayer::segmentBounds(layer.segments()[i])));
  }
  if (need.empty()) return false;
  need = {need.x0 - kEdge, need.y0 - kEdge, need.x1 + kEdge, need.y1 + kEdge};
  if (!cover(e, need, limit)) return false;
  cairo_t* cr = cairo_create(e.surface.get());
  const cairo_matrix_t into = toCairo(e.raster.space);
  cairo_set_matrix(cr, &into);
  PatternPtr p(cairo_pattern_create_for_surface(old.surface.get()));
  const cairo_matrix_t from = toCairo(old.raster.space);
  cairo_pattern_set_matrix(p.get(), &from);
  cairo_pattern_set_filter(p.get(), CAIRO_FILTER_BILINEAR);
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
  cairo_destroy(cr);
  e.drawn = old.drawn;
  e.first = old.first;
  e.last = old.last;

  auto r = std::make_unique<Redraw>();
  r->job = std::make_shared<Redraw::Job>();
  r->x0 = e.x0;
  r->y0 = e.y0;
  r->width = e.raster.width;
  r->height = e.raster.height;
  r->upTo = e.drawn;
  std::thread([blocks = segmentBlocks(layer, e.drawn), space = e.raster.space, w = r->width, h = r->height,
               job = r->job] {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) == CAIRO_STATUS_SUCCESS) {
      for (const Block& b : blocks)  // each segment is drawn on its own: blocks change no pixel
        drawSegments(s.get(), space, b->data(), b->data() + b->size(), &job->cancel);
      cairo_surface_flush(s.get());
      if (!job->cancel.load()) job->result = std::move(s);
    }
    job->done.store(true, std::memory_order_release);
  }).detach();
  e.redraw = std::move(r);
  return true;
}

StrokeCache::LayerBlocks& StrokeCache::blocksOf(const eng::StrokeLayer& layer) {
  // Blocks of layers no raster is kept for any more go (their layers may be gone).
  std::erase_if(blocks_, [&](const LayerBlocks& b) {
    return b.layer != &layer && std::none_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->layer == b.layer; });
  });
  const auto& segs = layer.segments();
  auto it = std::find_if(blocks_.begin(), blocks_.end(), [&](const LayerBlocks& b) { return b.layer == &layer; });
  if (it == blocks_.end()) it = blocks_.insert(blocks_.end(), LayerBlocks{&layer, layer.clearCount(), {}, {}});
  LayerBlocks& lb = *it;
  // Cleared since, or a new layer where a destroyed one was: the blocks no longer hold its segments.
  if (lb.clears != layer.clearCount() || segs.empty() || !sameSegment(segs.front(), lb.first) ||
      lb.full.size() * kBlock > segs.size())
    lb = LayerBlocks{&layer, layer.clearCount(), segs.empty() ? eng::Segment{} : segs.front(), {}};
  while ((lb.full.size() + 1) * kBlock <= segs.size()) {
    const auto from = segs.begin() + std::ptrdiff_t(lb.full.size() * kBlock);
    lb.full.push_back(std::make_shared<const std::vector<eng::Segment>>(from, from + std::ptrdiff_t(kBlock)));
  }
  return lb;
}

std::vector<StrokeCache::Block> StrokeCache::segmentBlocks(const eng::StrokeLayer& layer, std::size_t n) {
  const LayerBlocks& lb = blocksOf(layer);
  std::vector<Block> out(lb.full.begin(), lb.full.begin() + std::ptrdiff_t(n / kBlock));
  const auto& segs = layer.segments();
  const auto rest = segs.begin() + std::ptrdiff_t(out.size() * kBlock);
  out.push_back(std::make_shared<const std::vector<eng::Segment>>(rest, segs.begin() + std::ptrdiff_t(n)));
  return out;
}

// Puts the exact raster in place of the stand-in once it is ready, with the segments painted
// since it was begun drawn over it again.
void StrokeCache::finishRedraw(Entry& e) {
  Redraw& r = *e.redraw;
  if (!r.job->done.load(std::memory_order_acquire)) return;
  SurfacePtr exact = std::move(r.job->result);
  if (exact && e.surface) {
    const int dx = r.x0 - e.x0, dy = r.y0 - e.y0;
    cairo_t* cr = cairo_create(e.surface.get());
    cairo_rectangle(cr, dx, dy, r.width, r.height);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, exact.get(), dx, dy);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Later segments in that box were painted over the stand-in; paint them over the exact
    // pixels again, in the same order (outside the box they are exact already).
    const auto& segs = e.layer->segments();
    if (r.upTo < e.drawn) {
      cairo_surface_t* box = cairo_surface_create_for_rectangle(e.surface.get(), dx, dy, r.width, r.height);
      drawSegments(box, eng::Matrix{1, 0, 0, 1, double(-dx), double(-dy)} * e.raster.space, segs.data() + r.upTo,
                   segs.data() + e.drawn);
      cairo_surface_destroy(box);
      segmentsDrawn_ += e.drawn - r.upTo;
    }
    cairo_surface_mark_dirty(e.surface.get());
    segmentsDrawnAside_ += r.upTo;
  }
  e.redraw.reset();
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
  drawSegments(e.surface.get(), e.raster.space, segs.data() + from, segs.data() + segs.size());
  segmentsDrawn_ += segs.size() - from;
}

eng::Rect StrokeCache::devicePlace(const Entry& e) const {
  if (!e.surface) return {};
  // Raster pixels -> layer units -> device pixels as last shown.
  const eng::Matrix toDevice = e.shownThrough * e.raster.space.inverted();
  return toDevice.apply(eng::Rect{0, 0, double(e.raster.width), double(e.raster.height)});
}

std::size_t StrokeCache::bytes(const Entry& e) const {
  return e.surface ? static_cast<std::size_t>(cairo_image_surface_get_stride(e.surface.get())) * e.raster.height : 0;
}

void StrokeCache::endFrame(std::uint64_t frame) {
  // A stand-in not shown is not worth finishing.
  std::erase_if(entries_, [&](const auto& e) { return e->lastUsed != frame && e->redraw; });
  std::size_t idle = 0;
  for (const auto& e : entries_)
    if (e->lastUsed != frame) idle += bytes(*e);
  if (idle > kBudget) {
    std::vector<Entry*> old;
    for (const auto& e : entries_)
      if (e->lastUsed != frame) old.push_back(e.get());
    std::sort(old.begin(), old.end(), [](const Entry* a, const Entry* b) { return a->lastUsed < b->lastUsed; });
    std::vector<const Entry*> gone;
    for (const Entry* e : old) {
      if (idle <= kBudget) break;
      idle -= bytes(*e);
      gone.push_back(e);
    }
    std::erase_if(entries_, [&](const auto& e) { return std::find(gone.begin(), gone.end(), e.get()) != gone.end(); });
  }
}

bool StrokeCache::redrawing() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->redraw != nullptr; });
}

eng::Rect StrokeCache::unsettled() const {
  eng::Rect r;
  for (const auto& e : entries_)
    if (e->redraw && e->redraw->job->done.load(std::memory_order_acquire))
      r = r.united(devicePlace(*e));
  return r;
}

}  // namespace platform
