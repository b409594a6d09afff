// What a platform sees of the game it runs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "clip.h"
#include "scene.h"

namespace eng {

class Application {
 public:
  virtual ~Application() = default;
  virtual Scene& scene() = 0;
  // The screen showing, from which the driver's paths start.
  virtual Clip* currentScreen() = 0;
  // The game's own state as name=value pairs, for the driver and for logs.
  virtual std::vector<std::pair<std::string, std::string>> describe() = 0;
};

}  // namespace eng
