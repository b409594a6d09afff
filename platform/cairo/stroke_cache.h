// The paint layers, each kept as an offscreen raster into which only the segments added since
// the last frame are drawn, so a frame costs one paint however long the player has painted.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/stroke_layer.h"
#include "raster.h"

namespace platform {

class StrokeCache {
 public:
  // The raster of `layer` drawn through `device` (the layer's coordinates -> device pixels),
  // brought up to date; null when the layer has no segments. Only the part inside `limit`
  // (device pixels) is kept.
  const Raster* get(const eng::StrokeLayer& layer, const eng::Matrix& device, const eng::Rect& limit,
                    std::uint64_t frame);
  // Drops the rasters of layers not drawn this frame: their clips may be gone.
  void endFrame(std::uint64_t frame);

  std::uint64_t segmentsDrawn() const { return segmentsDrawn_; }

 private:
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
  };

  bool upToDate(const Entry& e, const eng::StrokeLayer& layer) const;
  bool cover(Entry& e, const eng::Rect& need, const eng::Rect& limit);
  void draw(Entry& e, const std::vector<eng::Segment>& segs, std::size_t from);

  std::vector<Entry> entries_;
  std::uint64_t segmentsDrawn_ = 0;
};

}  // namespace platform
