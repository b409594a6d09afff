// The promotional picture of the last stage, fetched by the desktop's loader from a test server
// on 127.0.0.1 (PROMO_BASE) that answers badly: no answer may show a picture, hang or crash.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <sstream>
#include <thread>

#include "game/MakeoverGame.h"
#include "makeover/Level_1.h"
#include "platform/common/svg_decoder.h"
#include "platform/desktop/remote_pictures.h"
#include "platform/headless/driver.h"

namespace {

std::string base() {
  const char* b = std::getenv("PROMO_BASE");
  return b ? b : "";
}

// Delivers the loader's answers until `answered` is true; false if none came within a minute
// (the loader's own limits end every transfer well before).
template <class Pred>
bool deliverUntil(platform::RemotePictures& pictures, eng::Scene& scene, Pred answered) {
  for (int i = 0; i < 3000 && !answered(); ++i) {
    pictures.deliver(scene);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return answered();
}

const char* const kBad[] = {"/not-an-image",      "/truncated.png",         "/huge.png",          "/huge.jpg",
                            "/picture.svg",       "/svg-named-png.png",     "/to-file",           "/trickle.png",
                            "/endless.png",       "/missing",               "/scan-bomb.jpg",     "/4096.png",
                            "/two-gigabytes.png", "/garbage.png",           "/chunk-beyond-file.png",
                            "/length-too-long.png", "/length-too-short.png", "/redirect-loop"};

class PromoPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (base().empty()) GTEST_SKIP() << "PROMO_BASE is not set: run through run_promo_test.sh";
  }
};

TEST_F(PromoPicture, EveryBadAnswerGivesNoPictureAndAGoodOneDoes) {
  eng::ArtPack art;
  eng::Scene scene(art);
  platform::RemotePictures pictures;
  std::map<std::string, int> widths;  // path -> width of the picture, 0 for none
  std::vector<std::string> paths(std::begin(kBad), std::end(kBad));
  paths.push_back("/good.png");
  for (const std::string& p : paths)
    pictures.load(base() + p, [&widths, p](std::unique_ptr<eng::Image> img) { widths[p] = img ? img->width : 0; });
  ASSERT_TRUE(deliverUntil(pictures, scene, [&] { return widths.size() == paths.size(); }))
      << widths.size() << " of " << paths.size() << " answered";
  for (const char* p : kBad) EXPECT_EQ(widths[p], 0) << p;
  EXPECT_EQ(widths["/good.png"], 6);
}

// Quitting during a slow transfer, or one whose server never answers, returns at once. The
// bound is generous for a loaded machine and still far below the transfer's own timeout (10 s),
// which is what a loader that ignored quitting would wait for.
TEST_F(PromoPicture, QuittingDuringASlowTransferDoesNotWaitForIt) {
  for (const char* path : {"/trickle.png", "/never.png"}) {
    auto pictures = std::make_unique<platform::RemotePictures>();
    std::atomic<bool> called{false};
    pictures->load(base() + path, [&](auto) { called = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the transfer is under way
    auto quit = std::async(std::launch::async, [&] { pictures.reset(); });
    ASSERT_EQ(quit.wait_for(std::chrono::seconds(4)), std::future_status::ready) << "quitting waited for " << path;
    EXPECT_FALSE(called) << path;
  }
}

// The makeover screen with the desktop's loader: a bad answer adds no banner, a good one does.
TEST_F(PromoPicture, TheScreenShowsABannerOnlyForAPicture) {
  platform::SvgDecoder decoder;
  eng::LoadResult r = eng::loadArtPack(MAKEOVER_ART_DIR, decoder);
  ASSERT_TRUE(r.pack);
  for (const char* path : {"/not-an-image", "/huge.png", "/to-file", "/good.png"}) {
    std::ostringstream sink;
    headless::Output out(sink);
    const std::string data = ::testing::TempDir() + "makeover-promo-data";
    headless::HeadlessServices hs(out, data);
    platform::RemotePictures pictures;
    eng::Services services{hs.log, hs.sound, hs.browser, hs.stores, hs.system, hs.ads, pictures};
    Settings settings;
    ASSERT_TRUE(settings.set("promoBannerUrl=" + base() + path));
    MakeoverGame game(*r.pack, services, settings);
    headless::Driver driver(game, hs, out);
    game.start();
    std::istringstream script("frames 302\ntap playBtn\nshow . 16\n");
    ASSERT_EQ(driver.run(script, path), headless::kOk);
    eng::Clip* screen = game.currentScreen();
    ASSERT_NE(screen, nullptr);
    bool answered = false;
    game.scene().turn([&] { screen->behaviour<Level_1>()->arata_baner(); });
    // deliver() says whether it handed an answer over: the one asked for is the only one.
    for (int i = 0; i < 3000 && !answered; ++i) {
      answered = pictures.deliver(game.scene());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(answered) << path;
    game.scene().runFrames(2);
    const bool shown = screen->find("promo_banner") != nullptr;
    EXPECT_EQ(shown, std::string(path) == "/good.png") << path;
  }
}

}  // namespace
