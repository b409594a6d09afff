// Draws the scene with cairo: SVG pictures through librsvg, rasterised once per scale and kept,
// tints, masks, text fields, images, and the paint layers drawn incrementally.
#pragma once

#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "engine/services/picture_hints.h"
#include "platform/common/damage.h"

namespace platform {

class Renderer final : public eng::PictureHints {
 public:
  // The rasters of pictures it keeps between frames take at most `pictureBudget` bytes.
  static constexpr std::size_t kPictureBudget = 40u * 1024u * 1024u;
  explicit Renderer(const eng::ArtPack& art, std::size_t pictureBudget = kPictureBudget);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the whole stage into `cr` at `scale` device pixels per stage unit, with the stage's
  // top-left corner at the current origin of `cr`. Clears to the stage background first and
  // draws nothing outside the stage. The target's own device scale is taken to be 1.
  void render(cairo_t* cr, const eng::Scene& scene, double scale);
  // The same, drawing only `area` (stage units, widened to whole device pixels): what lies
  // outside it in the target stays as it was.
  void render(cairo_t* cr, const eng::Scene& scene, double scale, const eng::Rect& area);
  // The same, drawing only the boxes of `area`.
  void render(cairo_t* cr, const eng::Scene& scene, double scale, const DamageRegion& area);

  // A window may draw a picture whose scale changes from frame to frame (a tween), or a paint
  // layer at a new scale, from a raster of another scale until the exact one is ready; what it
  // drew so is in unsettled(). Off by default: every frame exact at once (screenshots).
  void allowStandIns(bool allow);
  // The part of the stage (stage units) that the last frame drew from such stand-ins, or whose
  // exact rasters are ready now: the next frame is to draw it again, even when nothing changed.
  eng::Rect unsettled() const;
  // No stand-in was drawn in the last frame and none is waiting for its exact raster.
  bool settled() const;

  // The pictures a frame needs that have no raster yet are made together on this many threads,
  // the frame's own among them; by default most of the cores, a few at most. 1: on the frame's
  // thread alone. The pixels are the same.
  void rasteriseOnThreads(unsigned threads);
  // Pictures, images and groups that lie wholly under the opaque part of a picture drawn above
  // them are left out, which changes no pixel (on unless turned off: for comparing).
  void hideCovered(bool on);

  // The stage at `scale` as a new image surface (the caller destroys it).
  cairo_surface_t* renderToSurface(const eng::Scene& scene, double scale);
  // Only `area` of the stage (stage units), its top-left corner at the image's.
  cairo_surface_t* renderToSurface(const eng::Scene& scene, double scale, const eng::Rect& area);

  // Writes a PNG of the stage (or of `area` of it) at `scale`; false if the file could not be
  // written.
  bool screenshot(const eng::Scene& scene, const std::string& path, double scale);
  bool screenshot(const eng::Scene& scene, const std::string& path, double scale, const eng::Rect& area);

  // Pictures shown soon are rasterised ahead on worker threads, at the scale of the last frame
  // drawn (or of the first, when none was yet), so the frame that shows them finds them made.
  // What is drawn stays the same: a frame that needs a picture not made yet makes it itself.
  void soonShown(std::vector<eng::SoonShown> pictures) override;
  // Sets the workers on the pictures shown soon (a window calls it once a frame is shown) and
  // waits until they are made, or at most `limit`; whether some are still being made.
  bool preparing(std::chrono::steady_clock::duration limit = {});
  // Waits until they are all made and takes them in.
  void finishPreparing();

  // Work done so far, for tests and measurements: SVG rasterisations (also those made ahead),
  // those made ahead, those made twice (a worker and a frame both, one copy thrown away), those made
  // ahead held and not drawn yet, stroke segments drawn by the frames, and stroke segments drawn
  // on other threads into the exact rasters that replace stand-ins (whether a frame takes such a
  // raster at once or later is up to the threads), the pictures, images and groups the last
  // frame left out because opaque pictures hid them, and the rasters of turned pictures at their
  // turn held now.
  struct Stats {
    std::uint64_t picturesRasterised = 0;
    std::uint64_t picturesMadeAhead = 0;
    std::uint64_t picturesMadeTwice = 0;
    std::size_t madeAheadHeld = 0;
    std::uint64_t segmentsDrawn = 0;
    std::uint64_t segmentsDrawnAside = 0;
    std::size_t hiddenInLastFrame = 0;
    std::size_t turnsKept = 0;
  };
  Stats stats() const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace platform
