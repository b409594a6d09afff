// Photos as PNG files in a folder, drawn by the cairo renderer.
#pragma once

#include <functional>
#include <string>

#include "engine/services/photos.h"
#include "renderer.h"

namespace platform {

class PhotoSaver : public eng::PhotoService {
 public:
  // `folder` is made if missing; `saved` hears the path of each photo kept.
  PhotoSaver(const eng::ArtPack& art, std::string folder, std::function<void(const std::string&)> saved = {});
  std::string save(const eng::Scene& scene, double scale, const eng::Rect& area) override;

 private:
  const eng::ArtPack& art_;
  std::string folder_;
  std::function<void(const std::string&)> saved_;
};

// The user's pictures folder (XDG), or an empty string when there is none.
std::string picturesFolder();

}  // namespace platform
