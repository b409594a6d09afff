// The game's window on SDL's dummy video driver: a still screen is neither drawn nor shown
// again, a change is, and so is a window uncovered.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/scene.h"
#include "platform/desktop/game_window.h"
#include "tests/desktop/window_readback.h"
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

// A window that draws and uploads only the boxes that changed, here and there on the stage,
// shows what a window that draws everything at once shows.
TEST(GameWindow, UploadingOnlyWhatChangedShowsTheWholePicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    const eng::ArtPack pack = loadPackOrAbort(TEST_PACK_DIR);
    eng::Scene scene(pack);
    eng::Clip& root = scene.start();
    platform::GameWindow changing(pack);
    ASSERT_TRUE(changing.ok());
    SDL_Window* changingWindow = newestWindow();
    ASSERT_TRUE(changing.paint(scene));
    const std::vector<std::uint32_t> before = shown(changingWindow);
    // Two changes far apart, then two others, then one undone.
    root.at("box").setX(130);
    root.at("under").setAlpha(0.3);
    ASSERT_TRUE(changing.paint(scene));
    EXPECT_NE(shown(changingWindow), before) << "the changes are shown";
    root.at("disc").setRotation(30);
    root.at("tool").setPosition({60, 420});
    ASSERT_TRUE(changing.paint(scene));
    root.at("box").setX(100);
    ASSERT_TRUE(changing.paint(scene));
    // The disc holds its turn: the window draws it again once the raster of that turn is made.
    for (int i = 0; i < 4000 && (changing.paint(scene) || !changing.settled()); ++i) SDL_Delay(5);

    platform::GameWindow whole(pack);
    ASSERT_TRUE(whole.ok());
    SDL_Window* wholeWindow = newestWindow();
    ASSERT_NE(wholeWindow, changingWindow);
    ASSERT_TRUE(whole.paint(scene));
    const std::vector<std::uint32_t> a = shown(changingWindow), b = shown(wholeWindow);
    ASSERT_EQ(a.size(), b.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    EXPECT_EQ(differing, 0u);
  }
  SDL_Quit();
}

}  // namespace
