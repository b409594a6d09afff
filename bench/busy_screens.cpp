#include "busy_screens.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace bench {

namespace {

// The lines of a part script of the tests (tests/scripts/parts/NAME).
std::string part(const std::string& name) {
  std::ifstream in(std::string(MAKEOVER_SOURCE_DIR) + "/tests/scripts/parts/" + name);
  if (!in) std::abort();
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Shows the 26 cream points of stage 2 as a finished step would.
void showAllPoints(HeadlessGame& g) {
  eng::Clip* level = g.game().currentScreen();
  for (const char* prefix : {"crema_pct", "crema2_pct"})
    for (int i = 1; i <= 13; ++i) {
      eng::Clip& p = level->at(prefix + std::to_string(i));
      p.show();
      p.setAlpha(1);
    }
}

}  // namespace

const std::vector<BusyScreen>& busyScreens() {
  static const std::vector<BusyScreen> screens = {
      {"title", "frames 302\n", ""},
      {"stage2_points", part("to_stage2.txt") + "tap crema1_btn\nmove 400 200\nframes 1\n", "cursor_pensula"},
      {"stage4_painting",
       part("to_hub.txt") +
           "tap machiaj_btn\ntap machiaj.machiaj3\nmove 330 200\ndown 330 200\nmove 340 205\nmove 350 210\nframes 1\n",
       "machiaj.pensula"},
      {"stage16_dressed",
       part("to_hub.txt") + part("hub_to_wardrobe.txt") + part("wardrobe_all.txt") +
           "wait 3000\nad event failed\nwait 3000\nexpect state stage=16\n",
       ""},
  };
  return screens;
}

HeadlessGame& gameOn(const BusyScreen& screen, bool fresh) {
  // One game at a time: the game's root is a single instance per process.
  static std::unique_ptr<HeadlessGame> g;
  static std::string on;
  if (!g || on != screen.name || fresh) {
    g.reset();
    g = std::make_unique<HeadlessGame>();
    on = screen.name;
    g->play(screen.script);
    if (screen.name == "stage2_points") showAllPoints(*g);
  }
  return *g;
}

}  // namespace bench
