/*
 * Maps a key press to a game key, testing Back, Menu and Search in turn by key symbol or by
 * physical scancode; other keys give nothing.
 */
#include "key_map.h"

namespace platform {

std::optional<eng::Key> gameKey(const SDL_Keysym& k) {
  if (k.sym == SDLK_ESCAPE || k.scancode == SDL_SCANCODE_AC_BACK) return eng::Key::Back;
  if (k.sym == SDLK_F1 || k.sym == SDLK_MENU || k.scancode == SDL_SCANCODE_MENU ||
      k.scancode == SDL_SCANCODE_APPLICATION)
    return eng::Key::Menu;
  const bool ctrlF = k.sym == SDLK_f && (k.mod & KMOD_CTRL) != 0;
  if (k.scancode == SDL_SCANCODE_AC_SEARCH || ctrlF) return eng::Key::Search;
  return std::nullopt;
}

}  // namespace platform
