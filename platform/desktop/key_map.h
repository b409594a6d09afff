// The hardware keys of the game on a desktop keyboard (and on the media keys SDL reports from
// phones and remotes).
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/events.h"

namespace platform {

// Back: Escape, AC Back. Menu: F1, the Menu and Application keys. Search: AC Search, Ctrl+F.
std::optional<eng::Key> gameKey(const SDL_Keysym& k);

// F11 switches between the window and full screen.
inline bool isFullscreenToggle(const SDL_Keysym& k) { return k.sym == SDLK_F11; }

}  // namespace platform
