// Repainting only what changed gives the same picture as repainting everything, step after step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "platform/common/damage.h"
#include "platform/cairo/renderer.h"
#include "tests/pack_loader.h"

namespace {

const eng::ArtPack& pack() {
  static const eng::ArtPack p = loadPackOrAbort(RENDER_PACK_DIR);
  return p;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// How many pixels of two surfaces of the same size differ.
int differing(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (std::memcmp(pa + y * stride + x * 4, pb + y * stride + x * 4, 4) != 0) ++n;
  return n;
}

class Damage : public ::testing::TestWithParam<double> {
 protected:
  eng::Scene scene{pack()};
  eng::Clip& root = scene.start();
  platform::Renderer incremental{pack()};
  platform::Renderer full{pack()};
  platform::DamageTracker tracker;
  double scale = GetParam();
  Surface kept{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(800 * GetParam()), int(480 * GetParam())),
               &cairo_surface_destroy};

  // Repaints the damage into the kept picture and checks it against a full repaint.
  platform::DamageRegion step(const char* what) {
    const platform::DamageRegion area = tracker.update(scene);
    if (!area.empty()) {
      cairo_t* cr = cairo_create(kept.get());
      incremental.render(cr, scene, scale, area);
      cairo_destroy(cr);
    }
    Surface fresh(full.renderToSurface(scene, scale), &cairo_surface_destroy);
    EXPECT_EQ(differing(kept.get(), fresh.get()), 0) << "after: " << what;
    return area;
  }
};

TEST_P(Damage, PartialRepaintsMatchFullOnes) {
  EXPECT_EQ(step("the first frame").bounds().width(), 800);
  EXPECT_TRUE(step("nothing changed").empty());
  eng::Clip& square = root.at("square");
  square.setPosition({150, 140});
  const platform::DamageRegion moved = step("a move");
  EXPECT_LT(moved.area(), 800 * 480 / 10) << "a small move damages a small part";
  root.at("hidden").show();
  step("a clip shown");
  square.setAlpha(0.4);
  step("a fade");
  root.at("tinted").setTint(0x2244FF);
  step("a new tint");
  root.at("turned").setRotation(10);
  step("a turn");
  root.at("label").setText("Hello");
  step("a new text");
  eng::Clip& panel = root.at("panel");
  eng::Clip& shapes = panel.addChild(scene.createStrokes("shapes"));
  shapes.setMask(&panel.at("masca"));
  shapes.strokes()->setStyle({14, 0xFF00AA});
  shapes.strokes()->moveTo({-30, 0});
  shapes.strokes()->lineTo({-30, 0});
  step("a dot");
  for (int i = 0; i < 5; ++i) shapes.strokes()->lineTo({-30.0 + 12 * i, 8.0 * (i % 2)});
  const platform::DamageRegion painted = step("a stroke");
  EXPECT_LT(painted.bounds().width(), 200);
  panel.at("masca").setScale(0.6, 0.6);
  step("the mask shrinks");
  shapes.strokes()->clear();
  step("the strokes are cleared");
  root.removeChild(&square);
  scene.turn([] {});
  step("a clip removed");
  root.addChild(scene.instantiate("Pair", "late")).setPosition({40, 400});
  step("a clip added");
}

// Changes far apart on the stage are drawn as boxes of their own, and what lies between them is
// left alone, yet the picture is the one a whole repaint makes; so is the picture when too many
// changes make one box of them all.
TEST_P(Damage, ChangesFarApartAreDrawnApart) {
  step("the first frame");
  root.at("square").setPosition({110, 105});        // top left: its old and new place, one box
  root.at("label").setText("Bye");                   // right, lower down
  root.at("panel").at("masca").setScale(0.8, 0.8);  // the middle, lower down
  const platform::DamageRegion three = step("three changes at once");
  EXPECT_EQ(three.boxes().size(), 3u);
  EXPECT_LT(three.area(), three.bounds().width() * three.bounds().height() / 3);

  // Every clip of the stage changes, and one more comes: one box around them all.
  root.at("square").setPosition({100, 100});
  root.at("hidden").show();
  root.at("ghost").setAlpha(1);
  root.at("turned").setRotation(10);
  root.at("faded").setAlpha(0.8);
  root.at("tinted").setTint(0x2244FF);
  root.at("panel").at("masca").setScale(1, 1);
  root.at("label").setText("Hi");
  root.addChild(scene.instantiate("Pair", "late")).setPosition({40, 400});
  const platform::DamageRegion all = step("nine changes at once");
  EXPECT_EQ(all.boxes().size(), 1u);

  // Some undone, a clip hidden: each box is drawn again.
  root.at("hidden").hide();
  root.at("tinted").setTint(0x00AA00);
  root.at("label").setText("Hello");
  EXPECT_EQ(step("three changes again").boxes().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Scales, Damage, ::testing::Values(1.0, 1.5, 2.0));

// Boxes that overlap or nearly touch become one; too many become the one box around them all.
TEST(DamageRegion, MergesNeighboursAndFallsBackToOneBox) {
  using R = eng::Rect;
  struct Case {
    const char* what;
    std::vector<R> added;
    std::vector<R> expected;  // in any order
  };
  const double near = platform::DamageRegion::kNear;
  std::vector<R> grid;
  for (std::size_t i = 0; i <= platform::DamageRegion::kMaxBoxes; ++i)
    grid.push_back({100.0 * double(i % 4), 100.0 * double(i / 4), 100.0 * double(i % 4) + 20, 100.0 * double(i / 4) + 20});
  const Case cases[] = {
      {"nothing", {}, {}},
      {"empty boxes", {{5, 5, 5, 9}, {3, 3, 1, 1}}, {}},
      {"one", {{1, 2, 3, 4}}, {{1, 2, 3, 4}}},
      {"far apart", {{0, 0, 10, 10}, {100, 0, 110, 10}}, {{0, 0, 10, 10}, {100, 0, 110, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 20}}, {{0, 0, 20, 20}}},
      {"one inside another", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
      {"nearly touching", {{0, 0, 10, 10}, {10 + near - 1, 0, 30, 10}}, {{0, 0, 30, 10}}},
      {"just far enough", {{0, 0, 10, 10}, {10 + near, 0, 30, 10}}, {{0, 0, 10, 10}, {10 + near, 0, 30, 10}}},
      {"a bridge joins two", {{0, 0, 10, 10}, {50, 0, 60, 10}, {8, 2, 52, 4}}, {{0, 0, 60, 10}}},
      {"a merged box reaches a third", {{0, 0, 10, 10}, {40, 0, 50, 10}, {10, 0, 36, 10}}, {{0, 0, 50, 10}}},
      {"too many", grid, {{0, 0, 320, 220}}},
  };
  for (const Case& c : cases) {
    platform::DamageRegion region;
    for (const R& r : c.added) region.add(r);
    std::vector<R> got(region.boxes().begin(), region.boxes().end());
    auto order = [](const R& a, const R& b) { return std::tie(a.x0, a.y0) < std::tie(b.x0, b.y0); };
    std::vector<R> want = c.expected;
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    EXPECT_EQ(got, want) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i)
      for (std::size_t j = i + 1; j < got.size(); ++j) EXPECT_FALSE(got[i].intersects(got[j])) << c.what;
  }
}

TEST(DamageRegion, ClipsToTheStage) {
  platform::DamageRegion region;
  region.add({-20, -20, 10, 10});
  region.add({700, 400, 900, 600});
  region.add({900, 0, 950, 50});  // wholly off the stage
  region.clipTo({0, 0, 800, 480});
  ASSERT_EQ(region.boxes().size(), 2u);
  EXPECT_EQ(region.bounds(), (eng::Rect{0, 0, 800, 480}));
  EXPECT_EQ(region.area(), 10 * 10 + 100 * 80);
}

}  // namespace
