#include "game_window.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/cairo/renderer.h"

namespace platform {


namespace {

// The bars around the stage: a soft plum that sits well with the pastel stages.
constexpr double kBarRed = 0xD9 / 255.0, kBarGreen = 0xAE / 255.0, kBarBlue = 0xCB / 255.0;

// The first size of the window: the stage at the largest step of half its size that leaves
// room on the screen; smaller than the stage only on a screen smaller than it.
void startSize(double stageW, double stageH, int& w, int& h) {
  double scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const double room = std::min(usable.w * 0.9 / stageW, usable.h * 0.9 / stageH);
    if (room < 1) scale = std::max(room, 0.25);
    while (scale + 0.5 <= room) scale += 0.5;
  }
  w = static_cast<int>(std::lround(stageW * scale));
  h = static_cast<int>(std::lround(stageH * scale));
}

}  // namespace

GameWindow::GameWindow(const eng::ArtPack& art) : art_(art) {
  int w = 0, h = 0;
  startSize(art.width, art.height, w, h);
  window_ = SDL_CreateWindow("Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::cerr << "makeover: cannot open a window: " << SDL_GetError() << "\n";
    return;
  }
  SDL_SetWindowMinimumSize(window_, static_cast<int>(art.width / 4), static_cast<int>(art.height / 4));
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::cerr << "makeover: cannot draw in the window: " << SDL_GetError() << "\n";
    return;
  }
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshMs_ = 1000.0 / mode.refresh_rate;
  // The game has no text to type; an input method would only take keys away from it.
  SDL_StopTextInput();
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  stage_ = std::make_unique<Renderer>(art);
  stage_->allowStandIns(true);
}

GameWindow::~GameWindow() {
  stage_.reset();
  if (surface_) cairo_surface_destroy(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Letterbox GameWindow::layout() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit(w, h, art_.width, art_.height);
}

eng::Point GameWindow::mouseToStage(int x, int y) const {
  const Letterbox box = layout();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Window coordinates are in points; the drawable may have more pixels than points.
  const double sx = ww > 0 ? static_cast<double>(box.width) / ww : 1;
  const double sy = wh > 0 ? static_cast<double>(box.height) / wh : 1;
  return box.toStage(x * sx, y * sy);
}

eng::Point GameWindow::fingerToStage(float x, float y) const {
  const Letterbox box = layout();
  return box.toStage(static_cast<double>(x) * box.width, static_cast<double>(y) * box.height);
}

void GameWindow::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::showHandCursor(bool hand) {
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_Cursor* c = hand ? hand_ : arrow_;
  if (c) SDL_SetCursor(c);
}

bool GameWindow::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

eng::PictureHints& GameWindow::pictureHints() { return *stage_; }

bool GameWindow::settled() const { return stage_->settled(); }

void GameWindow::forgetTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

void GameWindow::showAgain() { showOwed_ = true; }

bool GameWindow::prepare(int width, int height) {
  if (surface_ && (width != surfaceWidth_ || height != surfaceHeight_)) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    forgetTexture();
  }
  if (!surface_) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    surfaceWidth_ = width;
    surfaceHeight_ = height;
  }
  if (!texture_)
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  return texture_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
}

bool GameWindow::paint(const eng::Scene& scene) {
  const Letterbox box = layout();
  const bool fresh = !surface_ || !texture_ || box.width != surfaceWidth_ || box.height != surfaceHeight_;
  if (!prepare(box.width, box.height)) return false;
  if (fresh) damage_.forget();
  // Only what changed since the last frame is drawn again and uploaded; the rest is kept.
  DamageRegion area = damage_.update(scene);
  area.add(stage_->unsettled());
  if (area.empty() && !fresh && !showOwed_) {
    stage_->preparing();  // a still screen costs nothing, but the pictures shown soon get made
    return false;
  }
  if (!area.empty()) {
    cairo_t* cr = cairo_create(surface_);
    if (fresh) {
      cairo_set_source_rgb(cr, kBarRed, kBarGreen, kBarBlue);
      cairo_paint(cr);
    }
    cairo_rectangle(cr, box.left, box.top, art_.width * box.scale, art_.height * box.scale);
    cairo_clip(cr);
    cairo_translate(cr, box.left, box.top);
    stage_->render(cr, scene, box.scale, area);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    unsigned char* pixels = cairo_image_surface_get_data(surface_);
    if (fresh) {
      SDL_UpdateTexture(texture_, nullptr, pixels, stride);
    } else {
      for (const eng::Rect& changed : area.boxes()) {
        const PixelBox px = PixelBox::of(changed, box.scale, box.left, box.top, surfaceWidth_, surfaceHeight_);
        if (px.empty()) continue;
        const SDL_Rect rect{px.x0, px.y0, px.x1 - px.x0, px.y1 - px.y0};
        SDL_UpdateTexture(texture_, &rect, pixels + static_cast<std::size_t>(px.y0) * stride + px.x0 * 4, stride);
      }
    }
  }
  // Until the next frame the renderer's workers make the pictures the game shows soon.
  stage_->preparing();
  showOwed_ = false;
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  // Where presenting does not wait for the display (no vsync), wait here instead, so the loop
  // does not draw faster than anyone can see.
  const Uint64 now = SDL_GetPerformanceCounter();
  const double sinceMs = (now - lastPresent_) * 1000.0 / SDL_GetPerformanceFrequency();
  if (lastPresent_ != 0 && sinceMs < refreshMs_ - 1) SDL_Delay(static_cast<Uint32>(refreshMs_ - sinceMs));
  lastPresent_ = SDL_GetPerformanceCounter();
  return true;
}

}  // namespace platform
