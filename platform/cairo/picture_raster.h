// One picture drawn by librsvg into a raster of its own at one scale.
#pragma once

#include <cstddef>

#include "engine/picture_asset.h"
#include "raster.h"

namespace platform {

struct PictureRaster {
  SurfacePtr surface;
  Raster raster;
  std::size_t bytes = 0;
};

enum class Rasterised { Made, Nothing, Unreadable };

// Parses `pic` and draws it at `scale` device pixels per unit (a picture too large for that is
// drawn smaller, for drawing resampled). Nothing: there is nothing to draw, or no memory for it.
// Unreadable: librsvg cannot read the text (which a checked pack never has). Safe to call from
// several threads at once, for the same picture too.
Rasterised rasterisePicture(const eng::PictureAsset& pic, double scale, PictureRaster& out);

// About the bytes a raster of `pic` at `scale` takes.
std::size_t rasterBytes(const eng::PictureAsset& pic, double scale);

}  // namespace platform
