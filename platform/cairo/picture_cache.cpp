#include "picture_cache.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace platform {

namespace {

constexpr double kSteps = 64;                          // scales are told apart in 1/64 steps
constexpr int kMaxSidePx = 8192;                       // a larger raster is drawn resampled
constexpr std::size_t kBudget = 40u * 1024u * 1024u;   // bytes of rasters kept between frames
constexpr unsigned kThreads = 4;                       // that rasterise the pictures of a frame
constexpr long kStandInReach = 2;                      // a stand-in is at most this much larger

// A scale a little above `scale` (the next step of half an octave), for a picture that grows.
double roundedUp(double scale) { return std::exp2(std::ceil(std::log2(scale) * 2 - 1e-9) / 2); }

}  // namespace

PictureCache::~PictureCache() {
  for (auto& [pic, e] : entries_)
    if (e.handle) g_object_unref(e.handle);
}

PictureCache::Scaled* PictureCache::find(Entry& e, long key) {
  for (Scaled& s : e.scales)
    if (s.key == key) return &s;
  return nullptr;
}

PictureCache::Scaled* PictureCache::largerStandIn(Entry& e, long key) {
  Scaled* best = nullptr;
  for (Scaled& s : e.scales)
    if (s.surface && s.key > key && s.key <= key * kStandInReach && (!best || s.key < best->key)) best = &s;
  return best;
}

void PictureCache::note(Entry& e, long key, std::uint64_t frame) {
  if (e.frame != frame) {
    if (e.frame + 1 == frame) e.before.swap(e.now);
    else e.before.clear();
    e.now.clear();
    e.frame = frame;
  }
  if (std::find(e.now.begin(), e.now.end(), key) == e.now.end()) e.now.push_back(key);
}

const Raster* PictureCache::get(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame) {
  const double scale = axisScale(device);
  if (!(scale > 1e-4) || pic.viewBox.empty()) return nullptr;
  Entry& e = entries_[&pic];
  if (e.broken) return nullptr;
  const long key = std::lround(scale * kSteps);
  note(e, key, frame);
  const bool moving = standIns_ && !e.before.empty() &&
                      std::find(e.before.begin(), e.before.end(), key) == e.before.end();
  if (Scaled* s = find(e, key)) {
    s->lastUsed = frame;
    return s->surface ? &s->raster : nullptr;
  }
  double makeAt = scale;
  long makeKey = key;
  if (moving) {
    // A tween: a larger raster will do for now; else one a little larger than asked for, which
    // serves the next steps of a picture that grows.
    if (Scaled* s = largerStandIn(e, key)) {
      s->lastUsed = frame;
      standInNow_ = standInNow_.united(device.apply(pic.viewBox));
      return &s->raster;
    }
    makeAt = roundedUp(scale);
    makeKey = std::lround(makeAt * kSteps);
    if (Scaled* s = find(e, makeKey)) {
      s->lastUsed = frame;
      if (s->surface) standInNow_ = standInNow_.united(device.apply(pic.viewBox));
      return s->surface ? &s->raster : nullptr;
    }
  }
  if (collecting_) {
    const bool noted = std::any_of(wanted_.begin(), wanted_.end(),
                                   [&](const Wanted& w) { return w.entry == &e && w.key == makeKey; });
    if (!noted) wanted_.push_back({&pic, &e, makeAt, makeKey});
    return nullptr;
  }
  Scaled s;
  s.key = makeKey;
  s.lastUsed = frame;
  const bool ok = rasterise(pic, e, makeAt, s);
  if (ok) ++rasterised_;
  if (!ok && e.broken) return nullptr;
  keep(e, std::move(s));
  const Scaled* made = find(e, makeKey);
  if (made->surface && makeKey != key) standInNow_ = standInNow_.united(device.apply(pic.viewBox));
  return made->surface ? &made->raster : nullptr;
}

void PictureCache::keep(Entry& e, Scaled s) {
  bytes_ += s.bytes;
  e.scales.push_back(std::move(s));
}

void PictureCache::makeCollected() {
  // One job per picture (its handle is used by one thread at a time), all its scales in it.
  std::vector<std::vector<std::size_t>> jobs;
  std::unordered_map<const Entry*, std::size_t> jobOf;
  for (std::size_t i = 0; i < wanted_.size(); ++i) {
    auto [it, fresh] = jobOf.try_emplace(wanted_[i].entry, jobs.size());
    if (fresh) jobs.emplace_back();
    jobs[it->second].push_back(i);
  }
  std::vector<Scaled> made(wanted_.size());
  std::vector<char> ok(wanted_.size(), 0);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t j; (j = next.fetch_add(1)) < jobs.size();)
      for (std::size_t i : jobs[j]) ok[i] = rasterise(*wanted_[i].pic, *wanted_[i].entry, wanted_[i].scale, made[i]);
  };
  const unsigned threads = std::min<unsigned>({kThreads, std::max(1u, std::thread::hardware_concurrency()),
                                               static_cast<unsigned>(jobs.size())});
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < wanted_.size(); ++i) {
    Entry& e = *wanted_[i].entry;
    if (ok[i]) ++rasterised_;
    if (!ok[i] && e.broken) continue;
    made[i].key = wanted_[i].key;
    keep(e, std::move(made[i]));
  }
  wanted_.clear();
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
  SurfacePtr surf = keptSurface(w, h);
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
  out.raster.surface = surf.get();
  out.raster.space = eng::Matrix{scale, 0, 0, scale, double(-x0), double(-y0)};
  out.raster.width = w;
  out.raster.height = h;
  out.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surf.get())) * h;
  out.surface = std::move(surf);
  // A parsed picture holds much memory, and is parsed again in a moment when needed.
  g_object_unref(e.handle);
  e.handle = nullptr;
  return true;
}

void PictureCache::endFrame(std::uint64_t frame) {
  standInArea_ = standInNow_;
  standInNow_ = {};
  if (bytes_ <= kBudget) return;
  struct Victim {
    std::uint64_t lastUsed;
    Entry* entry;
    long key;
  };
  std::vector<Victim> old;
  for (auto& [pic, e] : entries_)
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
