// The game's album in the browser: each photo painted by the page into a canvas of its own and
// kept as a JPEG in the browser's own storage (nothing leaves the device); read back through
// the page's picture decoding, as the remote pictures are.
#pragma once

#include <functional>

#include "engine/art_pack.h"
#include "engine/services/album.h"
#include "picture_tables.h"
#include "web_services.h"

namespace web {

class WebAlbum : public eng::AlbumService {
 public:
  // `pictures` hands each photo read back to the game on a later frame; `kept` is told after
  // each photo, so the page's canvas is painted again.
  WebAlbum(const eng::ArtPack& art, const TableDecoder& decoded, WebPictures& pictures, std::function<void()> kept)
      : art_(art), decoded_(decoded), pictures_(pictures), kept_(std::move(kept)) {}
  bool keep(const eng::Scene& scene, double scale, const eng::Rect& area, int keepAtMost) override;
  int count() override;
  void picture(int index, std::function<void(std::unique_ptr<eng::Image>)> done) override;

 private:
  const eng::ArtPack& art_;
  const TableDecoder& decoded_;
  WebPictures& pictures_;
  std::function<void()> kept_;
};

}  // namespace web
