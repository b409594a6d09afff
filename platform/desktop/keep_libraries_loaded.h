// Sanitizer builds only: keeps every shared library loaded so far mapped until the process
// ends. SDL unloads the X11, GL and D-Bus libraries when it quits, and LeakSanitizer, which
// checks after that, would take their still-reachable data for the game's leaks.
#pragma once

namespace platform {

void keepLibrariesLoaded();

}  // namespace platform
