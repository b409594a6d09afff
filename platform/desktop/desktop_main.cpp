// The game in a window.
#include <iostream>

#include "platform/launch.h"

namespace platform {

int runDesktop(const eng::ArtPack&, const LaunchOptions&) {
  std::cerr << "makeover: this build has no desktop window yet; use --headless\n";
  return 2;
}

}  // namespace platform
