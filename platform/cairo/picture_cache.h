// SVG pictures parsed once and rasterised once per scale they are drawn at, within a budget.
// Pictures a frame needs for the first time are rasterised together, on several threads. A
// window may let a picture whose scale changes from frame to frame (a tween) be drawn from a
// larger raster of it, resampled, instead of a new raster at every step.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/art_pack.h"
#include "raster.h"

typedef struct _RsvgHandle RsvgHandle;

namespace platform {

class PictureCache : public RasterCacheBase {
 public:
  ~PictureCache();

  // The raster of `pic` for drawing through `device` (its coordinates -> device pixels); null if
  // there is nothing to draw. While collecting, a raster not made yet is only noted (null) and
  // made by makeCollected(); otherwise it is made now.
  const Raster* get(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame);
  void collect(bool on) { collecting_ = on; }
  bool collected() const { return !wanted_.empty(); }
  // Makes every raster noted while collecting, on several threads.
  void makeCollected();
  // Lets go of rasters not used this frame while the cache holds more than its budget.
  void endFrame(std::uint64_t frame);
  // Device pixels the last frame drew from a stand-in raster: the next frame draws them again.
  const eng::Rect& standInArea() const { return standInArea_; }

  std::uint64_t rasterised() const { return rasterised_; }

 private:
  struct Scaled {
    long key = 0;  // the scale in 1/64 steps
    SurfacePtr surface;
    Raster raster;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Entry {
    RsvgHandle* handle = nullptr;  // only while rasterising
    bool broken = false;
    std::vector<Scaled> scales;
    // The scales asked for in the frame before and in this one: a scale asked for in the frame
    // before is steady; another one then is a picture on the move.
    std::uint64_t frame = 0;
    std::vector<long> before, now;
  };
  struct Wanted {
    const eng::PictureAsset* pic;
    Entry* entry;
    double scale;
    long key;
  };

  static Scaled* find(Entry& e, long key);
  static Scaled* largerStandIn(Entry& e, long key);
  static void note(Entry& e, long key, std::uint64_t frame);
  static bool rasterise(const eng::PictureAsset& pic, Entry& e, double scale, Scaled& out);
  void keep(Entry& e, Scaled s);

  std::unordered_map<const eng::PictureAsset*, Entry> entries_;
  std::vector<Wanted> wanted_;
  eng::Rect standInNow_, standInArea_;
  std::size_t bytes_ = 0;
  std::uint64_t rasterised_ = 0;
  bool collecting_ = false;
};

}  // namespace platform
