// Reads SVG pictures with librsvg: the view box, and where the picture has paint.
#pragma once

#include "engine/art_pack.h"

namespace platform {

class SvgDecoder : public eng::PictureDecoder {
 public:
  bool decode(eng::PictureAsset& pic, std::string& error) override;
  bool accept(const eng::PictureAsset& pic, std::string& error) override;
};

}  // namespace platform
