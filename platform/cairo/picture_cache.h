// SVG pictures parsed once and rasterised once per scale they are drawn at.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/art_pack.h"
#include "raster.h"

typedef struct _RsvgHandle RsvgHandle;

namespace platform {

class PictureCache {
 public:
  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The raster of `pic` for drawing through `device` (its coordinates -> device pixels), made
  // now if no raster of a close enough scale exists; null if there is nothing to draw.
  const Raster* get(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame);
  // Lets go of rasters not used this frame while the cache holds more than its budget.
  void endFrame(std::uint64_t frame);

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
    RsvgHandle* handle = nullptr;
    bool broken = false;
    std::vector<Scaled> scales;
  };

  bool rasterise(const eng::PictureAsset& pic, Entry& e, double scale, Scaled& out);

  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t rasterised_ = 0;
};

}  // namespace platform
