// Word from the game that pictures will be shown soon, so a platform can have them ready (a
// window rasterises them in the background) instead of making them in the frame that shows them.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/picture_asset.h"

namespace eng {

// A picture and where it will be drawn: its own coordinates -> stage units.
struct SoonShown {
  const PictureAsset* picture = nullptr;
  Matrix place;
};

class PictureHints {
 public:
  virtual ~PictureHints() = default;
  // These pictures will be shown soon, the nearest first. Each call replaces the one before: what
  // it no longer names is not expected any more. A hint never changes what is drawn.
  virtual void soonShown(std::vector<SoonShown> pictures) = 0;
};

// For a platform that has nothing to prepare.
class IgnoredPictureHints final : public PictureHints {
 public:
  void soonShown(std::vector<SoonShown>) override {}
};

}  // namespace eng
