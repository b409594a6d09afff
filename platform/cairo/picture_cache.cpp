#include "picture_cache.h"

#include <algorithm>
#include <cmath>

#include "frame_rasters.h"

namespace platform {

namespace {

// A raster is named by its scale, rounded to so fine a step that it is drawn as it was made, and
// it is made at the rounded scale: its pixels do not depend on which of the scales that round
// alike asked for it first (a frame, a worker ahead of it, a tween passing through).
constexpr double kSteps = 1 << 30;
constexpr double kLargestScale = 1 << 20;  // beyond that a raster is at its largest side anyway
long keyOf(double scale) { return std::lround(std::min(scale, kLargestScale) * kSteps); }
double scaleOf(long key) { return key / kSteps; }
constexpr std::size_t kAheadBudget = 24u * 1024u * 1024u; // of those, made ahead and not drawn yet
constexpr std::uint64_t kUnnamedLife = 90;  // frames a raster made ahead and named no more is kept
constexpr long kStandInReach = 2;      // a stand-in is at most this much larger
constexpr std::uint64_t kHiddenKept = 300;  // frames a picture hidden under others keeps its raster
constexpr double kEdgePx = 2;  // device pixels a raster may paint beyond its box: its edge rounded out

// A scale a little above `scale` (the next step of half an octave), for a picture that grows.
double roundedUp(double scale) { return std::exp2(std::ceil(std::log2(scale) * 2 - 1e-9) / 2); }

}  // namespace

PictureCache::PictureCache(std::size_t budget) : budget_(budget), threads_(frameThreads()) {}

PictureCache::Scaled* PictureCache::find(Entry& e, long key, const Turn& turn) {
  for (Scaled& s : e.scales)
    if (s.key == key && s.turn == turn) return &s;
  return nullptr;
}

PictureCache::Scaled* PictureCache::largerStandIn(Entry& e, long key) {
  Scaled* best = nullptr;
  for (Scaled& s : e.scales)
    if (s.surface && s.turn.upright() && s.key > key && s.key <= key * kStandInReach && (!best || s.key < best->key))
      best = &s;
  return best;
}

void PictureCache::note(Entry& e, long key, const Turn& turn, std::uint64_t frame) {
  if (e.frame != frame) {
    if (e.frame + 1 == frame) {
      e.before.swap(e.now);
      e.turnsBefore.swap(e.turnsNow);
    } else {
      e.before.clear();
      e.turnsBefore.clear();
    }
    e.now.clear();
    e.turnsNow.clear();
    e.frame = frame;
  }
  if (std::find(e.now.begin(), e.now.end(), key) == e.now.end()) e.now.push_back(key);
  if (!turn.upright() && std::find(e.turnsNow.begin(), e.turnsNow.end(), turn) == e.turnsNow.end())
    e.turnsNow.push_back(turn);
}

bool PictureCache::drawnWhole(const eng::Rect& box) const {
  return std::any_of(drawnBoxes_.begin(), drawnBoxes_.end(), [&](const eng::Rect& b) {
    return b.x0 <= box.x0 - kEdgePx && b.y0 <= box.y0 - kEdgePx && box.x1 + kEdgePx <= b.x1 && box.y1 + kEdgePx <= b.y1;
  });
}

bool PictureCache::drawnInFrameBefore(const Entry& e, std::uint64_t frame) {
  if (e.frame == frame) return !e.before.empty();
  return e.frame + 1 == frame && !e.now.empty();
}

const Raster* PictureCache::get(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame) {
  const double scale = axisScale(device);
  if (!(scale > 1e-4) || pic.viewBox.empty()) return nullptr;
  Entry& e = entries_[&pic];
  if (e.broken) return nullptr;
  const long key = keyOf(scale);
  const Turn turn = Turn::of(device);
  note(e, key, turn, frame);
  const bool moving = standIns_ && !e.before.empty() &&
                      std::find(e.before.begin(), e.before.end(), key) == e.before.end();
  // A raster of another scale or turn than asked for is a stand-in: the part it covers is drawn
  // again; so is all of a turn's raster drawn for the first time where the frame draws only a part
  // of it (the window draws all of it once the workers are done, unless they are done just then).
  auto use = [&](Scaled* s, bool standIn) -> const Raster* {
    if (standIns_ && !s->turn.upright() && s->lastDrawn == 0 && !drawnWhole(device.apply(pic.viewBox))) standIn = true;
    s->lastUsed = s->lastDrawn = frame;
    s->ahead = false;
    if (!s->surface) return nullptr;
    if (standIn) standInNow_ = standInNow_.united(device.apply(pic.viewBox));
    return &s->raster;
  };
  // Turned: its own raster, made at once when the picture is shown for the first time at its scale
  // (instead of its upright raster). Else, in a window, its upright raster resampled while it
  // turns, and once it holds its turn also while a worker makes the raster of that turn.
  Turn makeTurn{};
  if (!turn.upright()) {
    Scaled* t = find(e, key, turn);
    if (t && t->surface) return use(t, false);
    const bool held = std::find(e.turnsBefore.begin(), e.turnsBefore.end(), turn) != e.turnsBefore.end();
    const bool firstShown = !drawnInFrameBefore(e, frame) && !find(e, key);
    // A spot of it for the next frame to draw, which a window may not draw when nothing moves:
    // there it is seen whether the picture holds this turn. (A frame asks for every picture it
    // shows, wherever it draws.)
    auto lookAgain = [&] {
      if (!lookAgainNow_.empty()) return;
      const eng::Rect& vb = pic.viewBox;
      const eng::Point p = device.apply(eng::Point{(vb.x0 + vb.x1) / 2, (vb.y0 + vb.y1) / 2});
      lookAgainNow_ = {std::floor(p.x), std::floor(p.y), std::floor(p.x) + 1, std::floor(p.y) + 1};
    };
    if (t) {
      // Nothing came of it: librsvg cannot draw some pictures at some turns (a layer of their own
      // under a turn it takes for a box of no size). The upright raster serves, resampled.
      t->lastUsed = frame;
    } else if (!standIns_ || firstShown) {
      makeTurn = turn;  // exact at once
    } else if (!held) {
      lookAgain();
    } else if (!(turn == e.noRoom)) {
      // What the window shows of it is right meanwhile (it was drawn so at this very turn): all
      // of it is drawn again once the raster is made, and nothing until then.
      const eng::Rect box = device.apply(pic.viewBox);
      turnsWaitingNow_ = turnsWaitingNow_.united({box.x0 - kEdgePx, box.y0 - kEdgePx, box.x1 + kEdgePx, box.y1 + kEdgePx});
      if (!(e.asked == turn) && !ahead_.holds(&pic, key, turn)) {
        ahead_.add({&pic, scale, key, turn, measuresOpaque(pic, scale)});
        e.asked = turn;
        turnsAsked_ = true;
      }
    }
  }
  long makeKey = key;
  if (makeTurn.upright()) {
    if (Scaled* s = find(e, key)) return use(s, false);
    if (moving) {
      // A tween: a larger raster will do for now; else one a little larger than asked for, which
      // serves the next steps of a picture that grows.
      if (Scaled* s = largerStandIn(e, key)) return use(s, true);
      makeKey = keyOf(roundedUp(scale));
      if (Scaled* s = find(e, makeKey)) return use(s, true);
    }
  }
  const bool standIn = makeKey != key;
  const double makeAt = scaleOf(makeKey);
  // Made ahead and not taken in yet; or waiting for a worker, which it need not wait for now; or
  // being drawn by a worker raised to normal priority, which the frame waits for rather than draw
  // the picture twice. A worker that could not rise may take long: the frame draws the picture
  // itself, and whichever copy comes second is thrown away.
  auto noted = [&](const std::vector<Wanted>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Wanted& w) { return w.entry == &e && w.key == makeKey && w.turn == makeTurn; });
  };
  if (makeTurn.upright() && ahead_.holds(&pic, makeKey)) {
    const bool drawing = ahead_.claim(&pic, makeKey);
    if (drawing && collecting_) {
      if (!noted(awaited_)) awaited_.push_back({&pic, &e, makeAt, makeKey});
      return nullptr;
    }
    takeAhead(frame);
    if (e.broken) return nullptr;
    if (Scaled* s = find(e, makeKey)) return use(s, standIn);
  }
  if (collecting_) {
    if (!noted(wanted_)) {
      if (!making_) making_ = std::make_unique<FrameRasters>(threads_);
      making_->add(pic, makeAt, makeTurn, measuresOpaque(pic, makeAt));
      wanted_.push_back({&pic, &e, makeAt, makeKey, makeTurn});
    }
    return nullptr;
  }
  if (!make(pic, e, makeAt, makeKey, makeTurn, frame)) return nullptr;
  if (!makeTurn.upright()) return get(pic, device, frame);  // drawn from what came of it
  return use(find(e, makeKey, makeTurn), standIn);
}

const Raster* PictureCache::kept(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame,
                                 bool& made) {
  const auto it = entries_.find(&pic);
  made = it != entries_.end() && it->second.broken;  // nothing to make
  if (it == entries_.end() || it->second.broken) return nullptr;
  // What get() draws: a turn's own raster, or (in a window, until that is made) the upright one.
  const long key = keyOf(axisScale(device));
  const Turn turn = Turn::of(device);
  Entry& e = it->second;
  Scaled* s = turn.upright() ? nullptr : find(e, key, turn);
  if (s && !s->surface) {
    s->lastUsed = frame;
    s = find(e, key);  // nothing came of the turn: the upright one is drawn
  } else if (!s && (turn.upright() || standIns_)) {
    s = find(e, key);  // null when first shown: then the turn's raster is made
  }
  made = s != nullptr;
  if (!s) return nullptr;
  if (s->lastDrawn > 0 && frame <= s->lastDrawn + kHiddenKept) s->lastUsed = frame;
  return s->surface ? &s->raster : nullptr;
}

bool PictureCache::make(const eng::PictureAsset& pic, Entry& e, double scale, long key, const Turn& turn,
                        std::uint64_t frame) {
  PictureRaster r;
  const Rasterised result = turn.upright() ? rasterisePicture(pic, scale, r) : rasterisePicture(pic, turn, r);
  if (result == Rasterised::Unreadable) {
    e.broken = true;  // the loader decoded it, so this does not happen with a checked pack
    return false;
  }
  if (result == Rasterised::Made) ++rasterised_;
  Scaled s;
  s.key = key;
  s.turn = turn;
  s.lastUsed = s.lastDrawn = frame;
  s.bytes = r.bytes;
  s.raster = r.raster;
  s.surface = std::move(r.surface);
  keep(e, std::move(s));  // also when there is nothing to draw: it is not tried again
  return true;
}

void PictureCache::keep(Entry& e, Scaled s) {
  bytes_ += s.bytes;
  e.scales.push_back(std::move(s));
}

void PictureCache::drop(Entry& e, long key, const Turn& turn) {
  auto it = std::find_if(e.scales.begin(), e.scales.end(), [&](const Scaled& s) { return s.key == key && s.turn == turn; });
  bytes_ -= it->bytes;
  e.scales.erase(it);
}

void PictureCache::makeCollected(std::uint64_t frame) {
  if (making_) making_->finish();
  for (std::size_t i = 0; i < wanted_.size(); ++i) {
    Entry& e = *wanted_[i].entry;
    PictureRaster r;
    const Rasterised result = making_->take(i, r);
    if (result == Rasterised::Unreadable) e.broken = true;
    if (e.broken) continue;
    if (find(e, wanted_[i].key, wanted_[i].turn)) {  // a worker's copy, taken in meanwhile: the same pixels
      ++madeTwice_;
      continue;
    }
    if (result == Rasterised::Made) ++rasterised_;
    Scaled s;
    s.key = wanted_[i].key;
    s.turn = wanted_[i].turn;
    s.lastUsed = s.lastDrawn = frame;
    s.bytes = r.bytes;
    s.raster = r.raster;
    s.surface = std::move(r.surface);
    keep(e, std::move(s));
  }
  wanted_.clear();
  making_.reset();
  // What the workers were drawing for this frame, done meanwhile as often as not.
  for (const Wanted& w : awaited_) ahead_.awaitDrawn(w.pic, w.key);
  if (!awaited_.empty()) takeAhead(frame);
  awaited_.clear();
}

void PictureCache::prepare(const std::vector<std::pair<const eng::PictureAsset*, double>>& soon,
                           std::uint64_t frame) {
  takeAhead(frame + 1);  // between frames: what the frame before the last drew may make room
  std::set<std::pair<const eng::PictureAsset*, long>> wanted;
  std::vector<RasterAhead::Job> jobs;
  std::size_t bytes = 0;
  for (const auto& [pic, scale] : soon) {
    if (!pic || !(scale > 1e-4) || pic->viewBox.empty()) continue;
    const long key = keyOf(scale);
    if (!wanted.insert({pic, key}).second) continue;
    Entry& e = entries_[pic];
    if (e.broken) continue;
    const Scaled* s = find(e, key);
    if (s && !s->ahead) continue;  // drawn already: no work and no part of the budget
    const std::size_t size = s ? s->bytes : rasterBytes(*pic, scaleOf(key));
    if (bytes + size > kAheadBudget) {
      wanted.erase({pic, key});
      break;
    }
    bytes += size;
    if (!s) jobs.push_back({pic, scaleOf(key), key, Turn{}, measuresOpaque(*pic, scaleOf(key))});
  }
  // What was made ahead for an earlier word and is not named now is kept a little longer (the
  // word may have moved on before the child did), first to go when room is needed.
  for (auto& [pic, e] : entries_)
    for (Scaled& sc : e.scales)
      if (sc.ahead && aheadWanted_.count({pic, sc.key}) && !wanted.count({pic, sc.key})) sc.lastUsed = frame;
  aheadWanted_ = std::move(wanted);
  ahead_.replace(std::move(jobs));
}

void PictureCache::takeAhead(std::uint64_t frame) {
  for (RasterAhead::Made& m : ahead_.take()) {
    Entry& e = entries_[m.job.pic];
    if (m.result == Rasterised::Unreadable) e.broken = true;
    if (m.job.turn == e.asked) e.asked = {};  // done: the picture may come back to that turn later
    if (e.broken || (m.result != Rasterised::Made && m.job.turn.upright())) continue;
    if (find(e, m.job.key, m.job.turn)) {
      ++madeTwice_;
      continue;
    }
    if (m.result == Rasterised::Made) {
      ++rasterised_;
      ++madeAhead_;
    }
    if (!m.job.turn.upright()) {
      // A turn the frame before held: shown now, unless the picture has turned on meanwhile (then
      // the frame lets it go); not tried again when there is no room for it, nor (kept without
      // pixels) when nothing came of it.
      if (!makeRoom(m.raster.bytes, frame > 0 ? frame - 1 : 0)) {
        e.noRoom = m.job.turn;
        continue;
      }
      turnsTaken_ = true;
      Scaled s;
      s.key = m.job.key;
      s.turn = m.job.turn;
      s.lastUsed = frame;
      s.bytes = m.raster.bytes;
      s.raster = m.raster.raster;
      s.surface = std::move(m.raster.surface);
      keep(e, std::move(s));
      continue;
    }
    // Every frame asks for every picture it shows, so what the last frame asked for is on the
    // screen: no room without letting go of that, or of what is wanted, and it is not kept;
    // unless this frame waited for it.
    const bool awaited = std::any_of(awaited_.begin(), awaited_.end(),
                                     [&](const Wanted& w) { return w.pic == m.job.pic && w.key == m.job.key; });
    if (!makeRoom(m.raster.bytes, frame > 0 ? frame - 1 : 0) && !awaited) continue;
    Scaled s;
    s.key = m.job.key;
    s.lastUsed = frame;
    s.ahead = true;
    s.bytes = m.raster.bytes;
    s.raster = m.raster.raster;
    s.surface = std::move(m.raster.surface);
    keep(e, std::move(s));
  }
}

std::size_t PictureCache::heldAhead() const {
  std::size_t n = 0;
  for (const auto& [pic, e] : entries_)
    for (const Scaled& s : e.scales) n += s.ahead;
  return n;
}

std::size_t PictureCache::turnsKept() const {
  std::size_t n = 0;
  for (const auto& [pic, e] : entries_)
    for (const Scaled& s : e.scales) n += !s.turn.upright() && s.surface;
  return n;
}

bool PictureCache::makeRoom(std::size_t bytes, std::uint64_t before) {
  if (bytes_ + bytes <= budget_) return true;
  struct Victim {
    int rank;
    std::uint64_t lastUsed;
    Entry* entry;
    long key;
    Turn turn;
  };
  std::vector<Victim> old;
  for (auto& [pic, e] : entries_)
    for (const Scaled& s : e.scales)
      if (s.lastUsed < before) old.push_back({rank(pic, s), s.lastUsed, &e, s.key, s.turn});
  std::sort(old.begin(), old.end(), [](const Victim& a, const Victim& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.lastUsed < b.lastUsed;
  });
  for (const Victim& v : old) {
    if (bytes_ + bytes <= budget_) break;
    drop(*v.entry, v.key, v.turn);
  }
  return bytes_ + bytes <= budget_;
}

// The order rasters are let go in when room is needed: made ahead and named no more first, then
// the others, oldest first; what the game said it shows soon last: made ahead, or kept from
// before (a background an advert covers for a while), it is about to be drawn.
int PictureCache::rank(const eng::PictureAsset* pic, const Scaled& s) const {
  if (s.turn.upright() && aheadWanted_.count({pic, s.key})) return 2;
  return s.ahead ? 0 : 1;
}

void PictureCache::pauseAhead(bool on) {
  ahead_.pause(on);
  if (on || !turnsAsked_) return;
  turnsAsked_ = false;
  ahead_.begin();
}

eng::Rect PictureCache::standInArea() const {
  const eng::Rect area = standInArea_.united(lookAgain_);
  if (turnsWaiting_.empty()) return area;
  return turnsTaken_ || ahead_.turnsDone() ? area.united(turnsWaiting_) : area;
}

void PictureCache::endFrame(std::uint64_t frame) {
  standInArea_ = standInNow_;
  standInNow_ = {};
  turnsWaiting_ = turnsWaitingNow_;
  turnsWaitingNow_ = {};
  lookAgain_ = lookAgainNow_;
  lookAgainNow_ = {};
  turnsTaken_ = false;
  for (auto& [pic, e] : entries_)
    for (std::size_t i = e.scales.size(); i-- > 0;) {
      const Scaled& sc = e.scales[i];
      // A turn's raster serves only while the picture keeps that turn: it goes once the picture is
      // drawn at its scale at other turns only.
      if (!sc.turn.upright() && sc.lastUsed != frame && e.frame == frame &&
          std::find(e.now.begin(), e.now.end(), sc.key) != e.now.end())
        drop(e, sc.key, sc.turn);
      else if (sc.ahead && sc.lastUsed + kUnnamedLife < frame && !aheadWanted_.count({pic, sc.key}))
        drop(e, sc.key, sc.turn);
    }
  makeRoom(0, frame);
}

}  // namespace platform
