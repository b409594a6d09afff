// What the command line chose, and the entry points of the targets built into this binary.
#pragma once

#include <string>

#include "app/Settings.h"
#include "engine/art_pack.h"

class Game;
namespace headless {
class Driver;
}

namespace platform {

struct LaunchOptions {
  std::string artDir;
  std::string dataDir;     // empty: the platform's own place
  std::string recordFile;  // --record: the input of the game, as a driver script
  std::string ads;         // --ads none|fail; empty: the platform's default client
  Settings settings;
};

// The game in a window; returns the process's exit code.
int runDesktop(const eng::ArtPack& art, const LaunchOptions& opt);

// Commands the headless driver gets from other modules (screenshot, paint).
void addHeadlessCommands(headless::Driver& driver, Game& game);

}  // namespace platform
