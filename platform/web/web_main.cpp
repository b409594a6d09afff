// The module's entry points for the page (js/main.js calls them through Module._mk_*): the
// pictures the page measured, loading the pack it wrote into the file system, then the game's
// frames, input and the driver's commands.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "web_game.h"

EM_JS(void, js_print, (const char* text), { Module.host.print(UTF8ToString(text)); });

namespace {

web::WebGame& game() {
  static web::WebGame g;
  return g;
}

// A string for the page; it frees it with mk_free.
char* handOver(const std::string& s) {
  char* p = static_cast<char*>(std::malloc(s.size() + 1));
  std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

void printOutput() {
  const std::string s = game().drainOutput();
  if (!s.empty()) js_print(s.c_str());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void mk_free(void* p) { std::free(p); }
EMSCRIPTEN_KEEPALIVE void* mk_alloc(int bytes) { return std::malloc(static_cast<std::size_t>(bytes)); }

// What the page measured of one picture: its view box and the alpha of each cell (cellsX by
// cellsY bytes at `alpha`), or why it could not read it.
EMSCRIPTEN_KEEPALIVE void mk_picture(const char* path, int pageId, const char* error, double x, double y, double w,
                                     double h, int cellsX, int cellsY, const unsigned char* alpha) {
  web::MeasuredPicture m;
  m.pageId = pageId;
  m.measured = true;
  m.error = error ? error : "";
  m.viewBox = {x, y, x + w, y + h};
  m.cellsX = cellsX;
  m.cellsY = cellsY;
  if (alpha && cellsX > 0 && cellsY > 0) m.coverage.assign(alpha, alpha + static_cast<std::size_t>(cellsX) * cellsY);
  game().pictures().add(path, std::move(m));
}

// The page's handle of the picture at `path`, which it has not measured.
EMSCRIPTEN_KEEPALIVE void mk_picture_id(const char* path, int pageId) { game().pictures().name(path, pageId); }

// The pictures the last mk_load found no measures for in the pack's index, one a line.
EMSCRIPTEN_KEEPALIVE char* mk_unindexed() {
  std::string lines;
  for (const std::string& p : game().unindexed()) lines += p + "\n";
  return handOver(lines);
}

// The view box of every picture of the loaded pack: "pageId x y width height", one a line.
EMSCRIPTEN_KEEPALIVE char* mk_view_boxes() {
  std::string lines;
  if (const eng::ArtPack* art = game().art()) {
    for (const auto& [path, pic] : art->pictures) {
      const eng::Rect& vb = pic.viewBox;
      char line[160];
      std::snprintf(line, sizeof line, "%d %.17g %.17g %.17g %.17g\n", game().pictures().pageId(path), vb.x0, vb.y0,
                    vb.width(), vb.height());
      lines += line;
    }
  }
  return handOver(lines);
}

// NAME=VALUE, as --set takes it; 0 for an unknown name.
EMSCRIPTEN_KEEPALIVE int mk_setting(const char* assignment) { return game().settings().set(assignment) ? 1 : 0; }

// The advert client: "none" or "house".
EMSCRIPTEN_KEEPALIVE void mk_ads(const char* choice) { game().chooseAds(choice); }

// Loads and checks the pack; returns its faults, one a line (empty: the game can start).
// `needsChecked` 0 keeps a pack that loads but lacks some of what the game needs (mk_loaded).
EMSCRIPTEN_KEEPALIVE char* mk_load(const char* dir, int needsChecked) {
  std::string lines;
  for (const std::string& l : game().load(dir, needsChecked != 0)) lines += l + "\n";
  return handOver(lines);
}

EMSCRIPTEN_KEEPALIVE int mk_loaded() { return game().loaded() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void mk_start() {
  game().start();
  printOutput();
}

// Returns 1 while the hand cursor shows.
EMSCRIPTEN_KEEPALIVE int mk_frame(double elapsedMs) {
  const bool hand = game().frame(elapsedMs);
  printOutput();
  return hand ? 1 : 0;
}

// The page's painter asks for the frame again (pictures it was waiting for are ready); whole:
// the whole canvas.
EMSCRIPTEN_KEEPALIVE void mk_repaint(int whole) { game().repaint(whole != 0); }

EMSCRIPTEN_KEEPALIVE void mk_draw_all(int all) { game().drawAll(all != 0); }

EMSCRIPTEN_KEEPALIVE void mk_resize(int width, int height, double scale) { game().resize(width, height, scale); }
EMSCRIPTEN_KEEPALIVE void mk_pause(int paused) { game().setPaused(paused != 0); }

// kind: 0 move, 1 down, 2 up, 3 cancel, of the contact `id` (mouse: 1 for the mouse).
EMSCRIPTEN_KEEPALIVE void mk_pointer(int kind, int id, int mouse, double x, double y) {
  if (kind < 0 || kind > 3) return;
  game().pointer(static_cast<web::WebGame::PointerKind>(kind), id, mouse != 0, x, y);
  printOutput();
}

EMSCRIPTEN_KEEPALIVE void mk_pointer_release() {
  game().releasePointer();
  printOutput();
}

// 0 back, 1 menu, 2 search; returns 1 when the game prevented the browser's own action.
EMSCRIPTEN_KEEPALIVE int mk_key(int key) {
  const eng::Key k = key == 0 ? eng::Key::Back : key == 1 ? eng::Key::Menu : eng::Key::Search;
  const bool prevented = game().key(k);
  printOutput();
  return prevented ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mk_active(int active) {
  game().setActive(active != 0);
  printOutput();
}

EMSCRIPTEN_KEEPALIVE char* mk_command(const char* line) {
  printOutput();
  return handOver(game().command(line));
}

// The page's answer to a remote picture request: straight RGBA of width x height, or null.
EMSCRIPTEN_KEEPALIVE void mk_remote_picture(int id, int width, int height, const unsigned char* rgba) {
  std::unique_ptr<eng::Image> img;
  if (rgba && width > 0 && height > 0) {
    img = std::make_unique<eng::Image>();
    img->width = width;
    img->height = height;
    img->rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
  }
  game().remotePictures().arrived(id, std::move(img));
}

}  // extern "C"

int main() { return 0; }
