// The busiest screens of the game, reached with driver script lines, for frame measurements.
#pragma once

#include <string>
#include <vector>

#include "game_fixture.h"

namespace bench {

struct BusyScreen {
  std::string name;
  std::string script;
  // The clip that follows the pointer on this screen, if any: "the typical frame" moves it.
  std::string tool;
};

// title, stage 2 with all 26 cream points shown, stage 4 in the middle of a brush stroke,
// stage 16 fully dressed.
const std::vector<BusyScreen>& busyScreens();

// A game arrived on the screen, kept until another screen is asked for (one game at a time).
// `fresh` plays the screen's script again, so that what is measured at each scale is the same
// moment of the screen's motion and not wherever earlier measurements left it.
HeadlessGame& gameOn(const BusyScreen& screen, bool fresh = false);

}  // namespace bench
