// Reading back what a game window on SDL's dummy video driver shows.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The newest window SDL has made (a GameWindow keeps its own to itself).
inline SDL_Window* newestWindow() {
  SDL_Window* newest = nullptr;
  for (Uint32 id = 1; id < 4096; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) newest = w;
  return newest;
}

// What a window shows, read back from its renderer.
inline std::vector<std::uint32_t> shown(SDL_Window* w) {
  SDL_Renderer* r = SDL_GetRenderer(w);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(r, &width, &height);
  std::vector<std::uint32_t> px(static_cast<std::size_t>(width) * height);
  EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), width * 4), 0) << SDL_GetError();
  return px;
}
