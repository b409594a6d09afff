// The game's window: a resizable SDL window whose drawable area shows the stage scaled to fit,
// with soft plum bars where the shapes differ. Each picture is drawn by cairo at the drawable's
// own pixel size (crisp on high-density screens) and handed to SDL as a streaming texture; only
// what changed is drawn and uploaded, and a still screen is not drawn or shown again at all.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <memory>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "letterbox.h"
#include "engine/services/picture_hints.h"
#include "platform/common/damage.h"

namespace platform {

class Renderer;

class GameWindow {
 public:
  explicit GameWindow(const eng::ArtPack& art);
  ~GameWindow();

  // False when SDL could not make the window; the reason is on stderr.
  bool ok() const { return renderer_ != nullptr; }

  // Pointer positions as stage points: the mouse in window coordinates, a finger in the
  // window's unit square.
  eng::Point mouseToStage(int x, int y) const;
  eng::Point fingerToStage(float x, float y) const;

  void toggleFullscreen();
  void showHandCursor(bool hand);
  bool minimized() const;
  // Draws what changed of the scene and shows it; waits for the display's refresh when the
  // driver can. False when nothing changed and nothing was shown.
  bool paint(const eng::Scene& scene);
  // Nothing drawn in the last frame waits to be drawn better: no picture drawn from a raster of
  // another scale or turn than its own, and none whose raster the workers are making.
  bool settled() const;
  // The window's picture is to be shown again though nothing changed (it was uncovered).
  void showAgain();
  // The texture is gone after the graphics device was reset.
  void forgetTexture();
  // Where the game says which pictures it shows next: the window's renderer makes them ahead.
  eng::PictureHints& pictureHints();

 private:
  Letterbox layout() const;
  bool prepare(int width, int height);

  const eng::ArtPack& art_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  double refreshMs_ = 1000.0 / 60;
  Uint64 lastPresent_ = 0;
  bool showOwed_ = true;
  std::unique_ptr<Renderer> stage_;
  DamageTracker damage_;
};

}  // namespace platform
