#include "stage_renderer.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/soon_shown.h"
#include "platform/common/draw_rules.h"
#include "stage_commands.h"

// What the page did with the frame: 0 held it (a picture is not decoded yet), 1 showed it,
// 2 showed it with stand-ins for rasters of scales that are changing.
EM_JS(int, js_paint, (const double* commands, int count),
      { return Module.host.painter.run(HEAPF64, commands >> 3, count, HEAPU8); });
// Where the page drew stand-ins in the last frame: up to `most` device pixel boxes x0 y0 x1 y1
// into `boxes`; returns how many (all of them when there are more: the caller draws the frame
// again whole).
EM_JS(int, js_stand_ins, (double* boxes, int most),
      { return Module.host.painter.copyStandIns(HEAPF64, boxes >> 3, most); });

namespace web {

using platform::drawn;
using platform::hasContent;
using platform::kUnseenAlpha;
using platform::partsDrawn;
using platform::sameLinear;
using platform::sameSegment;

namespace {

constexpr double kEdge = 2;             // device pixels of anti-aliasing around a segment
// A picture's scale that has not changed for this many display frames of the game holds still,
// as does every scale once the same display frame has been drawn this many times (the game is
// paused, or waits): then it is drawn from a raster of its own scale.
constexpr std::uint64_t kHoldFrames = 6;
constexpr int kStillPaints = 4;
constexpr std::uint64_t kMotionForgotten = 120;  // frames after which an unseen clip's motion goes
constexpr std::size_t kTimelinePictures = 64;    // a timeline with more is not decoded ahead
constexpr int kPreparedPerFrame = 2;             // pictures asked to be decoded ahead, a frame
// Frames a picture off show stays decoded on the page: one that blinks, or a stage's that comes
// back at once, is not decoded again; one of a stage left behind is let go.
constexpr std::uint64_t kPictureFramesKept = 90;
// Every so many frames the pictures of the clips hidden now count as on show.
constexpr std::uint64_t kHiddenMarked = 16;
// Opaque pictures looked for in a frame (a screen has a background or two).
constexpr std::size_t kMostCovers = 16;

// Whether the page draws a picture under `m` from its raster pixel for pixel: upright, at the
// raster's own scale (it places the raster on the whole pixel nearest its corner).
bool pixelForPixel(const eng::Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.a == m.d; }

// The device pixels of a picture's raster drawn pixel for pixel under `m`: from the whole pixel
// the page rounds its corner to (as JavaScript's Math.round does), `full` the pixels the raster
// has (a partly painted last column and row included) or only those wholly inside the view box.
eng::Rect rasterPixels(const eng::Rect& vb, const eng::Matrix& m, bool full) {
  const double x = std::floor(m.tx + vb.x0 * m.a + 0.5), y = std::floor(m.ty + vb.y0 * m.d + 0.5);
  const double w = vb.width() * m.a, h = vb.height() * m.d;
  return {x, y, x + (full ? std::ceil(w) : std::floor(w)), y + (full ? std::ceil(h) : std::floor(h))};
}

bool within(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

bool flat(const eng::Matrix& m) { return !(std::abs(m.a * m.d - m.b * m.c) > 1e-12); }

// Whether a picture drawn at `scale` now was drawn at another, `was`, before.
bool newScale(double was, double scale) { return std::abs(was - scale) > 1e-9 * scale; }

double scaleOf(const eng::Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

eng::Rect grownBy(const eng::Rect& r, double by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }

// A cheap fingerprint of a run-time picture, so a new picture at a freed one's address is seen.
std::uint64_t fingerprint(const eng::Image& img) {
  std::uint64_t h = 1469598103934665603ull ^ (std::uint64_t(img.width) << 32 | std::uint32_t(img.height));
  const std::size_t step = std::max<std::size_t>(1, img.rgba.size() / 4096);
  for (std::size_t i = 0; i < img.rgba.size(); i += step) h = (h ^ img.rgba[i]) * 1099511628211ull;
  return h;
}

}  // namespace

StageRenderer::StageRenderer(const eng::ArtPack& art, const TableDecoder& pictures) {
  for (const auto& [path, pic] : art.pictures) {
    const int id = pictures.pageId(path);
    pictureIds_[&pic] = id;
    if (id < 0) continue;
    if (auto fill = platform::flatFillOf(pic.svg)) {
      if (fill->alpha >= 1 && within(pic.viewBox, fill->box)) opaque_.insert(&pic);
      fills_.emplace(&pic, *fill);
      if (static_cast<std::size_t>(id) >= filled_.size()) filled_.resize(id + 1);
      filled_[id] = true;
    } else if (platform::paintsViewBoxOpaque(pic.svg)) {
      opaque_.insert(&pic);
    }
  }
  buf_.reserve(4096);
}

void StageRenderer::putMatrix(const eng::Matrix& m) {
  put(m.a);
  put(m.b);
  put(m.c);
  put(m.d);
  put(m.tx);
  put(m.ty);
}

bool StageRenderer::render(const eng::Scene& scene, double scale, int width, int height,
                           const platform::DamageRegion& area) {
  owed_.add(area);
  if (scene.framesRun() != gameFrame_) {
    gameFrame_ = scene.framesRun();
    paintsOfGameFrame_ = 0;
  }
  ++paintsOfGameFrame_;
  live_ = true;
  preparedNow_ = 0;
  walkArea(scene, scale, width, height, owed_, {0, 0});
  live_ = false;
  const int shown = js_paint(buf_.data(), static_cast<int>(buf_.size()));
  if (shown == 0) return false;  // held: its boxes are drawn with the frame after its pictures
  owed_.clear();
  if (shown == 1) return false;
  // Only where stand-ins were drawn is drawn again.
  constexpr int kMost = 32;
  double boxes[kMost * 4];
  const int n = js_stand_ins(boxes, kMost);
  for (int k = 0; k < n; ++k)
    owed_.add(eng::Rect{boxes[4 * k] / scale, boxes[4 * k + 1] / scale, boxes[4 * k + 2] / scale, boxes[4 * k + 3] / scale});
  if (n == kMost) owed_.add(eng::Rect{0, 0, width / scale, height / scale});
  return true;
}

const std::vector<double>& StageRenderer::walk(const eng::Scene& scene, double scale, int width, int height) {
  return walk(scene, scale, width, height, {0, 0});
}

const std::vector<double>& StageRenderer::walk(const eng::Scene& scene, double scale, int width, int height,
                                               eng::Point origin) {
  walkArea(scene, scale, width, height,
           platform::DamageRegion({origin.x, origin.y, origin.x + width / scale, origin.y + height / scale}), origin);
  return buf_;
}

void StageRenderer::walkArea(const eng::Scene& scene, double scale, int width, int height,
                             const platform::DamageRegion& area, eng::Point origin) {
  ++frame_;
  buf_.clear();
  scale_ = scale;
  width_ = width;
  height_ = height;
  stage_ = eng::Matrix{scale, 0, 0, scale, -origin.x * scale, -origin.y * scale};
  put(cmd::kBeginFrame);
  put(width);
  put(height);
  // Whole device pixels, so no pixel is drawn in part.
  drawing_.clear();
  for (const eng::Rect& box : area.boxes()) {
    const eng::Rect px = stage_.apply(box);
    const eng::Rect whole{std::clamp(std::floor(px.x0), 0.0, double(width)),
                          std::clamp(std::floor(px.y0), 0.0, double(height)),
                          std::clamp(std::ceil(px.x1), 0.0, double(width)),
                          std::clamp(std::ceil(px.y1), 0.0, double(height))};
    if (!whole.empty()) drawing_.push_back(whole);
  }
  put(static_cast<double>(drawing_.size()));
  for (const eng::Rect& b : drawing_) {
    put(b.x0);
    put(b.y0);
    put(b.x1);
    put(b.y1);
  }
  unseen_ = false;
  // A photo draws from the page's rasters at scales of its own, whose edges blend: it leaves
  // nothing out.
  covers_.clear();
  if (const eng::Clip* root = scene.root(); root && live_ && !drawAll_) findCovers(*root, stage_);
  if (const eng::Clip* root = scene.root()) drawClip(*root, stage_, 1);
  if (live_) {
    while (soonAsked_ < soon_.size() && preparedNow_ < kPreparedPerFrame) {
      const Soon& s = soon_[soonAsked_++];
      prepare(s.id, scaleOf(stage_ * s.place));
    }
    forgetPicturesLeft();
    tellOnCanvas();
  }
  forgetUnused();
  put(cmd::kEndFrame);
  used_ = buf_.size();
}

void StageRenderer::drawClip(const eng::Clip& c, const eng::Matrix& parent, double alphaIn) {
  if (c.isMask()) return;
  const double alpha = alphaIn * c.alpha();
  const eng::Matrix local = c.localMatrix();
  // A clip squashed flat (a tween through scale 0) covers nothing.
  if (!c.visible() || alpha <= kUnseenAlpha || flat(local)) {
    // The game may show it again at any moment: what the page has of its pictures stays.
    if (live_ && frame_ % kHiddenMarked == 0) keepHidden(c);
    return;
  }
  const eng::Matrix m = parent * local;
  const bool timeline = live_ && c.symbol() && c.symbol()->frames > 1;
  if (timeline) prepareTimeline(*c.symbol(), m, c.variant());
  drawBody(c, m, alpha);
  if (timeline) keepTimeline(*c.symbol());
}

void StageRenderer::findCovers(const eng::Clip& c, const eng::Matrix& parent) {
  // Only clips drawn as they are, with no group around them: no opacity below one, no tint, no
  // mask; the walk reaches every one of them.
  if (c.isMask() || !c.visible() || c.alpha() < 1 || c.tint() || c.mask()) return;
  const eng::Matrix local = c.localMatrix();
  if (flat(local)) return;
  const eng::Matrix m = parent * local;
  // Only a raster drawn pixel for pixel is opaque to its edge; one drawn scaled blends it.
  if (c.kind() == eng::Clip::Kind::Picture && c.picture() && covers_.size() < kMostCovers && opaque_.count(c.picture()) &&
      pixelForPixel(m) && !willScale(c, m)) {
    const eng::Rect opaque = rasterPixels(c.picture()->viewBox, m, false);
    if (!opaque.empty()) covers_.push_back({&c, opaque, false});
  }
  for (std::size_t i = 0; i < c.numChildren(); ++i) findCovers(*c.childAt(i), m);
}

bool StageRenderer::underCover(const eng::Clip& c, const eng::Rect& box) {
  bool hidden = false;
  for (Cover& cover : covers_) {
    if (cover.clip == &c) cover.passed = true;  // what follows is drawn over it
    else if (!cover.passed && within(box, cover.box)) hidden = true;
  }
  return hidden;
}

void StageRenderer::keepHidden(const eng::Clip& c) {
  if (c.kind() == eng::Clip::Kind::Picture && c.picture()) {
    auto it = pictureIds_.find(c.picture());
    if (it != pictureIds_.end() && it->second >= 0) kept(it->second).shown = frame_;
  }
  for (std::size_t i = 0; i < c.numChildren(); ++i) keepHidden(*c.childAt(i));
}

void StageRenderer::drawBody(const eng::Clip& c, const eng::Matrix& m, double alpha) {
  const eng::Clip* mask = inMask_ ? nullptr : c.mask();
  const std::optional<eng::Colour>& tint = c.tint();
  if (!tint && !mask && !(alpha < 1 && partsDrawn(c) > 1)) {
    drawInner(c, m, alpha);
    return;
  }
  double box[4];
  if (!groupBox(c, box)) return;
  if (unseen_ || !meets({box[0], box[1], box[2], box[3]})) {
    // Nothing of the group reaches a box drawn now: only what the page keeps up to date (paint
    // layers, new run-time pictures) is sent, with no group around it.
    const bool was = unseen_;
    unseen_ = true;
    drawInner(c, m, 1);
    unseen_ = was;
    return;
  }
  put(cmd::kGroupBegin);
  for (double v : box) put(v);
  drawInner(c, m, 1);
  if (mask) {
    // The mask's own visibility, opacity and tint do not matter: only where it has paint.
    put(cmd::kGroupBegin);
    for (double v : box) put(v);
    const eng::Matrix world = stage_ * mask->worldMatrix();
    if (!flat(world)) {
      const bool was = inMask_;
      inMask_ = true;
      drawInner(*mask, world, 1);
      inMask_ = was;
    }
    put(cmd::kGroupMask);
  }
  if (tint) {
    put(cmd::kGroupTint);
    put(*tint);
  }
  put(cmd::kGroupEnd);
  put(alpha);
}

void StageRenderer::drawInner(const eng::Clip& c, const eng::Matrix& m, double alpha) {
  drawContent(c, m, alpha);
  for (std::size_t i = 0; i < c.numChildren(); ++i) drawClip(*c.childAt(i), m, alpha);
}

void StageRenderer::drawContent(const eng::Clip& c, const eng::Matrix& m, double alpha) {
  switch (c.kind()) {
    case eng::Clip::Kind::Picture: {
      if (!c.picture()) break;
      auto it = pictureIds_.find(c.picture());
      if (it == pictureIds_.end() || it->second < 0) break;
      const eng::Rect device = grownBy(m.apply(c.picture()->viewBox), kEdge);
      if (!inMask_ && !covers_.empty() &&
          underCover(c, pixelForPixel(m) && !willScale(c, m) ? rasterPixels(c.picture()->viewBox, m, true) : device)) {
        // Wholly under an opaque picture drawn after it: nothing of it would show, and the page
        // lets go of it as of a picture off show.
        if (live_) kept(it->second).hidden = frame_;
        break;
      }
      if (live_) {
        kept(it->second).shown = frame_;  // on show, even where nothing is drawn now
        onCanvas(it->second);
      }
      if (unseen_ || !meets(device)) break;
      // Upright, a flat picture is a fill; turned, the browser's edges of a filled shape depend on
      // the box drawn, so it is drawn from its raster as any picture.
      if (auto fill = fills_.find(c.picture()); fill != fills_.end() && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        drawFill(fill->second, m, alpha);
        break;
      }
      if (live_) givenToPage(it->second);
      put(scaling(c, m) ? cmd::kPictureMoving : cmd::kPicture);
      put(it->second);
      put(alpha);
      putMatrix(m);
      break;
    }
    case eng::Clip::Kind::Text: {
      const eng::TextStyle& t = c.textStyle();
      if (t.text.empty() || !(t.size > 0) || unseen_) break;
      // Letters may run past the text's box by about their size.
      if (!meets(grownBy(m.apply(eng::Rect{0, 0, t.width, t.height}), kEdge + t.size * scaleOf(m)))) break;
      put(cmd::kText);
      put(static_cast<double>(reinterpret_cast<std::uintptr_t>(t.text.data())));
      put(static_cast<double>(t.text.size()));
      put(t.size);
      put(t.colour);
      put(t.width);
      put(t.align == eng::TextStyle::Align::Center ? 1 : t.align == eng::TextStyle::Align::Right ? 2 : 0);
      put(t.bold ? 1 : 0);
      put(alpha);
      putMatrix(m);
      break;
    }
    case eng::Clip::Kind::Image:
      if (c.image()) drawImage(*c.image(), m, alpha);
      break;
    case eng::Clip::Kind::Strokes:
      drawStrokes(*c.strokes(), m, alpha);
      break;
    default:
      break;
  }
}

void StageRenderer::drawFill(const platform::FlatFill& fill, const eng::Matrix& m, double alpha) {
  put(cmd::kFill);
  put(fill.colour);
  put(fill.alpha * alpha);
  put(m.a * fill.box.x0 + m.tx);
  put(m.d * fill.box.y0 + m.ty);
  put(m.a * fill.box.width());
  put(m.d * fill.box.height());
}

void StageRenderer::drawStrokes(const eng::StrokeLayer& layer, const eng::Matrix& m, double alpha) {
  const auto& segs = layer.segments();
  if (segs.empty()) return;  // an unused state is forgotten at the end of the frame
  auto [it, made] = strokes_.try_emplace(&layer);
  StrokeState& s = it->second;
  if (made) s.key = ++nextKey_;
  s.lastUsed = frame_;
  const bool upToDate = !made && s.clears == layer.clearCount() && segs.size() >= s.drawn &&
                        (s.drawn == 0 || (sameSegment(segs.front(), s.first) && sameSegment(segs[s.drawn - 1], s.last))) &&
                        sameLinear(s.made, m);
  if (!upToDate) {
    // Cleared, another layer, or another scale: start over.
    s.clears = layer.clearCount();
    s.drawn = 0;
    s.made = m;
  }
  if (s.drawn < segs.size() || !upToDate) {
    eng::Rect need;
    for (std::size_t i = s.drawn; i < segs.size(); ++i)
      need = need.united(s.made.apply(eng::StrokeLayer::segmentBounds(segs[i])));
    put(cmd::kStrokeAdd);
    put(s.key);
    put(upToDate ? 0 : 1);
    putMatrix(s.made);
    put(need.x0 - kEdge);
    put(need.y0 - kEdge);
    put(need.x1 + kEdge);
    put(need.y1 + kEdge);
    // The raster never grows past the canvas, with a margin.
    put(-8);
    put(-8);
    put(width_ + 8);
    put(height_ + 8);
    put(static_cast<double>(segs.size() - s.drawn));
    for (std::size_t i = s.drawn; i < segs.size(); ++i) {
      const eng::Segment& g = segs[i];
      put(g.from.x);
      put(g.from.y);
      put(g.to.x);
      put(g.to.y);
      put(g.style.width);
      put(g.style.colour);
    }
    s.drawn = segs.size();
    s.first = segs.front();
    s.last = segs.back();
  }
  // The raster's soft edges grow with it when it is shown larger than it was drawn.
  const eng::Matrix shown = m * s.made.inverted();
  if (unseen_ || !meets(grownBy(m.apply(layer.bounds()), 1 + kEdge * std::max(1.0, scaleOf(shown))))) return;
  put(cmd::kStrokeDraw);
  put(s.key);
  put(alpha);
  putMatrix(shown);
}

void StageRenderer::drawImage(const eng::Image& img, const eng::Matrix& m, double alpha) {
  if (img.width <= 0 || img.height <= 0 || img.rgba.size() < static_cast<std::size_t>(img.width) * img.height * 4)
    return;
  auto [it, made] = images_.try_emplace(&img);
  ImageState& s = it->second;
  const std::uint64_t fp = fingerprint(img);
  bool upload = made || s.fingerprint != fp;
  if (upload) {
    if (!made) {
      put(cmd::kForgetImage);
      put(s.key);
    }
    s.key = ++nextKey_;
    s.fingerprint = fp;
  }
  s.lastUsed = frame_;
  if (!upload && (unseen_ || !meets(grownBy(m.apply(eng::Rect{0, 0, double(img.width), double(img.height)}), kEdge))))
    return;
  put(cmd::kImage);
  put(s.key);
  put(img.width);
  put(img.height);
  put(upload ? static_cast<double>(reinterpret_cast<std::uintptr_t>(img.rgba.data())) : 0);
  put(alpha);
  putMatrix(m);
}

StageRenderer::Timeline& StageRenderer::timeline(const eng::SymbolDef& symbol, const eng::Matrix& m,
                                                 const eng::VariantDef* variant) {
  auto [it, made] = timelines_.try_emplace(&symbol);
  if (!made) return it->second;
  auto& ids = it->second.pictures;
  std::vector<eng::SoonShown> shown;
  for (int frame = 1; frame <= symbol.frames && ids.size() <= kTimelinePictures; ++frame) {
    shown.clear();
    eng::addFramePictures(symbol, frame, m, variant, shown);
    for (const eng::SoonShown& s : shown) {
      auto id = pictureIds_.find(s.picture);
      if (id == pictureIds_.end() || id->second < 0) continue;
      if (std::none_of(ids.begin(), ids.end(), [&](const auto& e) { return e.first == id->second; }))
        ids.emplace_back(id->second, scaleOf(s.place));
    }
  }
  if (ids.size() > kTimelinePictures) ids.clear();
  return it->second;
}

void StageRenderer::prepareTimeline(const eng::SymbolDef& symbol, const eng::Matrix& m, const eng::VariantDef* variant) {
  Timeline& t = timeline(symbol, m, variant);
  while (t.asked < t.pictures.size() && preparedNow_ < kPreparedPerFrame) {
    const auto& [id, scale] = t.pictures[t.asked++];
    prepare(id, scale);
  }
}

void StageRenderer::keepTimeline(const eng::SymbolDef& symbol) {
  // The pictures of its other frames are as good as on show: the page keeps them.
  for (const auto& [id, scale] : timeline(symbol, {}, nullptr).pictures) {
    Kept& k = kept(id);
    if (k.hidden != frame_) k.shown = frame_;
  }
}

void StageRenderer::prepare(int id, double scale) {
  // A fill has nothing to decode (turned, it is decoded when first drawn).
  if (static_cast<std::size_t>(id) < filled_.size() && filled_[id]) return;
  if (static_cast<std::size_t>(id) >= announced_.size()) announced_.resize(id + 1);
  if (announced_[id]) return;  // through another timeline, or named soon before
  announced_[id] = true;
  givenToPage(id);
  if (scale > 0) {
    put(cmd::kPrepareAt);
    put(id);
    put(scale);
  } else {
    put(cmd::kPrepare);
    put(id);
  }
  ++preparedNow_;
}

void StageRenderer::soonShown(std::vector<eng::SoonShown> pictures) {
  for (const Soon& s : soon_) kept(s.id).soon = false;
  soon_.clear();
  soonAsked_ = 0;
  for (const eng::SoonShown& s : pictures) {
    auto it = pictureIds_.find(s.picture);
    if (it == pictureIds_.end() || it->second < 0) continue;
    Kept& k = kept(it->second);
    if (k.soon) continue;
    k.soon = true;
    soon_.push_back({it->second, s.place});
  }
}

StageRenderer::Kept& StageRenderer::kept(int id) {
  if (static_cast<std::size_t>(id) >= kept_.size()) kept_.resize(id + 1);
  return kept_[id];
}

void StageRenderer::givenToPage(int id) {
  Kept& k = kept(id);
  if (k.onPage) return;
  k.onPage = true;
  onPage_.push_back(id);
}

void StageRenderer::onCanvas(int id) {
  Kept& k = kept(id);
  k.onCanvas = frame_;
  if (k.toldOnCanvas) return;
  k.toldOnCanvas = true;
  onCanvas_.push_back(id);
  cameOnCanvas_.push_back(id);
}

void StageRenderer::tellOnCanvas() {
  for (int id : cameOnCanvas_) {
    put(cmd::kOnCanvas);
    put(id);
  }
  cameOnCanvas_.clear();
  for (std::size_t i = 0; i < onCanvas_.size();) {
    Kept& k = kept_[onCanvas_[i]];
    if (k.onCanvas == frame_) {
      ++i;
      continue;
    }
    put(cmd::kOffCanvas);
    put(onCanvas_[i]);
    k.toldOnCanvas = false;
    onCanvas_[i] = onCanvas_.back();
    onCanvas_.pop_back();
  }
}

void StageRenderer::forgetPicturesLeft() {
  for (std::size_t i = 0; i < onPage_.size();) {
    const int id = onPage_[i];
    Kept& k = kept_[id];
    if (k.soon || k.shown + kPictureFramesKept >= frame_) {
      ++i;
      continue;
    }
    put(cmd::kForgetPicture);
    put(id);
    k.onPage = false;
    if (static_cast<std::size_t>(id) < announced_.size()) announced_[id] = false;  // may be asked for again
    onPage_[i] = onPage_.back();
    onPage_.pop_back();
  }
}

bool StageRenderer::scaling(const eng::Clip& c, const eng::Matrix& m) {
  if (!live_) return false;
  const double s = scaleOf(m);
  auto [it, made] = motion_.try_emplace(&c);
  Motion& mo = it->second;
  mo.lastUsed = frame_;
  if (made) {
    mo.scale = s;  // a picture shown for the first time is drawn exactly
    return false;
  }
  if (newScale(mo.scale, s)) {
    mo.scale = s;
    mo.since = gameFrame_;
  }
  return stillScaling(mo.since);
}

bool StageRenderer::willScale(const eng::Clip& c, const eng::Matrix& m) const {
  if (!live_) return false;
  auto it = motion_.find(&c);
  if (it == motion_.end()) return false;
  return stillScaling(newScale(it->second.scale, scaleOf(m)) ? gameFrame_ : it->second.since);
}

bool StageRenderer::stillScaling(std::uint64_t since) const {
  return gameFrame_ - since < kHoldFrames && paintsOfGameFrame_ < kStillPaints;
}

bool StageRenderer::meets(const eng::Rect& device) const {
  for (const eng::Rect& b : drawing_)
    if (b.intersects(device)) return true;
  return false;
}

bool StageRenderer::groupBox(const eng::Clip& c, double box[4]) const {
  const eng::Rect b = stage_.apply(c.bounds());
  if (b.empty()) return false;
  // Anti-aliased edges and text that runs past its box reach a little beyond the bounds.
  const double pad = 2 + 2 * scale_ + (c.kind() == eng::Clip::Kind::Text ? c.textStyle().size * scale_ : 0);
  box[0] = std::max(0.0, std::floor(b.x0 - pad));
  box[1] = std::max(0.0, std::floor(b.y0 - pad));
  box[2] = std::min(double(width_), std::ceil(b.x1 + pad));
  box[3] = std::min(double(height_), std::ceil(b.y1 + pad));
  return box[2] > box[0] && box[3] > box[1];
}

// The page forgets what this frame did not draw: each entry of `drawn` not used now goes, with
// the command that tells the page.
template <class Map>
void StageRenderer::forgetUnused(Map& drawn, double forget) {
  for (auto it = drawn.begin(); it != drawn.end();) {
    if (it->second.lastUsed == frame_) {
      ++it;
      continue;
    }
    put(forget);
    put(it->second.key);
    it = drawn.erase(it);
  }
}

void StageRenderer::forgetUnused() {
  forgetUnused(strokes_, cmd::kForgetStrokes);
  forgetUnused(images_, cmd::kForgetImage);
  if (frame_ % 64 == 0)
    std::erase_if(motion_, [this](const auto& e) { return e.second.lastUsed + kMotionForgotten < frame_; });
}

}  // namespace web
