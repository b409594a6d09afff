// The paint layers, each kept as an offscreen raster into which only the segments added since
// the last frame are drawn, so a frame costs one paint however long the player has painted.
// A raster outlives a frame in which its layer is hidden; at a new scale a window may draw the
// raster of the old scale, resampled, while the exact one is drawn on another thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/stroke_layer.h"
#include "raster.h"

namespace platform {

class StrokeCache : public RasterCacheBase {
 public:
  ~StrokeCache();

  // The raster of `layer` drawn through `device` (the layer's coordinates -> device pixels),
  // brought up to date; null when the layer has no segments. Only the part inside `limit`
  // (device pixels) is kept.
  const Raster* get(const eng::StrokeLayer& layer, const eng::Matrix& device, const eng::Rect& limit,
                    std::uint64_t frame);
  // Lets go of the rasters of layers not drawn for a while, beyond a budget: their clips may
  // be gone, or hidden only for now.
  void endFrame(std::uint64_t frame);
  // Device pixels (where the last frame drew them) that show a stand-in whose exact raster is
  // ready now: the next frame is to draw them again.
  eng::Rect unsettled() const;
  // Whether an exact raster is still being drawn (or waits to be taken) for a stand-in.
  bool redrawing() const;

  // Segments drawn by the frames themselves, and those drawn aside into exact rasters on
  // other threads (counted once such a raster is taken, whichever frame that is).
  std::uint64_t segmentsDrawn() const { return segmentsDrawn_; }
  std::uint64_t segmentsDrawnAside() const { return segmentsDrawnAside_; }

 private:
  // An exact raster being drawn on another thread, for the segments up to `upTo`.
  struct Redraw {
    // What the thread shares with the cache; whichever lets go last frees it.
    struct Job {
      std::atomic<bool> cancel{false}, done{false};
      SurfacePtr result;  // the thread's until done
    };
    ~Redraw();
    std::shared_ptr<Job> job;
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::size_t upTo = 0;
  };
  struct Entry {
    const eng::StrokeLayer* layer = nullptr;
    eng::Matrix made;  // the transform the raster was made for
    std::uint64_t clears = 0;
    std::size_t drawn = 0;
    eng::Segment first, last;  // to tell a new layer at the address of a destroyed one
    SurfacePtr surface;
    int x0 = 0, y0 = 0;  // the raster's top-left corner in device pixels of `made`
    Raster raster;
    std::uint64_t lastUsed = 0;
    eng::Matrix shownThrough;        // the transform it was last drawn through
    std::unique_ptr<Redraw> redraw;  // while the raster is a stand-in
  };

  bool upToDate(const Entry& e, const eng::StrokeLayer& layer) const;
  bool cover(Entry& e, const eng::Rect& need, const eng::Rect& limit);
  void draw(Entry& e, const std::vector<eng::Segment>& segs, std::size_t from);
  bool standIn(Entry& e, const Entry& old, const eng::StrokeLayer& layer, const eng::Rect& limit);
  void finishRedraw(Entry& e);
  // Blocks of a layer's segments that threads may read while the layer grows: a full block never
  // changes, so a long stroke is copied once and not again at each new scale.
  using Block = std::shared_ptr<const std::vector<eng::Segment>>;
  struct LayerBlocks {
    const eng::StrokeLayer* layer = nullptr;
    std::uint64_t clears = 0;
    eng::Segment first;  // to tell a new layer at the address of a destroyed one
    std::vector<Block> full;
  };
  // The blocks of `layer`, brought up to date: every full block of its segments.
  LayerBlocks& blocksOf(const eng::StrokeLayer& layer);
  // The first `n` segments of `layer` as blocks: the full ones shared, the rest copied.
  std::vector<Block> segmentBlocks(const eng::StrokeLayer& layer, std::size_t n);
  eng::Rect devicePlace(const Entry& e) const;
  std::size_t bytes(const Entry& e) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<LayerBlocks> blocks_;
  std::uint64_t segmentsDrawn_ = 0;
  std::uint64_t segmentsDrawnAside_ = 0;
};

}  // namespace platform
