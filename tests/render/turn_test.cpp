// A turned picture (her head tilted, confetti spinning) once it holds its turn is drawn from a
// raster made at that turn, pixel for pixel, as crisp as drawing it directly; a window draws it
// resampled from its upright raster while it turns and gets the raster of a turn it holds from
// the workers; a picture keeps no more than the raster of the turn it is at; one librsvg cannot
// draw at some turn is drawn there from its upright raster.
#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene.h"
#include "platform/cairo/renderer.h"
#include "platform/common/damage.h"
#include "tests/pack_loader.h"
#include "tests/render/same_pixels.h"

namespace {

const eng::ArtPack& pack() {
  static const eng::ArtPack p = loadPackOrAbort(RENDER_PACK_DIR);
  return p;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The largest difference of a colour channel, and the pixels that differ by more than `slack`.
struct Difference {
  int largest = 0;
  int beyond = 0;
};

Difference compare(cairo_surface_t* a, cairo_surface_t* b, int slack) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  Difference d;
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto pa = cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a) + x * 4;
      const auto pb = cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b) + x * 4;
      int most = 0;
      for (int k = 0; k < 4; ++k) most = std::max(most, std::abs(int(pa[k]) - int(pb[k])));
      d.largest = std::max(d.largest, most);
      d.beyond += most > slack;
    }
  return d;
}

// The picture clip of an instance of a symbol of one picture.
const eng::Clip& pictureOf(const eng::Clip& c) {
  for (std::size_t i = 0; i < c.numChildren(); ++i)
    if (c.childAt(i)->picture()) return *c.childAt(i);
  return c;
}

// The stage with `clip` drawn directly by librsvg through its transform, not from a raster.
Surface drawnDirectly(eng::Scene& scene, eng::Clip& clip, double scale) {
  clip.hide();
  platform::Renderer without(pack());
  Surface s(without.renderToSurface(scene, scale), &cairo_surface_destroy);
  clip.show();
  const eng::Clip& pc = pictureOf(clip);
  const eng::PictureAsset& pic = *pc.picture();
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(pic.svg.data()), pic.svg.size(), nullptr);
  EXPECT_NE(handle, nullptr);
  if (!handle) return s;
  cairo_t* cr = cairo_create(s.get());
  const eng::Matrix m = eng::Matrix{scale, 0, 0, scale, 0, 0} * pc.worldMatrix();
  const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
  const RsvgRectangle viewport{pic.viewBox.x0, pic.viewBox.y0, pic.viewBox.width(), pic.viewBox.height()};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(handle);
  return s;
}

// A window's frames: only what changed, and what the renderer has not settled, drawn again onto
// the picture it keeps.
struct Window {
  double scale;
  platform::Renderer renderer{pack()};
  platform::DamageTracker damage;
  Surface kept;
  explicit Window(double s)
      : scale(s), kept(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(800 * s), int(480 * s)), &cairo_surface_destroy) {
    renderer.allowStandIns(true);
  }
  void frame(const eng::Scene& scene) {
    platform::DamageRegion area = damage.update(scene);
    area.add(renderer.unsettled());
    if (area.empty()) return;
    cairo_t* cr = cairo_create(kept.get());
    renderer.render(cr, scene, scale, area);
    cairo_destroy(cr);
  }
};

struct Turns : ::testing::Test {
  eng::Scene scene{pack()};
  eng::Clip& root = scene.start();
  // Two halves, one see-through: an edge inside the picture as well as around it. Placed on whole
  // device pixels, where a raster drawn pixel for pixel lands exactly.
  eng::Clip& spun = root.addChild(scene.instantiate("Halves", "spun"));
  Turns() {
    spun.setPosition({200, 300});
    root.at("turned").setRotation(0);  // the pack's own turned square: only this one turns here
  }
};

// Anti-aliased edges may round a little differently when drawn into a raster first.
constexpr int kSlack = 2;

struct Held {
  double degrees;
  double scale;
};
const Held kHeld[] = {{30, 2}, {-12.5, 1.5}, {90, 1}, {200, 2}};

TEST_F(Turns, AHeldTurnInAScreenshotIsAsCrispAsDrawingThePictureDirectly) {
  for (const Held h : kHeld) {
    SCOPED_TRACE(::testing::Message() << h.degrees << " degrees at " << h.scale);
    spun.setRotation(h.degrees);
    platform::Renderer r(pack());
    Surface shot(r.renderToSurface(scene, h.scale), &cairo_surface_destroy);
    const Difference d = compare(shot.get(), drawnDirectly(scene, spun, h.scale).get(), kSlack);
    EXPECT_EQ(d.beyond, 0) << "largest difference " << d.largest;
    EXPECT_EQ(r.stats().turnsKept, 1u);
  }
}

TEST_F(Turns, InAWindowATurnHeldIsDrawnFromTheWorkersRasterOfItOnceItIsMade) {
  for (const Held h : kHeld) {
    SCOPED_TRACE(::testing::Message() << h.degrees << " degrees at " << h.scale);
    Window w(h.scale);
    spun.setRotation(0);
    w.frame(scene);
    spun.setRotation(h.degrees);
    w.frame(scene);  // it turned: resampled from its upright raster
    w.frame(scene);  // it holds the turn: the workers are asked for it
    EXPECT_FALSE(w.renderer.settled()) << "waiting for the raster of the turn";
    const std::uint64_t ahead = w.renderer.stats().picturesMadeAhead;
    w.renderer.finishPreparing();
    w.frame(scene);
    w.frame(scene);
    EXPECT_EQ(w.renderer.stats().picturesMadeAhead, ahead + 1) << "made by a worker";
    EXPECT_TRUE(w.renderer.settled());
    const Surface direct = drawnDirectly(scene, spun, h.scale);
    const Difference d = compare(w.kept.get(), direct.get(), kSlack);
    EXPECT_EQ(d.beyond, 0) << "largest difference " << d.largest;
    // The window's frames drawn in parts give what a whole repaint gives.
    platform::Renderer whole(pack());
    Surface all(whole.renderToSurface(scene, h.scale), &cairo_surface_destroy);
    EXPECT_TRUE(samePixels(w.kept.get(), all.get()));
  }
}

TEST_F(Turns, InAWindowATurningPictureIsResampledFromItsUprightRasterAndNothingIsMadeForIt) {
  Window w(2);
  w.frame(scene);
  const platform::Renderer::Stats before = w.renderer.stats();
  for (int f = 1; f <= 40; ++f) {
    spun.setRotation(f * 4.7);
    w.frame(scene);
    w.renderer.preparing();
  }
  w.renderer.finishPreparing();
  const platform::Renderer::Stats after = w.renderer.stats();
  EXPECT_EQ(after.picturesRasterised, before.picturesRasterised);
  EXPECT_EQ(after.turnsKept, 0u);
  // Resampled it is blurred at its edges: not what drawing it directly gives.
  EXPECT_GT(compare(w.kept.get(), drawnDirectly(scene, spun, 2).get(), kSlack).beyond, 0);
}

TEST_F(Turns, APictureThatTurnsBackAndForthKeepsOnlyTheRasterOfTheTurnItIsAt) {
  struct Case {
    bool window;
    int holdFrames;
  };
  for (const Case c : {Case{false, 1}, Case{false, 3}, Case{true, 3}}) {
    SCOPED_TRACE(::testing::Message() << (c.window ? "in a window" : "screenshots") << ", held " << c.holdFrames);
    Window w(2);
    w.renderer.allowStandIns(c.window);
    for (int swing = 0; swing < 6; ++swing) {
      spun.setRotation(swing % 2 ? 10 : -10);
      for (int f = 0; f < c.holdFrames; ++f) {
        w.frame(scene);
        w.renderer.finishPreparing();
        EXPECT_LE(w.renderer.stats().turnsKept, 1u) << "swing " << swing;
      }
    }
    w.frame(scene);
    EXPECT_EQ(w.renderer.stats().turnsKept, 1u) << "the turn it holds";
    spun.setRotation(0);
    w.frame(scene);
    EXPECT_EQ(w.renderer.stats().turnsKept, 0u) << "upright again";
  }
}

// librsvg cannot draw a line of no height with an opacity of its own at some turns (it takes the
// line's layer for a box of no size): there the picture is drawn from its upright raster, not left
// out.
TEST_F(Turns, APictureLibrsvgCannotDrawAtATurnIsStillDrawnThere) {
  eng::Clip& streak = root.addChild(scene.instantiate("Streak", "streak"));
  streak.setPosition({500, 300});
  streak.setRotation(140);
  // Points of its blue body, in its own units, and where they are on the device at 2x: one off
  // its middle, one near a corner that lies beyond where it would reach upright.
  auto onDevice = [&](eng::Point p) {
    const eng::Point q = pictureOf(streak).worldMatrix().apply(p);
    return std::pair<int, int>{int(std::floor(q.x * 2)), int(std::floor(q.y * 2))};
  };
  const auto [mx, my] = onDevice({0, 8});
  const auto [cx, cy] = onDevice({22, -10});
  ASSERT_GT(cy, (300 + 15) * 2) << "beyond its upright box";
  auto blueAt = [&](cairo_surface_t* s, int px, int py) {
    cairo_surface_flush(s);
    const auto v = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                            py * cairo_image_surface_get_stride(s) + px * 4);
    return (v & 0xFFFFFF) == 0x2244FF;
  };
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "in a window" : "a screenshot");
    Window w(2);
    w.renderer.allowStandIns(window);
    w.frame(scene);
    w.frame(scene);
    w.renderer.finishPreparing();
    w.frame(scene);
    w.frame(scene);
    EXPECT_TRUE(blueAt(w.kept.get(), mx, my)) << "off its middle";
    EXPECT_TRUE(blueAt(w.kept.get(), cx, cy)) << "near a corner, turned";
    EXPECT_EQ(w.renderer.stats().turnsKept, 0u) << "nothing came of its turn";
  }
}

}  // namespace
