// The game's window through the frames where the most changes at once (the title screen giving
// way to the level selection, that to the makeover, and its first stage to the next): after
// every frame it shows what a window that draws everything at once shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game/MakeoverGame.h"
#include "platform/desktop/game_window.h"
#include "platform/headless/driver.h"
#include "tests/desktop/window_readback.h"
#include "tests/pack_loader.h"

namespace {

TEST(GameWindow, EveryFrameAfterAScreenChangeShowsTheWholePicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    const eng::ArtPack pack = loadPackOrAbort(MAKEOVER_ART_DIR);
    std::ostringstream sink;
    headless::Output out(sink);
    headless::HeadlessServices services(out, ::testing::TempDir());
    ASSERT_TRUE(services.chooseAds("none"));
    MakeoverGame game(pack, services.view(), Settings{});
    headless::Driver driver(game, services, out);
    platform::GameWindow changing(pack);
    ASSERT_TRUE(changing.ok());
    SDL_Window* changingWindow = newestWindow();
    std::string step;
    int frame = 0;
    bool comparing = false;
    std::vector<std::string> wrong;
    driver.setFrameHook([&] {
      changing.paint(game.scene());
      ++frame;
      if (!comparing) return;
      // A tween is drawn from rasters of another scale until its own are made, a turn held from
      // its upright raster until the workers have made that of its turn; the window draws it
      // again until nothing is left to draw.
      for (int i = 0; i < 4000 && (changing.paint(game.scene()) || !changing.settled()); ++i) SDL_Delay(5);
      platform::GameWindow whole(pack);
      ASSERT_TRUE(whole.ok());
      whole.paint(game.scene());
      const std::vector<std::uint32_t> a = shown(changingWindow), b = shown(newestWindow());
      std::size_t differing = 0;
      int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, most = 0;
      int width = 0, height = 0;
      SDL_GetRendererOutputSize(SDL_GetRenderer(changingWindow), &width, &height);
      for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++differing;
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
        for (int sh = 0; sh < 32; sh += 8) most = std::max(most, std::abs(int((a[i] >> sh) & 255) - int((b[i] >> sh) & 255)));
      }
      if (differing)
        wrong.push_back(step + " frame " + std::to_string(frame) + ": " + std::to_string(differing) + " pixels in " +
                        std::to_string(x0) + "," + std::to_string(y0) + "-" + std::to_string(x1) + "," +
                        std::to_string(y1) + " of " + std::to_string(width) + "x" + std::to_string(height) +
                        ", by up to " + std::to_string(most));
    });
    game.start();
    std::istringstream title("frames 302\n");
    ASSERT_EQ(driver.run(title, "title"), headless::kOk) << sink.str();
    comparing = true;
    for (const char* s : {"tap Level_btn\nframes 6\n", "tap customer1\nframes 6\n", "show . 2\nframes 4\n"}) {
      step = s;
      frame = 0;
      std::istringstream in(s);
      ASSERT_EQ(driver.run(in, "steps"), headless::kOk) << sink.str();
    }
    EXPECT_TRUE(wrong.empty()) << "differ from a whole repaint: " << ::testing::PrintToString(wrong);
    std::istringstream check("expect state screen=Level_1 stage=2\n");
    EXPECT_EQ(driver.run(check, "check"), headless::kOk) << sink.str();
  }
  SDL_Quit();
}

}  // namespace
