// Commands the headless driver gets from the platform: pictures of the stage.
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "launch.h"
#include "platform/cairo/renderer.h"
#include "platform/headless/driver.h"

namespace platform {

namespace {

constexpr double kMaxScale = 8;

bool parseScale(const std::string& s, double& out) {
  std::size_t used = 0;
  try {
    out = std::stod(s, &used);
  } catch (...) {
    return false;
  }
  return used == s.size() && std::isfinite(out) && out > 0 && out <= kMaxScale;
}

}  // namespace

void addHeadlessCommands(headless::Driver& driver, Game& game) {
  // One renderer for the whole run, so its caches carry from one screenshot to the next.
  auto renderer = std::make_shared<Renderer>(game.scene().art());
  // screenshot FILE [SCALE]: a PNG of the stage as the window shows it, at 800x480 times SCALE.
  driver.addCommand("screenshot", [renderer, &game](const std::vector<std::string>& args, std::string& error) {
    if (args.empty() || args.size() > 2) {
      error = "usage: screenshot FILE [SCALE]";
      return false;
    }
    double scale = 1;
    if (args.size() == 2 && !parseScale(args[1], scale)) {
      error = "screenshot: the scale must be a number above 0 and at most 8, not " + args[1];
      return false;
    }
    if (!renderer->screenshot(game.scene(), args[0], scale)) {
      error = "screenshot: cannot write " + args[0];
      return false;
    }
    std::cout << "screenshot: " << args[0] << '\n' << std::flush;
    return true;
  });
}

}  // namespace platform
