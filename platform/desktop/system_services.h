// The small services of the desktop: the developer log on stderr, the screen saver and leaving,
// and the system browser.
#pragma once

#include <string>

#include "engine/services/browser.h"
#include "engine/services/dev_log.h"
#include "engine/services/system.h"

namespace platform {

class StderrLog : public eng::DevLog {
 public:
  void write(std::string_view line) override;
};

// Awake keeps the screen saver away while the game is played.
class DesktopSystem : public eng::SystemService {
 public:
  void setIdleMode(eng::IdleMode mode) override;
  void exit() override { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

 private:
  bool exitRequested_ = false;
};

// Opens only http and https addresses, through SDL's own launcher and never a shell.
class DesktopBrowser : public eng::Browser {
 public:
  bool open(const std::string& url) override;
};

}  // namespace platform
