// Pictures the game says it shows soon: which ones a frame of the art names, and how the
// renderer makes them ahead on its workers without ever changing what a frame draws.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/soon_shown.h"
#include "platform/cairo/renderer.h"
#include "tests/pack_loader.h"
#include "tests/render/same_pixels.h"

namespace {

const eng::ArtPack& pack() {
  static const eng::ArtPack p = loadPackOrAbort(RENDER_PACK_DIR);
  return p;
}

const eng::PictureAsset* picture(const std::string& path) { return &pack().pictures.at(path); }

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;


TEST(SoonShown, AFrameNamesItsShownPicturesWhereTheyLandAndLeavesOutWhatTheArtHides) {
  std::vector<eng::SoonShown> soon;
  const eng::Matrix place = eng::Matrix::of(10, 20, 2, 2, 0);
  eng::addFramePictures(*pack().symbol("Stage"), 1, place, nullptr, soon);
  struct Want {
    const char* what;
    const char* path;
    eng::Point at;  // where the picture's own (0, 0) lands on the stage
  };
  const Want wants[] = {
      {"the square", "pictures/square.svg", {210, 220}},
      {"the turned square", "pictures/square.svg", {810, 220}},
      {"the pair's left square", "pictures/square.svg", {990, 220}},
      {"the pair's right square", "pictures/square.svg", {1030, 220}},
      {"the tinted halves", "pictures/halves.svg", {1210, 220}},
      {"the panel's mask", "pictures/disc.svg", {610, 620}},
  };
  EXPECT_EQ(soon.size(), std::size(wants)) << "not the hidden square, nor the one at alpha 0, nor the text";
  for (const Want& w : wants) {
    const bool found = std::any_of(soon.begin(), soon.end(), [&](const eng::SoonShown& s) {
      const eng::Point p = s.place.apply(eng::Point{0, 0});
      return s.picture == picture(w.path) && std::abs(p.x - w.at.x) < 1e-9 && std::abs(p.y - w.at.y) < 1e-9;
    });
    EXPECT_TRUE(found) << w.what;
  }
  soon.clear();
  eng::addFramePictures(*pack().symbol("Stage"), 1, place, nullptr, soon, 1);
  EXPECT_TRUE(soon.empty()) << "leaving out what a frame showing now has too";
  // A span named for itself is named though the art hides it: the game is about to show it.
  soon.clear();
  eng::addSpanPictures(*pack().symbol("Stage"), 1, "hidden", place, nullptr, soon);
  ASSERT_EQ(soon.size(), 1u);
  EXPECT_EQ(soon[0].picture, picture("pictures/square.svg"));
}

struct Ahead : ::testing::Test {
  eng::Scene scene{pack()};
  eng::Clip& root = scene.start();
  platform::Renderer renderer{pack()};
  // The halves once more, larger than anywhere else on the stage and hidden until shown.
  eng::Clip& extra = [this]() -> eng::Clip& {
    eng::Clip& c = root.addChild(scene.instantiate("Halves", "extra"));
    c.setPosition({150, 300});
    c.setScale(1.5, 1.5);
    c.hide();
    return c;
  }();

  SurfacePtr frame(platform::Renderer& r, double scale = 2) {
    return SurfacePtr(r.renderToSurface(scene, scale), &cairo_surface_destroy);
  }
  SurfacePtr frame() { return frame(renderer); }
  eng::SoonShown extraSoon() const { return {picture("pictures/halves.svg"), extra.worldMatrix()}; }
  std::uint64_t made() const { return renderer.stats().picturesRasterised; }
};

TEST_F(Ahead, APictureShownSoonIsMadeOnceAheadThenDrawnFromThatRasterWithTheSamePixels) {
  frame();
  const std::uint64_t before = made();
  renderer.soonShown({extraSoon()});
  renderer.finishPreparing();
  EXPECT_EQ(made(), before + 1);
  EXPECT_EQ(renderer.stats().picturesMadeAhead, 1u);
  EXPECT_EQ(renderer.stats().madeAheadHeld, 1u);
  frame();
  EXPECT_EQ(made(), before + 1) << "still hidden: nothing new is made, and it is kept";
  extra.show();
  SurfacePtr shown = frame();
  EXPECT_EQ(made(), before + 1) << "drawn from the raster made ahead";
  EXPECT_EQ(renderer.stats().madeAheadHeld, 0u);
  platform::Renderer fresh(pack());
  EXPECT_TRUE(samePixels(shown.get(), frame(fresh).get())) << "the same as drawn without the word";
}

TEST_F(Ahead, PicturesNamedNoMoreAreLetGoAfterAWhileAndMadeAgainWhenShownAfterAll) {
  frame();
  renderer.soonShown({extraSoon()});
  renderer.finishPreparing();
  // The next word names another picture only: the halves are not expected any more, though a
  // child who was quicker than the word may still see them for a moment.
  renderer.soonShown({{picture("pictures/square.svg"), eng::Matrix::of(0, 0, 3, 3, 0)}});
  renderer.finishPreparing();
  EXPECT_EQ(renderer.stats().picturesMadeAhead, 2u);
  EXPECT_EQ(renderer.stats().madeAheadHeld, 2u);
  auto framesUntilHeld = [&](std::size_t held) {
    int frames = 0;
    while (renderer.stats().madeAheadHeld > held && frames < 1000) {
      frame();
      ++frames;
    }
    return frames;
  };
  EXPECT_LT(framesUntilHeld(1), 1000) << "the halves go after a while";
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(renderer.stats().madeAheadHeld, 1u) << "the square is still named: it stays";
  renderer.soonShown({});
  EXPECT_LT(framesUntilHeld(0), 1000) << "and goes once no word names it";
  const std::uint64_t before = made();
  extra.show();
  SurfacePtr shown = frame();
  EXPECT_EQ(made(), before + 1) << "made again in the frame that shows it";
  platform::Renderer fresh(pack());
  EXPECT_TRUE(samePixels(shown.get(), frame(fresh).get()));
}

TEST_F(Ahead, AWordBeforeTheFirstFrameIsMadeAtTheScaleOfThatFrame) {
  renderer.soonShown({extraSoon()});
  EXPECT_EQ(made(), 0u) << "no scale known yet";
  frame(renderer, 3);
  renderer.finishPreparing();
  EXPECT_EQ(renderer.stats().picturesMadeAhead, 1u);
  const std::uint64_t before = made();
  extra.show();
  SurfacePtr shown = frame(renderer, 3);
  EXPECT_EQ(made(), before) << "made ahead at 3x, drawn at 3x";
  platform::Renderer fresh(pack());
  EXPECT_TRUE(samePixels(shown.get(), frame(fresh, 3).get()));
}

TEST_F(Ahead, AFrameThatNeedsAPictureBeforeItIsMadeAheadDrawsItExactlyAndOnlyOnce) {
  frame();
  extra.show();
  renderer.soonShown({extraSoon()});
  SurfacePtr shown = frame();  // at once: the worker may have begun it, or not
  renderer.finishPreparing();
  frame();
  EXPECT_EQ(renderer.stats().madeAheadHeld, 0u);
  const auto st = renderer.stats();
  platform::Renderer fresh(pack());
  SurfacePtr exact = frame(fresh);
  EXPECT_EQ(st.picturesRasterised, fresh.stats().picturesRasterised) << "made once: ahead or in the frame";
  EXPECT_TRUE(samePixels(shown.get(), exact.get()));
}

// A renderer with room for a little more than what the stage shows at 2x (the squares, one of them
// also at its turn, the halves and the disc): a picture made ahead may take only the room of what
// the last frame did not draw.
TEST_F(Ahead, APictureMadeAheadNeverPushesOutWhatIsOnTheScreen) {
  platform::Renderer tight(pack(), 180 * 1024);
  frame(tight);
  frame(tight);
  const std::uint64_t shown = tight.stats().picturesRasterised;
  struct Case {
    const char* what;
    double scale;  // of the disc, in stage units per unit of its own
    std::size_t held;
  };
  const Case cases[] = {
      {"too large for the room beside the stage's", 1.5, 0},
      {"small enough for it", 0.5, 1},
  };
  for (const Case& c : cases) {
    tight.soonShown({{picture("pictures/disc.svg"), eng::Matrix::of(700, 400, c.scale, c.scale, 0)}});
    EXPECT_FALSE(tight.preparing(std::chrono::minutes(1)));
    frame(tight);  // takes it in, if there is room
    EXPECT_EQ(tight.stats().madeAheadHeld, c.held) << c.what;
    EXPECT_EQ(tight.stats().picturesRasterised - tight.stats().picturesMadeAhead, shown)
        << c.what << ": nothing on the stage had to be made again";
  }
}

// A word heard between frames, as a child moves on from a stage: what the frame before the last
// one drew and the last one did not (a stage left, an advert gone) makes room for the pictures
// named, which the next frame then finds made.
TEST_F(Ahead, WhatTheLastFrameNoLongerDrewMakesRoomForAPictureMadeAheadBetweenFrames) {
  // Room for the stage and one large backdrop at 2x, not for two.
  platform::Renderer tight(pack(), 2 * 1024 * 1024);
  eng::Clip& back = root.addChild(scene.instantiate("Backdrop", "back"));
  back.setScale(0.5, 0.5);  // 800 x 480 pixels at 2x
  frame(tight);
  back.hide();
  frame(tight);  // the backdrop is off the screen, and kept while there is room
  const std::uint64_t made = tight.stats().picturesRasterised;
  tight.soonShown({{picture("pictures/backdrop.svg"), eng::Matrix::of(0, 0, 0.45, 0.45, 0)}});
  tight.finishPreparing();
  EXPECT_EQ(tight.stats().picturesMadeAhead, 1u);
  EXPECT_EQ(tight.stats().madeAheadHeld, 1u) << "kept in place of the backdrop's raster the last frame did not draw";
  back.setScale(0.45, 0.45);
  back.show();
  SurfacePtr shown = frame(tight);
  EXPECT_EQ(tight.stats().picturesRasterised, made + 1) << "drawn from the raster made ahead";
  platform::Renderer fresh(pack());
  EXPECT_TRUE(samePixels(shown.get(), frame(fresh).get()));
}

}  // namespace
