// Keeps a picture of the scene for the player: a photo of what she made.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace eng {

class Scene;

class PhotoService {
 public:
  virtual ~PhotoService() = default;
  // Saves the part `area` (stage units) of the scene as it is drawn now, at `scale` pixels per
  // stage unit. Returns where it went, or an empty string when it could not be saved.
  virtual std::string save(const Scene& scene, double scale, const Rect& area) = 0;
};

}  // namespace eng
