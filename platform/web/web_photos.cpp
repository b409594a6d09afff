#include "web_photos.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>

#include "stage_renderer.h"

// js/photo.js paints the commands into a canvas of width x height and offers the PNG; it
// returns the file name, or null when there is no photo.
EM_JS(char*, js_take_photo, (const double* commands, int count, int width, int height), {
  const name = Module.host.takePhoto(HEAPF64, commands >> 3, count, HEAPU8, width, height);
  if (!name) return 0;
  const size = lengthBytesUTF8(name) + 1;
  const ptr = _malloc(size);
  stringToUTF8(name, ptr, size);
  return ptr;
});

namespace web {

std::string WebPhotos::save(const eng::Scene& scene, double scale, const eng::Rect& area) {
  if (!(scale > 0) || area.empty()) return {};
  const int w = static_cast<int>(std::ceil(area.width() * scale - 1e-6));
  const int h = static_cast<int>(std::ceil(area.height() * scale - 1e-6));
  // A renderer of its own: the page's keeps what the page's canvas has drawn (paint layers,
  // run-time pictures), and the photo's canvas starts with nothing.
  StageRenderer renderer(art_, pictures_);
  const std::vector<double>& commands = renderer.walk(scene, scale, w, h, {area.x0, area.y0});
  char* name = js_take_photo(commands.data(), static_cast<int>(commands.size()), w, h);
  if (taken_) taken_();
  if (!name) return {};
  std::string taken = name;
  std::free(name);
  out_.line("photo: " + taken);
  return taken;
}

}  // namespace web
