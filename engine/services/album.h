// The game's own album: photos kept on the device, newest first, read back as pictures.
#pragma once

#include <functional>
#include <memory>

#include "../clip.h"

namespace eng {

class Scene;

class AlbumService {
 public:
  virtual ~AlbumService() = default;
  // Keeps the part `area` (stage units) of the scene as drawn now as the newest photo, at
  // `scale` pixels per stage unit; beyond `keepAtMost` photos the oldest go. False when the
  // photo could not be kept.
  virtual bool keep(const Scene& scene, double scale, const Rect& area, int keepAtMost) = 0;
  // How many photos the album holds.
  virtual int count() = 0;
  // Photo `index` (0: the newest). `done` runs on the game's thread, now or later, with the
  // picture, or with null when that photo is damaged or gone.
  virtual void picture(int index, std::function<void(std::unique_ptr<Image>)> done) = 0;
};

}  // namespace eng
