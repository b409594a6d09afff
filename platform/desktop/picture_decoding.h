// Turns the bytes of a remote picture into an image for the scene. Only PNG and JPEG are
// accepted, and only up to kMaxSide pixels a side: the size is read from the header before any
// pixels are decoded, so a small file cannot ask for a huge picture.
#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"

namespace platform {

constexpr int kMaxPictureSide = 4096;

// Null for anything else, a damaged file or a picture too large.
std::unique_ptr<eng::Image> decodePicture(const std::string& bytes);

}  // namespace platform
