// Photos of her look in the browser: the scene walked at the photo's scale, painted by the
// page into a canvas of its own and offered to the player as a PNG to download or share.
#pragma once

#include <functional>
#include <string>

#include "engine/art_pack.h"
#include "engine/services/photos.h"
#include "picture_tables.h"
#include "platform/headless/driver.h"

namespace web {

class WebPhotos : public eng::PhotoService {
 public:
  // `taken` is told after each photo, so the page's canvas is painted again.
  WebPhotos(const eng::ArtPack& art, const TableDecoder& pictures, headless::Output& out, std::function<void()> taken)
      : art_(art), pictures_(pictures), out_(out), taken_(std::move(taken)) {}
  // Returns the photo's file name, or "" when the page could not make it.
  std::string save(const eng::Scene& scene, double scale, const eng::Rect& area) override;

 private:
  const eng::ArtPack& art_;
  const TableDecoder& pictures_;
  headless::Output& out_;
  std::function<void()> taken_;
};

}  // namespace web
