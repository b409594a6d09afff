// A whole game on the headless services, with the default art, for benchmarks.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "game/MakeoverGame.h"
#include "platform/headless/driver.h"

namespace bench {

class HeadlessGame {
 public:
  HeadlessGame();
  // Runs driver commands (one per line); aborts if they fail.
  void play(const std::string& script);
  Game& game() { return *game_; }
  eng::Scene& scene() { return game_->scene(); }

 private:
  std::ostringstream sink_;
  headless::Output out_{sink_};
  std::unique_ptr<eng::ArtPack> art_;
  std::unique_ptr<headless::HeadlessServices> services_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<headless::Driver> driver_;
};

}  // namespace bench
