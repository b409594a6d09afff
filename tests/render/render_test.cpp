// The cairo renderer against a small pack of its own: where pictures land, what is not drawn,
// group fades, tints, masked paint, dots, the incremental paint layers and the caches, the
// stand-ins a window draws while exact rasters are made, scale.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "platform/cairo/renderer.h"
#include "tests/pack_loader.h"

namespace {

const eng::ArtPack& pack() {
  static const eng::ArtPack p = loadPackOrAbort(RENDER_PACK_DIR);
  return p;
}

struct Rgb {
  int r, g, b;
};
void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

constexpr Rgb kStage{0xFD, 0xE8, 0xEF};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

Rgb rgb(eng::Colour c) { return {int(c >> 16), int((c >> 8) & 0xFF), int(c & 0xFF)}; }
// `top` at `alpha` over `under`.
Rgb over(Rgb top, double alpha, Rgb under) {
  auto mix = [&](int t, int u) { return int(t * alpha + u * (1 - alpha) + 0.5); };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}

::testing::AssertionResult near(Rgb got, Rgb want) {
  if (std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(got) << ", want "
                                       << ::testing::PrintToString(want);
}

// A rendered stage, read pixel by pixel.
struct Shot {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surf;
  explicit Shot(cairo_surface_t* s) : surf(s, &cairo_surface_destroy) {}
  int width() const { return cairo_image_surface_get_width(surf.get()); }
  int height() const { return cairo_image_surface_get_height(surf.get()); }
  Rgb at(int x, int y) const {
    const unsigned char* d = cairo_image_surface_get_data(surf.get());
    const auto v = *reinterpret_cast<const std::uint32_t*>(d + y * cairo_image_surface_get_stride(surf.get()) + x * 4);
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
  }
  bool sameAs(const Shot& o) const {
    const int stride = cairo_image_surface_get_stride(surf.get());
    if (width() != o.width() || height() != o.height()) return false;
    const unsigned char* a = cairo_image_surface_get_data(surf.get());
    const unsigned char* b = cairo_image_surface_get_data(o.surf.get());
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width() * 4; ++x)
        if (a[y * stride + x] != b[y * stride + x]) return false;
    return true;
  }
};

struct Render : ::testing::Test {
  eng::Scene scene{pack()};
  eng::Clip& root = scene.start();
  platform::Renderer renderer{pack()};

  std::vector<eng::Clip*> masked;

  // The engine does not yet let go of a mask that dies before the clip it masks.
  void TearDown() override {
    for (eng::Clip* c : masked) c->setMask(nullptr);
  }

  Shot shot(double scale = 1) { return Shot(renderer.renderToSurface(scene, scale)); }
  eng::StrokeLayer& addStrokes(eng::Clip& parent, std::size_t at = 0) {
    eng::Clip& c = parent.addChildAt(scene.createStrokes("shapes"), at);
    return *c.strokes();
  }
  void maskPanelPaint() {
    eng::Clip& panel = root.at("panel");
    panel.at("shapes").setMask(&panel.at("masca"));
    masked.push_back(&panel.at("shapes"));
  }
};

struct Spot {
  const char* what;
  int x, y;
  Rgb want;
};

TEST_F(Render, PicturesShowWhereTheyArePlacedAndHiddenOrUnseenClipsDrawNothing) {
  const Shot s = shot();
  const Spot spots[] = {
      {"square centre", 100, 100, kRed},
      {"square, near its corner", 118, 118, kRed},
      {"just right of the square", 123, 100, kStage},
      {"just above the square", 100, 77, kStage},
      {"hidden square", 200, 100, kStage},
      {"square at alpha 0", 300, 100, kStage},
      {"turned square, centre", 400, 100, kRed},
      {"turned square, its tip", 426, 100, kRed},
      {"where the corner would be unturned", 418, 118, kStage},
  };
  for (const Spot& p : spots) EXPECT_TRUE(near(s.at(p.x, p.y), p.want)) << p.what;
}

TEST_F(Render, AHalfTransparentClipFadesItsOverlappingChildrenAsOne) {
  // Two squares overlap over x 490..510; the group is at alpha 0.5.
  const Shot s = shot();
  const Rgb faded = over(kRed, 0.5, kStage);
  EXPECT_TRUE(near(s.at(480, 100), faded)) << "one square";
  EXPECT_TRUE(near(s.at(500, 100), faded)) << "both squares";
}

TEST_F(Render, ATintRecoloursKeepingTheClipsOwnOpacity) {
  // The picture is opaque red on its left half and half-transparent red on its right half.
  const Shot s = shot();
  const Rgb tint{0x00, 0xAA, 0x00};
  EXPECT_TRUE(near(s.at(610, 110), tint)) << "opaque half";
  EXPECT_TRUE(near(s.at(630, 110), over(tint, 0.5, kStage))) << "half-transparent half";
  EXPECT_TRUE(near(s.at(645, 110), kStage)) << "beside the picture";
}

TEST_F(Render, AMaskedStrokeLayerShowsOnlyInsideTheMaskAndTheMaskIsNotDrawn) {
  eng::Clip& panel = root.at("panel");  // at (300, 300); its mask is a disc of radius 30
  eng::StrokeLayer& paint = addStrokes(panel, 1);
  paint.setStyle({20, 0x00FF00});
  paint.moveTo({-80, 0});
  paint.lineTo({80, 0});

  const Shot before = shot();
  EXPECT_TRUE(near(before.at(340, 300), kGreen)) << "the stroke runs past the disc";
  EXPECT_TRUE(near(before.at(300, 325), kBlue)) << "the disc shows while it is no mask";

  maskPanelPaint();
  const Shot s = shot();
  const Spot spots[] = {
      {"stroke inside the disc", 300, 300, kGreen},
      {"stroke near the disc's edge", 325, 300, kGreen},
      {"stroke outside the disc", 340, 300, kStage},
      {"stroke far outside", 370, 300, kStage},
      {"the disc itself, off the stroke", 300, 325, kStage},
  };
  for (const Spot& p : spots) EXPECT_TRUE(near(s.at(p.x, p.y), p.want)) << p.what;
}

TEST_F(Render, AZeroLengthSegmentPaintsADotAsWideAsTheStroke) {
  eng::StrokeLayer& paint = addStrokes(root, root.numChildren());
  paint.setStyle({20, 0x0000FF});
  paint.moveTo({700, 420});
  paint.lineTo({700, 420});
  const Shot s = shot();
  const Spot spots[] = {
      {"centre", 700, 420, kBlue},
      {"inside, right", 708, 420, kBlue},
      {"inside, up", 700, 412, kBlue},
      {"outside, right", 712, 420, kStage},
      {"outside, down", 700, 432, kStage},
      {"outside, diagonally", 709, 429, kStage},
  };
  for (const Spot& p : spots) EXPECT_TRUE(near(s.at(p.x, p.y), p.want)) << p.what;
}

// Paints a zigzag of `n` segments from `start`, moving by `step`, in changing widths and colours.
void zigzag(eng::StrokeLayer& l, eng::Point start, eng::Point step, int n, unsigned seed) {
  l.moveTo(start);
  eng::Point p = start;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    l.setStyle({4.0 + (seed >> 16) % 30, (seed >> 8) & 0xFFFFFF});
    p = {p.x + step.x, p.y + step.y * ((i % 2) ? -1 : 1)};
    l.lineTo(p);
  }
}

TEST_F(Render, IncrementalStrokesGiveTheSamePixelsAsAFullRedraw) {
  eng::StrokeLayer& free = addStrokes(root, root.numChildren());
  eng::Clip& panel = root.at("panel");
  eng::StrokeLayer& inDisc = addStrokes(panel, 1);
  maskPanelPaint();

  auto freshRender = [&] {
    platform::Renderer fresh(pack());
    return Shot(fresh.renderToSurface(scene, 1.5));
  };
  struct Batch {
    const char* what;
    bool clearFirst;
    eng::Point start, step;
    int n;
  };
  // Starting small and spreading out makes the cached rasters grow; clearing starts them over.
  const Batch batches[] = {
      {"first strokes", false, {250, 250}, {3, 5}, 10},
      {"more strokes nearby", false, {280, 280}, {4, 6}, 25},
      {"strokes far away", false, {20, 30}, {30, 40}, 25},
      {"after a clear", true, {320, 310}, {2, 3}, 8},
      {"after a clear, elsewhere", true, {600, 400}, {-20, 15}, 30},
      {"more after the clear", false, {100, 450}, {25, -10}, 20},
  };
  unsigned seed = 7;
  for (const Batch& b : batches) {
    SCOPED_TRACE(b.what);
    if (b.clearFirst) {
      free.clear();
      inDisc.clear();
    }
    const std::uint64_t before = renderer.stats().segmentsDrawn;
    zigzag(free, b.start, b.step, b.n, seed++);
    zigzag(inDisc, {b.start.x - 300, b.start.y - 300}, b.step, b.n, seed++);
    const Shot cached(renderer.renderToSurface(scene, 1.5));
    EXPECT_EQ(renderer.stats().segmentsDrawn - before, 2u * b.n) << "only the new segments are drawn";
    EXPECT_TRUE(cached.sameAs(freshRender()));
  }
  const std::uint64_t settled = renderer.stats().segmentsDrawn;
  shot(1.5);
  EXPECT_EQ(renderer.stats().segmentsDrawn, settled) << "an unchanged layer costs no segments";
}

// Renders frames until every stand-in has been replaced by its exact raster.
void settle(platform::Renderer& r, const eng::Scene& scene, double scale) {
  for (int i = 0; i < 4000 && !r.settled(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Shot(r.renderToSurface(scene, scale));
  }
  EXPECT_TRUE(r.settled()) << "the stand-ins never settled";
}

TEST_F(Render, APaintLayerKeepsItsRasterWhenHiddenForAFrameOrShownAtAnotherScale) {
  eng::Clip& layerClip = root.addChildAt(scene.createStrokes("paint"), root.numChildren());
  eng::StrokeLayer& paint = *layerClip.strokes();
  zigzag(paint, {100, 300}, {3, 7}, 400, 11);
  struct Case {
    const char* what;
    bool standIns;
    bool hideFirst;
    double scale;
    bool drawnAtOnce;  // every segment drawn again in the frame that shows the layer
    bool drawnAside;   // every segment drawn again on another thread, for the exact raster
  };
  const Case cases[] = {
      {"hidden for a frame", false, true, 1, false, false},
      {"hidden for a frame, in a window", true, true, 1, false, false},
      {"another scale, in a screenshot", false, false, 1.5, true, false},
      {"another scale, in a window", true, false, 1.5, false, true},
      {"the first scale again, in a window", true, false, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Renderer r(pack());
    r.allowStandIns(c.standIns);
    Shot(r.renderToSurface(scene, 1));
    if (c.standIns && c.scale == 1) {  // back from another scale
      Shot(r.renderToSurface(scene, 1.5));
      settle(r, scene, 1.5);
    }
    if (c.hideFirst) {
      layerClip.hide();
      Shot(r.renderToSurface(scene, 1));
      layerClip.show();
    }
    const platform::Renderer::Stats before = r.stats();
    const Shot first(r.renderToSurface(scene, c.scale));
    // However soon the other thread is done, the frame itself draws no segment in a window.
    EXPECT_EQ(r.stats().segmentsDrawn - before.segmentsDrawn, c.drawnAtOnce ? paint.segments().size() : 0u);
    settle(r, scene, c.scale);
    EXPECT_EQ(r.stats().segmentsDrawn - before.segmentsDrawn, c.drawnAtOnce ? paint.segments().size() : 0u);
    EXPECT_EQ(r.stats().segmentsDrawnAside - before.segmentsDrawnAside, c.drawnAside ? paint.segments().size() : 0u);
    platform::Renderer fresh(pack());
    EXPECT_TRUE(Shot(r.renderToSurface(scene, c.scale)).sameAs(Shot(fresh.renderToSurface(scene, c.scale))))
        << "exact once settled";
    // Painting goes on at the new scale, segment by segment, with the same pixels.
    zigzag(paint, {500, 100}, {-4, 5}, 30, 12);
    EXPECT_TRUE(Shot(r.renderToSurface(scene, c.scale)).sameAs(Shot(fresh.renderToSurface(scene, c.scale))));
    paint.clear();
    zigzag(paint, {100, 300}, {3, 7}, 400, 11);
  }
}

// A long stroke is handed to the thread that draws its exact raster in blocks the cache keeps
// from one scale to the next: every step below must still draw exactly the layer as it is now.
TEST_F(Render, ALongStrokeShownAtOneScaleAfterAnotherIsExactAtEach) {
  eng::Clip& layerClip = root.addChildAt(scene.createStrokes("paint"), root.numChildren());
  eng::StrokeLayer& paint = *layerClip.strokes();
  zigzag(paint, {60, 200}, {0.08, 9}, 9000, 21);  // over two blocks and a part of one
  struct Step {
    const char* what;
    double scale;  // one not drawn before, so the old scale's raster stands in
    int cleared;  // 0: painting goes on; else the layer is cleared and painted again, this seed
    int more;     // segments painted before the step
  };
  const Step steps[] = {
      {"a first new scale", 1.5, 0, 0},
      {"another scale, the stroke a little longer", 1.25, 0, 30},
      {"another scale, a block longer", 1.75, 0, 4200},
      {"cleared and painted again as long", 1.4, 22, 0},
      {"cleared, painted again and longer", 1.3, 23, 5000},
  };
  platform::Renderer r(pack());
  r.allowStandIns(true);
  Shot(r.renderToSurface(scene, 1));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.cleared) {
      paint.clear();
      zigzag(paint, {60, 200}, {0.08, 9}, 9000, unsigned(s.cleared));
      Shot(r.renderToSurface(scene, 1));  // drawn at the old scale, so the next frame takes its raster as stand-in
    }
    const std::size_t shownBefore = paint.segments().size();  // the old scale's raster holds these
    if (s.more) zigzag(paint, {400, 120}, {0.05, -7}, s.more, unsigned(s.more));
    const std::uint64_t aside = r.stats().segmentsDrawnAside;
    Shot(r.renderToSurface(scene, s.scale));
    settle(r, scene, s.scale);
    EXPECT_EQ(r.stats().segmentsDrawnAside - aside, shownBefore) << "drawn exactly on another thread";
    platform::Renderer fresh(pack());
    EXPECT_TRUE(Shot(r.renderToSurface(scene, s.scale)).sameAs(Shot(fresh.renderToSurface(scene, s.scale))));
  }
}

TEST_F(Render, InAWindowAShrinkingPictureIsDrawnFromItsLargerRasterThenExactlyWhenItStops) {
  renderer.allowStandIns(true);
  eng::Clip& square = root.at("square");
  shot(2);
  const std::uint64_t made = renderer.stats().picturesRasterised;
  for (double s = 0.98; s > 0.6; s -= 0.02) {
    square.setScale(s, s);
    shot(2);
    EXPECT_FALSE(renderer.unsettled().empty()) << "drawn from a stand-in at " << s;
  }
  EXPECT_EQ(renderer.stats().picturesRasterised, made) << "no new raster while it shrinks";
  shot(2);  // it stopped: the next frame is exact
  EXPECT_EQ(renderer.stats().picturesRasterised, made + 1);
  EXPECT_TRUE(renderer.unsettled().empty());
  platform::Renderer fresh(pack());
  EXPECT_TRUE(shot(2).sameAs(Shot(fresh.renderToSurface(scene, 2))));
}

// A picture drawn at a scale a hair's breadth from one it has a raster of (a stage that lands a
// clip a little off where it was, a worker ahead of the frame at the scale the game foretold) is
// drawn, once it holds still, as a renderer that never saw the other scale draws it.
TEST_F(Render, APictureAHairFromAnEarlierScaleIsDrawnAsIfThatScaleWereNeverSeen) {
  struct Case {
    double scale;
    bool standIns;
  };
  for (const Case c : {Case{1.002, false}, Case{0.998, false}, Case{1.002, true}, Case{0.998, true}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << (c.standIns ? ", in a window" : ""));
    eng::Clip& square = root.at("square");
    square.setScale(1, 1);
    platform::Renderer seen(pack());
    seen.allowStandIns(c.standIns);
    Shot(seen.renderToSurface(scene, 2));
    square.setScale(c.scale, c.scale);
    Shot(seen.renderToSurface(scene, 2));  // a window draws again what it drew from a stand-in
    const Shot after(seen.renderToSurface(scene, 2));
    platform::Renderer fresh(pack());
    EXPECT_TRUE(after.sameAs(Shot(fresh.renderToSurface(scene, 2))));
  }
}

TEST_F(Render, PicturesAreRasterisedOncePerScale) {
  shot();
  const std::uint64_t once = renderer.stats().picturesRasterised;
  EXPECT_GT(once, 0u);
  shot();
  EXPECT_EQ(renderer.stats().picturesRasterised, once) << "the same frame again";
  shot(2);
  const std::uint64_t twice = renderer.stats().picturesRasterised;
  EXPECT_GT(twice, once) << "a new scale";
  shot();
  EXPECT_EQ(renderer.stats().picturesRasterised, twice) << "back to the first scale";
}

TEST_F(Render, ScaleTwoDoublesTheScreenshot) {
  const std::string path = ::testing::TempDir() + "render_test_scale2.png";
  ASSERT_TRUE(renderer.screenshot(scene, path, 2));
  Shot s(cairo_image_surface_create_from_png(path.c_str()));
  std::remove(path.c_str());
  ASSERT_EQ(cairo_surface_status(s.surf.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(s.width(), 1600);
  EXPECT_EQ(s.height(), 960);
  EXPECT_TRUE(near(s.at(200, 200), kRed)) << "square centre";
  EXPECT_TRUE(near(s.at(236, 236), kRed)) << "near the square's corner";
  EXPECT_TRUE(near(s.at(244, 200), kStage)) << "right of the square";
}

TEST_F(Render, ImagesAreStraightRgba) {
  // 20 x 10: opaque blue on the left, green at alpha 128 on the right.
  auto img = std::make_unique<eng::Image>();
  img->width = 20;
  img->height = 10;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool left = x < 10;
      const unsigned char px[4] = {0, static_cast<unsigned char>(left ? 0 : 200),
                                   static_cast<unsigned char>(left ? 255 : 0),
                                   static_cast<unsigned char>(left ? 255 : 128)};
      img->rgba.insert(img->rgba.end(), px, px + 4);
    }
  eng::Clip& c = root.addChild(scene.createImage("banner", std::move(img)));
  c.setPosition({50, 400});
  const Shot s = shot();
  EXPECT_TRUE(near(s.at(55, 405), kBlue));
  EXPECT_TRUE(near(s.at(65, 405), over(Rgb{0, 200, 0}, 128 / 255.0, kStage)));
  EXPECT_TRUE(near(s.at(75, 405), kStage));
}

TEST_F(Render, TextIsDrawnInItsColourAlignedInItsBox) {
  // "Hi", right-aligned in the box 600..700 x 300..340.
  const Shot s = shot();
  const Rgb ink = rgb(0x4A2545);
  int left = 0, right = 0;
  for (int y = 300; y < 340; ++y)
    for (int x = 600; x < 700; ++x)
      if (near(s.at(x, y), ink)) ++(x < 650 ? left : right);
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 40);
}

}  // namespace
