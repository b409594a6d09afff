// Loads a picture from a remote address for the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../clip.h"

namespace eng {

class RemotePictureLoader {
 public:
  virtual ~RemotePictureLoader() = default;
  // Calls done on the game's thread with the picture, or with null when the address gave no
  // acceptable picture (PNG or JPEG only).
  virtual void load(const std::string& url, std::function<void(std::unique_ptr<Image>)> done) = 0;
};

}  // namespace eng
