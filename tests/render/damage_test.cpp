// Repainting only what changed gives the same picture as repainting everything, step after step.
#include <gtest/gtest.h>

#include <cstring>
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
  eng::Rect step(const char* what) {
    const eng::Rect area = tracker.update(scene);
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
  EXPECT_EQ(step("the first frame").width(), 800);
  EXPECT_TRUE(step("nothing changed").empty());
  eng::Clip& square = root.at("square");
  square.setPosition({150, 140});
  const eng::Rect moved = step("a move");
  EXPECT_LT(moved.width() * moved.height(), 800 * 480 / 10) << "a small move damages a small part";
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
  const eng::Rect painted = step("a stroke");
  EXPECT_LT(painted.width(), 200);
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

INSTANTIATE_TEST_SUITE_P(Scales, Damage, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
