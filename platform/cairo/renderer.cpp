#include "renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "content.h"
#include "occlusion.h"
#include "opaque_box.h"
#include "platform/common/draw_rules.h"
#include "picture_cache.h"
#include "raster.h"
#include "stroke_cache.h"

namespace platform {

namespace {

constexpr eng::Colour kStageColour = 0xFDE8EF;
// Device pixels a picture or image may paint beyond its box: its raster's edge rounded out and
// resampled.
constexpr double kEdgePx = 2;
// A picture hides what lies under it only when its raster is at least this share of the stage:
// its opaque part is measured once, and small ones seldom hide anything whole.
constexpr double kCoverShare = 1.0 / 32;

}  // namespace

struct Renderer::Impl {
  Impl(const eng::ArtPack& a, std::size_t pictureBudget) : art(a), pictures(pictureBudget) {}

  const eng::ArtPack& art;
  PictureCache pictures;
  StrokeCache strokes;
  std::uint64_t frame = 0;
  eng::Matrix stage;   // stage units -> device pixels, for this frame
  double scale = 1;
  eng::Rect limit;     // the stage in device pixels, with a margin
  eng::Rect stageUnits;  // the stage in stage units
  bool inMask = false; // masks inside a mask's shape are ignored (and cannot loop)
  std::vector<eng::SoonShown> soon;  // the last word of pictures shown soon
  double soonScale = 0;              // the scale they are being made at; 0: not yet
  // What opaque pictures above hide in the frame being drawn, and whether they hide all of it.
  Occlusion hidden;
  bool stageHidden = false;
  bool planHidden = false;  // walking what a hidden group holds: only keeping its rasters
  std::vector<eng::Rect> drawnBoxes;  // device pixels of the stage the frame draws
  eng::Rect drawnBounds;
  bool hiding = true;
  // A frame that finds pictures not made yet walks once only noting them (no pixel drawn), and is
  // drawn when they are made: drawing it with them missing would be drawn over.
  bool missing = false;  // the walk that finds what is hidden met a picture not made yet
  bool noting = false;   // the walk that only notes the pictures it needs

  void prepareSoon();

  // The top-down walk that finds what opaque pictures hide, before the frame is drawn.
  void planHiding(cairo_t* cr, const eng::Clip& root, const DamageRegion& area);
  void planClip(cairo_t* cr, const eng::Clip& c, double alphaIn, bool seeThrough);
  void planInner(cairo_t* cr, const eng::Clip& c, double alpha, bool seeThrough);
  void planContent(cairo_t* cr, const eng::Clip& c, double alpha, bool seeThrough);
  // Whether what paints only within `box` (device pixels) is hidden where the frame draws.
  bool hiddenBox(const eng::Rect& box) const;
  // The device pixels a clip drawn as one group is limited to.
  eng::Rect groupBox(const eng::Clip& c) const;

  // Whether `c` is drawn at all; if it is, its transform is pushed onto `cr` (the caller
  // restores it) and `alpha` is how opaque it is drawn.
  bool enter(cairo_t* cr, const eng::Clip& c, double alphaIn, double& alpha);
  void drawClip(cairo_t* cr, const eng::Clip& c, double alphaIn);
  void drawBody(cairo_t* cr, const eng::Clip& c, double alpha);
  void drawGroup(cairo_t* cr, const eng::Clip& c, double alpha, const eng::Clip* mask,
                 const std::optional<eng::Colour>& tint);
  // Whether it drew: with `mayOnlyNote`, a frame that meets pictures not made yet only notes them.
  bool drawStage(cairo_t* cr, const eng::Scene& scene, const DamageRegion& area, bool mayOnlyNote);
  void maskShape(cairo_t* cr, const eng::Clip& mask);
  void drawInner(cairo_t* cr, const eng::Clip& c, double alpha);
  void drawContent(cairo_t* cr, const eng::Clip& c, double alpha);
  const Raster* strokeRaster(cairo_t* cr, const eng::Clip& c);
  PatternPtr maskPattern(cairo_t* cr, const eng::Clip& mask, double alpha);
};

bool Renderer::Impl::enter(cairo_t* cr, const eng::Clip& c, double alphaIn, double& alpha) {
  if (!c.visible() || c.isMask()) return false;
  alpha = alphaIn * c.alpha();
  if (alpha <= kUnseenAlpha) return false;
  const eng::Matrix local = c.localMatrix();
  // A clip squashed flat (a tween through scale 0) covers nothing; cairo would refuse the matrix.
  if (!(std::abs(local.a * local.d - local.b * local.c) > 1e-12)) return false;
  cairo_save(cr);
  const cairo_matrix_t m = toCairo(local);
  cairo_transform(cr, &m);
  return true;
}

void Renderer::Impl::drawClip(cairo_t* cr, const eng::Clip& c, double alphaIn) {
  double alpha = 1;
  if (!enter(cr, c, alphaIn, alpha)) return;
  drawBody(cr, c, alpha);
  cairo_restore(cr);
}

void Renderer::Impl::drawBody(cairo_t* cr, const eng::Clip& c, double alpha) {
  const eng::Clip* mask = inMask ? nullptr : c.mask();
  const std::optional<eng::Colour>& tint = c.tint();
  const bool group = tint || mask || (alpha < 1 && partsDrawn(c) > 1);
  if (noting) {
    if (group && !inMask && hidden.groupHidden(c)) return;
    if (mask) maskShape(cr, *mask);
    drawInner(cr, c, group ? 1 : alpha);
    return;
  }
  if (!group) {
    drawInner(cr, c, alpha);
    return;
  }
  if (!inMask && hidden.groupHidden(c)) return;
  // A group is only as large as what the clip can paint, not the whole stage.
  cairo_save(cr);
  const eng::Rect box = groupBox(c);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  cairo_restore(cr);  // the path stays where it was built
  cairo_save(cr);
  cairo_clip(cr);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  if (x1 > x0 && y1 > y0) drawGroup(cr, c, alpha, mask, tint);
  cairo_restore(cr);
}

eng::Rect Renderer::Impl::groupBox(const eng::Clip& c) const {
  const eng::Rect b = stage.apply(c.bounds());
  const double pad = 2 + 2 * scale + (c.kind() == eng::Clip::Kind::Text ? c.textStyle().size * scale : 0);
  return {std::floor(b.x0 - pad), std::floor(b.y0 - pad), std::ceil(b.x1 + pad), std::ceil(b.y1 + pad)};
}

void Renderer::Impl::drawGroup(cairo_t* cr, const eng::Clip& c, double alpha, const eng::Clip* mask,
                               const std::optional<eng::Colour>& tint) {
  if (!tint && !mask) {
    cairo_push_group(cr);
    drawInner(cr, c, 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    return;
  }
  if (mask && !tint && c.kind() == eng::Clip::Kind::Strokes && partsDrawn(c) == 1) {
    // A masked paint layer: its raster is the source, no group needed.
    const Raster* r = strokeRaster(cr, c);
    if (!r) return;
    cairo_save(cr);
    clipToRaster(cr, *r);
    PatternPtr m = maskPattern(cr, *mask, alpha);
    PatternPtr src = rasterPattern(cr, *r);
    cairo_set_source(cr, src.get());
    cairo_mask(cr, m.get());
    cairo_restore(cr);
    return;
  }
  cairo_push_group(cr);
  drawInner(cr, c, 1);
  PatternPtr content(cairo_pop_group(cr));
  if (mask) {
    PatternPtr m = maskPattern(cr, *mask, tint ? 1 : alpha);
    if (tint) {
      cairo_push_group(cr);
      cairo_set_source(cr, content.get());
      cairo_mask(cr, m.get());
      content.reset(cairo_pop_group(cr));
    } else {
      cairo_set_source(cr, content.get());
      cairo_mask(cr, m.get());
      return;
    }
  }
  // One solid colour wherever the clip has paint, as opaque as the clip itself.
  setColour(cr, *tint, alpha);
  cairo_mask(cr, content.get());
}

void Renderer::Impl::drawInner(cairo_t* cr, const eng::Clip& c, double alpha) {
  drawContent(cr, c, alpha);
  for (std::size_t i = 0; i < c.numChildren(); ++i) drawClip(cr, *c.childAt(i), alpha);
}

void Renderer::Impl::drawContent(cairo_t* cr, const eng::Clip& c, double alpha) {
  if (!inMask && hidden.contentHidden(c)) return;
  if (noting) {
    if (c.kind() == eng::Clip::Kind::Picture && c.picture()) pictures.get(*c.picture(), currentMatrix(cr), frame);
    return;
  }
  switch (c.kind()) {
    case eng::Clip::Kind::Picture:
      if (c.picture())
        if (const Raster* r = pictures.get(*c.picture(), currentMatrix(cr), frame)) paintRaster(cr, *r, alpha);
      break;
    case eng::Clip::Kind::Text:
      drawText(cr, c.textStyle(), alpha);
      break;
    case eng::Clip::Kind::Image:
      if (c.image()) drawImage(cr, *c.image(), alpha);
      break;
    case eng::Clip::Kind::Strokes:
      if (const Raster* r = strokeRaster(cr, c)) paintRaster(cr, *r, alpha);
      break;
    default:
      break;
  }
}

const Raster* Renderer::Impl::strokeRaster(cairo_t* cr, const eng::Clip& c) {
  return strokes.get(*c.strokes(), currentMatrix(cr), limit, frame);
}

// The shape of `mask`, where it is on the stage, as an alpha-only pattern faded to `alpha`.
// The mask's own visibility, opacity and tint do not matter: only where it has paint.
PatternPtr Renderer::Impl::maskPattern(cairo_t* cr, const eng::Clip& mask, double alpha) {
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  maskShape(cr, mask);
  if (alpha < 1) {
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  return PatternPtr(cairo_pop_group(cr));
}

// The pictures of a mask's shape where the mask is on the stage: drawn into maskPattern()'s
// group, or only noted by the walk that looks for the pictures a frame needs.
void Renderer::Impl::maskShape(cairo_t* cr, const eng::Clip& mask) {
  const eng::Matrix world = stage * mask.worldMatrix();
  if (!(std::abs(world.a * world.d - world.b * world.c) > 1e-12)) return;  // squashed flat: no shape
  cairo_save(cr);
  const cairo_matrix_t m = toCairo(world);
  cairo_set_matrix(cr, &m);
  const bool was = inMask;
  inMask = true;
  drawInner(cr, mask, 1);
  inMask = was;
  cairo_restore(cr);
}

void Renderer::Impl::prepareSoon() {
  std::vector<std::pair<const eng::PictureAsset*, double>> scaled;
  scaled.reserve(soon.size());
  for (const eng::SoonShown& s : soon) scaled.push_back({s.picture, axisScale(stage * s.place)});
  soonScale = scale;
  pictures.prepare(scaled, frame);
}

Renderer::Renderer(const eng::ArtPack& art, std::size_t pictureBudget) : impl_(new Impl(art, pictureBudget)) {}

Renderer::~Renderer() { delete impl_; }

void Renderer::render(cairo_t* cr, const eng::Scene& scene, double scale) {
  render(cr, scene, scale, eng::Rect{0, 0, scene.art().width, scene.art().height});
}

void Renderer::render(cairo_t* cr, const eng::Scene& scene, double scale, const eng::Rect& area) {
  render(cr, scene, scale, DamageRegion(area));
}

void Renderer::render(cairo_t* cr, const eng::Scene& scene, double scale, const DamageRegion& area) {
  Impl& im = *impl_;
  if (!(scale > 0) || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  ++im.frame;
  im.scale = scale;
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  im.stage = currentMatrix(cr);
  cairo_restore(cr);
  const eng::Rect onDevice = im.stage.apply(eng::Rect{0, 0, scene.art().width, scene.art().height});
  im.limit = {onDevice.x0 - 8, onDevice.y0 - 8, onDevice.x1 + 8, onDevice.y1 + 8};
  im.stageUnits = {0, 0, double(scene.art().width), double(scene.art().height)};
  // The rasters large enough to hide what lies under them (see planContent) have their opaque
  // part found by the threads that make them.
  im.pictures.measureOpaqueFrom(im.hiding ? im.stageUnits.width() * im.stageUnits.height() * scale * scale * kCoverShare
                                          : std::numeric_limits<double>::infinity());
  im.pictures.pauseAhead(true);
  im.pictures.takeAhead(im.frame);  // what the workers have made ahead
  // The pictures this frame shows for the first time are made together on several threads,
  // then the frame is drawn again with them.
  im.pictures.collect(true);
  const bool drawn = im.drawStage(cr, scene, area, true);
  im.pictures.collect(false);
  if (im.pictures.collected() || !drawn) {
    if (im.pictures.collected()) im.pictures.makeCollected(im.frame);
    im.drawStage(cr, scene, area, false);
  }
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    std::fprintf(stderr, "renderer: cairo stopped drawing: %s\n", cairo_status_to_string(cairo_status(cr)));
  im.pictures.endFrame(im.frame);
  im.strokes.endFrame(im.frame);
  // At a new scale (or the first), what is shown soon is made again for it, after the frame's own.
  if (!im.soon.empty() && scale != im.soonScale) im.prepareSoon();
  im.pictures.pauseAhead(false);
}

bool Renderer::Impl::drawStage(cairo_t* cr, const eng::Scene& scene, const DamageRegion& area, bool mayOnlyNote) {
  const double w = scene.art().width, h = scene.art().height;
  const eng::Clip* root = scene.root();
  cairo_save(cr);
  const cairo_matrix_t toStage = toCairo(stage);
  cairo_set_matrix(cr, &toStage);
  hidden.clear();
  stageHidden = false;
  missing = false;
  if (root) planHiding(cr, *root, area);
  pictures.drawIn(drawnBoxes);
  // Only noting needs no clip.
  noting = mayOnlyNote && missing;
  if (noting) {
    drawClip(cr, *root, 1);
    noting = false;
    cairo_restore(cr);
    return false;
  }
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  // Only the boxes asked for, each widened to whole device pixels so no pixel is drawn in part.
  cairo_identity_matrix(cr);
  for (const eng::Rect& box : area.boxes()) {
    const eng::Rect px = stage.apply(box);
    cairo_rectangle(cr, std::floor(px.x0), std::floor(px.y0), std::ceil(px.x1) - std::floor(px.x0),
                    std::ceil(px.y1) - std::floor(px.y0));
  }
  cairo_clip(cr);
  cairo_set_matrix(cr, &toStage);
  if (!stageHidden) {
    setColour(cr, kStageColour, 1);
    cairo_paint(cr);
  }
  if (root) drawClip(cr, *root, 1);
  cairo_restore(cr);
  return true;
}

// The clips are met in the reverse of the order they are drawn in, so every opaque box found
// lies above what is met after it. An opaque box counts only where what is drawn there is the
// picture's own pixels: not faded, not inside a group (an opacity group, a tint, a mask) that
// changes them afterwards, and drawn pixel for pixel from its raster. Whatever is met that lies
// wholly inside such a box is not drawn: a picture or image, or a whole group by the box it is
// limited to. Text and paint layers are always drawn. The walk takes the same transforms the
// drawing does, in the same steps, so both see the same pixels. It also finds whether the frame
// needs a picture not made yet.
void Renderer::Impl::planHiding(cairo_t* cr, const eng::Clip& root, const DamageRegion& area) {
  // The device pixels each box drawn takes on the stage, and the box around them all: nothing
  // paints outside it.
  const eng::Rect onStage = stage.apply(stageUnits);
  drawnBoxes.clear();
  drawnBounds = {};
  for (const eng::Rect& b : area.boxes()) {
    const eng::Rect px = stage.apply(b);
    const eng::Rect drawnPx{std::max(std::floor(px.x0), onStage.x0), std::max(std::floor(px.y0), onStage.y0),
                            std::min(std::ceil(px.x1), onStage.x1), std::min(std::ceil(px.y1), onStage.y1)};
    if (drawnPx.empty()) continue;
    drawnBoxes.push_back(drawnPx);
    drawnBounds = drawnBounds.united(drawnPx);
  }
  planClip(cr, root, 1, false);
  if (!hidden.anyCover()) return;
  // The stage's own colour goes under everything: hidden when each box drawn is.
  stageHidden = std::all_of(drawnBoxes.begin(), drawnBoxes.end(), [&](const eng::Rect& b) { return hidden.covered(b); });
  hidden.seal();
}

bool Renderer::Impl::hiddenBox(const eng::Rect& box) const {
  const eng::Rect drawn{std::max(box.x0, drawnBounds.x0), std::max(box.y0, drawnBounds.y0),
                        std::min(box.x1, drawnBounds.x1), std::min(box.y1, drawnBounds.y1)};
  return hidden.covered(drawn);
}

void Renderer::Impl::planClip(cairo_t* cr, const eng::Clip& c, double alphaIn, bool seeThrough) {
  double alpha = 1;
  if (!enter(cr, c, alphaIn, alpha)) return;
  if (!c.tint() && !c.mask() && !(alpha < 1 && partsDrawn(c) > 1)) {
    planInner(cr, c, alpha, seeThrough);
  } else if (!planHidden && hiddenBox(groupBox(c))) {
    hidden.hideGroup(c);
    planHidden = true;
    planInner(cr, c, 1, true);
    planHidden = false;
  } else {
    planInner(cr, c, 1, true);  // drawn into the group at full opacity, then changed
  }
  cairo_restore(cr);
}

void Renderer::Impl::planInner(cairo_t* cr, const eng::Clip& c, double alpha, bool seeThrough) {
  for (std::size_t i = c.numChildren(); i-- > 0;) planClip(cr, *c.childAt(i), alpha, seeThrough);
  planContent(cr, c, alpha, seeThrough);
}

void Renderer::Impl::planContent(cairo_t* cr, const eng::Clip& c, double alpha, bool seeThrough) {
  const eng::Matrix device = currentMatrix(cr);
  if (c.kind() == eng::Clip::Kind::Image && c.image() && !planHidden) {
    const eng::Image& img = *c.image();
    const eng::Rect b = device.apply(eng::Rect{0, 0, double(img.width), double(img.height)});
    const double pad = kEdgePx + axisScale(device);  // an image drawn larger blurs past its edge
    if (hiddenBox({b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad})) hidden.hideContent(c);
    return;
  }
  if (c.kind() != eng::Clip::Kind::Picture || !c.picture()) return;
  const eng::PictureAsset& pic = *c.picture();
  // Kept as on the screen even when hidden: it shows again when what hides it goes.
  bool made = false;
  const Raster* r = pictures.kept(pic, device, frame, made);
  if (planHidden) return;
  const eng::Rect b = device.apply(pic.viewBox);
  const bool huge = std::max(b.width(), b.height()) > 4096;  // its raster may be drawn enlarged
  if (!huge && hiddenBox({b.x0 - kEdgePx, b.y0 - kEdgePx, b.x1 + kEdgePx, b.y1 + kEdgePx})) {
    hidden.hideContent(c);
    return;
  }
  missing = missing || !made;
  if (!hiding || seeThrough || alpha < 1 || !r) return;
  const double stagePx = stageUnits.width() * stageUnits.height() * scale * scale;
  double dx = 0, dy = 0;
  if (double(r->width) * r->height < stagePx * kCoverShare ||
      !pixelForPixel(r->space * device.inverted(), dx, dy))
    return;
  const OpaqueBox o = opaqueBoxOf(r->surface);
  // Pixels the stage's edge cuts through are painted only in part, by whatever covers them.
  const eng::Rect edge = stage.apply(stageUnits);
  hidden.addCover({std::max(o.x0 - dx, std::ceil(edge.x0)), std::max(o.y0 - dy, std::ceil(edge.y0)),
                   std::min(o.x1 - dx, std::floor(edge.x1)), std::min(o.y1 - dy, std::floor(edge.y1))});
}

cairo_surface_t* Renderer::renderToSurface(const eng::Scene& scene, double scale) {
  return renderToSurface(scene, scale, eng::Rect{0, 0, scene.art().width, scene.art().height});
}

cairo_surface_t* Renderer::renderToSurface(const eng::Scene& scene, double scale, const eng::Rect& area) {
  const int w = static_cast<int>(std::ceil(area.width() * scale - 1e-6));
  const int h = static_cast<int>(std::ceil(area.height() * scale - 1e-6));
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
  cairo_t* cr = cairo_create(surf);
  cairo_translate(cr, -area.x0 * scale, -area.y0 * scale);
  render(cr, scene, scale, area);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  return surf;
}

bool Renderer::screenshot(const eng::Scene& scene, const std::string& path, double scale) {
  return screenshot(scene, path, scale, eng::Rect{0, 0, scene.art().width, scene.art().height});
}

bool Renderer::screenshot(const eng::Scene& scene, const std::string& path, double scale, const eng::Rect& area) {
  SurfacePtr surf(renderToSurface(scene, scale, area));
  return cairo_surface_write_to_png(surf.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Renderer::hideCovered(bool on) { impl_->hiding = on; }

void Renderer::allowStandIns(bool allow) {
  impl_->pictures.allowStandIns(allow);
  impl_->strokes.allowStandIns(allow);
}

void Renderer::rasteriseOnThreads(unsigned threads) { impl_->pictures.rasteriseOn(threads); }

eng::Rect Renderer::unsettled() const {
  const eng::Rect px = impl_->pictures.standInArea().united(impl_->strokes.unsettled());
  if (px.empty()) return {};
  const eng::Rect r = impl_->stage.inverted().apply(px);
  return {r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1};
}

bool Renderer::settled() const {
  return impl_->pictures.standInArea().empty() && !impl_->pictures.waitingForTurns() && !impl_->strokes.redrawing();
}

void Renderer::soonShown(std::vector<eng::SoonShown> pictures) {
  impl_->soon = std::move(pictures);
  if (impl_->frame > 0) impl_->prepareSoon();  // else at the first frame's scale
}

bool Renderer::preparing(std::chrono::steady_clock::duration limit) { return !impl_->pictures.waitAhead(limit); }

void Renderer::finishPreparing() {
  impl_->pictures.waitAhead(std::chrono::hours(1));
  impl_->pictures.takeAhead(impl_->frame + 1);  // as the next frame would
}

Renderer::Stats Renderer::stats() const {
  const PictureCache& p = impl_->pictures;
  return {p.rasterised(), p.madeAhead(), p.madeTwice(), p.heldAhead(), impl_->strokes.segmentsDrawn(),
          impl_->strokes.segmentsDrawnAside(), impl_->hidden.hiddenCount(), p.turnsKept()};
}

}  // namespace platform
