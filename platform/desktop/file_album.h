// The album as PNG files in a folder of its own (photo-000001.png, photo-000002.png, ...: the
// higher the number, the newer), drawn by the cairo renderer. A photo that cannot be read back
// is left out; the others stay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/album.h"
#include "platform/cairo/renderer.h"

namespace platform {

class FileAlbum : public eng::AlbumService {
 public:
  // `folder` is made when the first photo is kept; `kept` hears the path of each photo kept.
  FileAlbum(const eng::ArtPack& art, std::string folder, std::function<void(const std::string&)> kept = {});
  bool keep(const eng::Scene& scene, double scale, const eng::Rect& area, int keepAtMost) override;
  int count() override;
  void picture(int index, std::function<void(std::unique_ptr<eng::Image>)> done) override;

 private:
  struct Photo {
    long number;
    std::string path;
  };
  // The folder's photo files, newest first, whether they can be read or not.
  std::vector<Photo> files() const;
  void scan();  // once: the photos that can be read back, newest first
  void prune(int keepAtMost);

  const eng::ArtPack& art_;
  std::string folder_;
  std::function<void(const std::string&)> kept_;
  bool scanned_ = false;
  std::vector<Photo> photos_;
};

}  // namespace platform
