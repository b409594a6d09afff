// Fuzz target: the decoder of the promotional picture (PNG or JPEG bytes from the network).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/desktop/picture_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto img = platform::decodePicture(std::string(reinterpret_cast<const char*>(data), size));
  if (img && (img->width <= 0 || img->height <= 0 || img->width > platform::kMaxPictureSide ||
              img->height > platform::kMaxPictureSide ||
              img->rgba.size() != static_cast<std::size_t>(img->width) * img->height * 4))
    __builtin_trap();  // a picture the scene could not use
  return 0;
}
