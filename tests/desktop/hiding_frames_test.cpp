// A whole makeover with the studio's own adverts, drawn as the window draws it (only what changed)
// twice: leaving out what opaque pictures hide (under the adverts' black curtain, the posters over
// it), and drawing everything. The two are compared after every frame that left something out,
// and every tenth frame besides.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/MakeoverGame.h"
#include "platform/cairo/renderer.h"
#include "platform/common/damage.h"
#include "platform/headless/driver.h"
#include "tests/pack_loader.h"

namespace {

// A driver script with the parts it includes written out.
void expand(const std::string& path, std::ostream& out) {
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#include ", 0) == 0) expand(std::string(SCRIPTS_DIR) + "/parts/" + line.substr(9), out);
    else out << line << "\n";
  }
}

std::string where(Game& game) {
  std::string s;
  for (const auto& [k, v] : game.describe())
    if (k == "screen" || k == "stage") s += k + "=" + v + " ";
  return s;
}

TEST(HidingFrames, AMakeoverWithAdvertsLooksTheSameAsWithEverythingDrawn) {
  const eng::ArtPack pack = loadPackOrAbort(MAKEOVER_ART_DIR);
  std::ostringstream sink;
  headless::Output out(sink);
  headless::HeadlessServices services(out, ::testing::TempDir() + "/hiding_frames");
  ASSERT_TRUE(services.chooseAds("house"));
  platform::Renderer window(pack), everything(pack);
  everything.hideCovered(false);
  eng::Services view = services.view();
  view.hints = &window;
  MakeoverGame game(pack, view, Settings{});
  services.houseAds.attach(game.scene());
  headless::Driver driver(game, services, out);
  driver.addCommand("screenshot", [](const std::vector<std::string>&, std::string&) { return true; });

  const double scale = 1.5;
  const int w = int(std::ceil(pack.width * scale)), h = int(std::ceil(pack.height * scale));
  cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_t* all = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(shown);
  cairo_t* allCr = cairo_create(all);
  platform::DamageTracker damage;
  int frame = 0, compared = 0, hiding = 0;
  std::vector<std::string> wrong;
  driver.setFrameHook([&] {
    ++frame;
    const platform::DamageRegion area = damage.update(game.scene());
    if (area.empty()) return;
    window.render(cr, game.scene(), scale, area);
    everything.render(allCr, game.scene(), scale, area);
    const bool hid = window.stats().hiddenInLastFrame > 0;
    hiding += hid;
    if (!hid && frame % 10 != 0) return;
    ++compared;
    cairo_surface_flush(shown);
    cairo_surface_flush(all);
    const int stride = cairo_image_surface_get_stride(shown);
    const unsigned char* a = cairo_image_surface_get_data(shown);
    const unsigned char* b = cairo_image_surface_get_data(all);
    std::size_t differing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        differing += *reinterpret_cast<const std::uint32_t*>(a + y * stride + x * 4) !=
                     *reinterpret_cast<const std::uint32_t*>(b + y * stride + x * 4);
    if (differing && wrong.size() < 10)
      wrong.push_back("frame " + std::to_string(frame) + " (" + where(game) + "): " + std::to_string(differing) +
                      " pixels");
  });
  std::stringstream script;
  expand(std::string(SCRIPTS_DIR) + "/full_makeover_house.txt", script);
  game.start();
  EXPECT_EQ(driver.run(script, "full_makeover_house.txt"), headless::kOk) << sink.str();
  cairo_destroy(cr);
  cairo_destroy(allCr);
  cairo_surface_destroy(shown);
  cairo_surface_destroy(all);
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
  // The adverts' curtain and posters hide what is under them for many frames.
  EXPECT_GT(hiding, 100);
  EXPECT_GT(compared, hiding);
}

}  // namespace
