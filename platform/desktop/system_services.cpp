/*
 * Carries the game's log lines, idle mode and links to stderr and SDL; a URL reaches SDL_OpenURL
 * only after isWebAddress accepts it, and 0 from SDL means success.
 */
#include "system_services.h"

#include <SDL.h>

#include <iostream>

#include "platform/common/web_address.h"

namespace platform {

void StderrLog::write(std::string_view line) { std::cerr << "log: " << line << '\n' << std::flush; }

void DesktopSystem::setIdleMode(eng::IdleMode mode) {
  if (mode == eng::IdleMode::Awake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool DesktopBrowser::open(const std::string& url) {
  if (!isWebAddress(url)) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
