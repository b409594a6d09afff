#include "system_services.h"

#include <SDL.h>

#include <iostream>

namespace platform {

void StderrLog::write(std::string_view line) { std::cerr << "log: " << line << '\n' << std::flush; }

void DesktopSystem::setIdleMode(eng::IdleMode mode) {
  if (mode == eng::IdleMode::Awake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool isWebAddress(const std::string& url) {
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!web) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7F) return false;
  return true;
}

bool DesktopBrowser::open(const std::string& url) {
  if (!isWebAddress(url)) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
