// One picture drawn by librsvg into a raster of its own at one scale.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/picture_asset.h"
#include "raster.h"

namespace platform {

struct PictureRaster {
  SurfacePtr surface;
  Raster raster;
  std::size_t bytes = 0;
};

enum class Rasterised { Made, Nothing, Unreadable };

// How a picture lies on the device when its axes are not the device's (she tilts her head, a
// piece of confetti spins): the linear part of its transform to device pixels, in fine steps so
// small that a raster made at the rounded turn is drawn pixel for pixel. All zero: upright, drawn
// along the device's axes, and its raster is made at its scale alone.
struct Turn {
  std::array<long, 4> m{};
  bool upright() const { return (m[0] | m[1] | m[2] | m[3]) == 0; }  // asked for every picture drawn
  bool operator==(const Turn& o) const { return m[0] == o.m[0] && m[1] == o.m[1] && m[2] == o.m[2] && m[3] == o.m[3]; }
  // The turn of `device` (its translation aside); upright when its axes are the device's.
  static Turn of(const eng::Matrix& device);
  // The linear part it stands for.
  eng::Matrix linear() const;
};

// A raster being made. A large one is cut into bands of rows, each drawn from its own parse of
// the picture, so that several threads can draw one picture at once; how it is cut depends only
// on the picture and the scale, so its pixels are the same whichever threads draw the bands, and
// in whatever order.
class RasterInBands {
 public:
  RasterInBands(const eng::PictureAsset& pic, double scale);
  // Turned: drawn through the linear part of `turn` (not upright) instead, in one band.
  RasterInBands(const eng::PictureAsset& pic, const Turn& turn);
  RasterInBands(RasterInBands&&) = default;
  RasterInBands& operator=(RasterInBands&&) = delete;

  int bands() const { return static_cast<int>(results_.size()); }
  // About the work of drawing `band`, in units for comparing bands: larger is longer.
  double cost(int band) const;
  // Draws one band; bands may be drawn on several threads at once, each band once.
  void draw(int band);
  // Once every band is drawn: finds the raster's opaque box (opaqueBoxOf), which it then keeps,
  // on the thread that drew the last band rather than on the frame's.
  void measureOpaque();
  // Once every band is drawn. Nothing: there is nothing to draw, or no memory for it.
  // Unreadable: librsvg cannot read the text (which a checked pack never has).
  Rasterised finish(PictureRaster& out);

 private:
  void setPixels(int x0, int y0, int w, int h);  // where the raster lies, and what a pixel costs

  const eng::PictureAsset& pic_;
  double scale_ = 1;
  eng::Matrix turn_{};  // the device's axes in the raster, for a turned one; scale_ for an upright one
  bool turned_ = false;
  int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
  double weight_ = 0;  // the cost of a pixel
  std::size_t viewBoxFrom_ = std::string::npos, viewBoxTo_ = std::string::npos;  // its value in the text
  SurfacePtr surface_;
  std::vector<Rasterised> results_;
};

// Parses `pic` and draws it at `scale` device pixels per unit (a picture too large for that is
// drawn smaller, for drawing resampled), every band on this thread. Safe to call from several
// threads at once, for the same picture too.
Rasterised rasterisePicture(const eng::PictureAsset& pic, double scale, PictureRaster& out);
// The same at a turn (not upright), pixel for pixel on the device that turn was taken from.
Rasterised rasterisePicture(const eng::PictureAsset& pic, const Turn& turn, PictureRaster& out);

// About the bytes a raster of `pic` at `scale` takes.
std::size_t rasterBytes(const eng::PictureAsset& pic, double scale);
std::size_t rasterBytes(const eng::PictureAsset& pic, const Turn& turn);

}  // namespace platform
