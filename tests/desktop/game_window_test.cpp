// The game's window on SDL's dummy video driver: a still screen is neither drawn nor shown
// again, a change is, and so is a window uncovered.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene.h"
#include "platform/desktop/game_window.h"
#include "tests/pack_loader.h"

namespace {

TEST(GameWindow, AStillScreenIsNeitherDrawnNorShownAgain) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    const eng::ArtPack pack = loadPackOrAbort(TEST_PACK_DIR);
    eng::Scene scene(pack);
    eng::Clip& box = scene.start().at("box");
    platform::GameWindow window(pack);
    ASSERT_TRUE(window.ok());
    struct Step {
      const char* what;
      void (*before)(eng::Clip& box, platform::GameWindow& w);
      bool shown;
    };
    const Step steps[] = {
        {"the first frame", [](eng::Clip&, platform::GameWindow&) {}, true},
        {"nothing changed", [](eng::Clip&, platform::GameWindow&) {}, false},
        {"a clip moved", [](eng::Clip& b, platform::GameWindow&) { b.setX(b.x() + 10); }, true},
        {"still again", [](eng::Clip&, platform::GameWindow&) {}, false},
        {"the window was uncovered", [](eng::Clip&, platform::GameWindow& w) { w.showAgain(); }, true},
        {"and still", [](eng::Clip&, platform::GameWindow&) {}, false},
        {"a clip faded", [](eng::Clip& b, platform::GameWindow&) { b.setAlpha(0.5); }, true},
    };
    for (const Step& s : steps) {
      s.before(box, window);
      EXPECT_EQ(window.paint(scene), s.shown) << s.what;
    }
  }
  SDL_Quit();
}

}  // namespace
