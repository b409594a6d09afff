// Turns the bytes of a remote picture into an image for the scene. Only PNG and JPEG are
// accepted, and only up to kMaxPictureSide pixels a side: the size is read from the header
// before any pixels are decoded, so a small file cannot ask for a huge picture. A JPEG of more
// than kMaxJpegScans scans is refused as it decodes, so a small file cannot ask for minutes of
// work either.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/clip.h"

namespace platform {

constexpr int kMaxPictureSide = 2048;
// A progressive JPEG has ten scans or so; each further one is another pass over every block.
constexpr int kMaxJpegScans = 64;

// Null for anything else, a damaged file, a picture too large or too much work, or when
// `cancel` is set (from another thread: the decode stops within a moment).
std::unique_ptr<eng::Image> decodePicture(const std::string& bytes, const std::atomic<bool>& cancel);
std::unique_ptr<eng::Image> decodePicture(const std::string& bytes);

}  // namespace platform
