// The rasters one frame makes of pictures it shows for the first time. Once there are two bands
// to draw (of one picture or of two), they are begun on helper threads as soon as the frame notes
// them, so that the cores draw the first while the frame goes on looking for more; the longest
// band waiting is begun first. The frame's own thread does what is left once it has noted them
// all (a single band alone, for one), then waits for the rest.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "picture_raster.h"

namespace platform {

// The threads a frame rasterises on (its own among them): most of the cores, a few at most.
unsigned frameThreads();

class FrameRasters {
 public:
  // On `threads` threads, the frame's own among them (1: it alone, in finish()).
  explicit FrameRasters(unsigned threads) : helpersAtMost_(threads > 1 ? threads - 1 : 0) {}
  ~FrameRasters() { finish(); }
  FrameRasters(const FrameRasters&) = delete;
  FrameRasters& operator=(const FrameRasters&) = delete;

  // Begins a raster of `pic` at `scale`, or at `turn` when that is not upright; its number for
  // take(). With `measureOpaque`, the thread that draws its last band also finds its opaque box
  // (the renderer asks that of large rasters, which may hide what lies under them), so that the
  // frame's own thread need not.
  std::size_t add(const eng::PictureAsset& pic, double scale, const Turn& turn = {}, bool measureOpaque = false);
  // Draws what no helper has begun, on this thread, and waits for the rest.
  void finish();
  // Once finished: raster number `i`.
  Rasterised take(std::size_t i, PictureRaster& out) { return rasters_[i].finish(out); }

 private:
  struct Band {
    double cost;
    std::size_t raster;
    int band;
    bool operator<(const Band& o) const { return cost < o.cost; }
  };
  struct Progress {
    int bandsLeft;
    bool measureOpaque;
  };
  // Draws bands until none is left; a helper also stops then, once the frame has noted them all.
  void drawBands(std::unique_lock<std::mutex>& lock, bool helper);

  const unsigned helpersAtMost_;
  std::mutex mu_;
  std::condition_variable more_, done_;
  std::deque<RasterInBands> rasters_;  // a raster stays where it is while others are added
  std::deque<Progress> progress_;      // of each raster
  std::priority_queue<Band> waiting_;
  std::size_t unfinished_ = 0;  // bands waiting or being drawn
  std::vector<std::thread> helpers_;
  bool noted_ = false;  // the frame has noted every raster
};

}  // namespace platform
