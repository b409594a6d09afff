#include "web_album.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "stage_renderer.h"

// js/album.js keeps, counts and reads back the photos; a photo read back arrives as a remote
// picture does, by its id.
EM_JS(int, js_album_keep, (const double* commands, int count, int width, int height, int keepAtMost), {
  return Module.host.albumKeep(HEAPF64, commands >> 3, count, HEAPU8, width, height, keepAtMost) ? 1 : 0;
});
EM_JS(int, js_album_count, (), { return Module.host.albumCount(); });
EM_JS(void, js_album_picture, (int id, int index), { Module.host.albumPicture(id, index); });

namespace web {

bool WebAlbum::keep(const eng::Scene& scene, double scale, const eng::Rect& area, int keepAtMost) {
  if (!(scale > 0) || area.empty()) return false;
  const int w = static_cast<int>(std::ceil(area.width() * scale - 1e-6));
  const int h = static_cast<int>(std::ceil(area.height() * scale - 1e-6));
  // A renderer of its own, as for a photo: the album's canvas starts with nothing.
  StageRenderer renderer(art_, decoded_);
  const std::vector<double>& commands = renderer.walk(scene, scale, w, h, {area.x0, area.y0});
  const bool kept = js_album_keep(commands.data(), static_cast<int>(commands.size()), w, h, keepAtMost) != 0;
  if (kept_) kept_();
  return kept;
}

int WebAlbum::count() { return js_album_count(); }

void WebAlbum::picture(int index, std::function<void(std::unique_ptr<eng::Image>)> done) {
  js_album_picture(pictures_.expect(std::move(done)), index);
}

}  // namespace web
