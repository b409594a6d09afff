// What lies wholly under an opaque picture is left out of a frame: the frame must show exactly
// the pixels it shows when everything is drawn. A table of covers (whole, partial, see-through,
// faded, in a group, tinted, masked, turned, scaled, off whole pixels, at the stage's edge) over
// what they may hide, drawn at several scales, whole and in part.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "platform/cairo/renderer.h"
#include "tests/pack_loader.h"

namespace {

const eng::ArtPack& coverPack() {
  static const eng::ArtPack p = loadPackOrAbort(COVER_PACK_DIR);
  return p;
}

using SurfaceOf = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The first pixel two images differ at, or "" when they are the same.
std::string firstDifference(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return "sizes differ";
  const int stride = cairo_image_surface_get_stride(a);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto va = *reinterpret_cast<const std::uint32_t*>(pa + y * stride + x * 4);
      const auto vb = *reinterpret_cast<const std::uint32_t*>(pb + y * stride + x * 4);
      if (va != vb) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

struct Scene {
  eng::Scene scene{coverPack()};
  eng::Clip& root = scene.start();
  std::vector<eng::Clip*> masked;
  ~Scene() {
    for (eng::Clip* c : masked) c->setMask(nullptr);
  }
  eng::Clip& add(eng::Clip& parent, const char* symbol, double x, double y) {
    eng::Clip& c = parent.addChild(scene.instantiate(symbol, symbol));
    c.setPosition({x, y});
    return c;
  }
  eng::Clip& add(const char* symbol, double x, double y) { return add(root, symbol, x, y); }
  void mask(eng::Clip& c, eng::Clip& shape) {
    c.setMask(&shape);
    masked.push_back(&c);
  }
  eng::Clip& image(double x, double y) {
    auto img = std::make_unique<eng::Image>();
    img->width = img->height = 20;
    img->rgba.assign(20 * 20 * 4, 0);
    for (std::size_t i = 0; i < img->rgba.size(); i += 4) {
      img->rgba[i + 1] = 200;
      img->rgba[i + 3] = 255;
    }
    eng::Clip& c = root.addChild(scene.createImage("picture", std::move(img)));
    c.setPosition({x, y});
    return c;
  }
};

enum Hides { kNo, kYes };  // whether the frame leaves something out

struct Case {
  const char* what;
  std::function<void(Scene&)> build;
  Hides hides;
};

// The curtain is 300 x 200 with rounded corners and a half-clear window at 120..180 x 150..190
// of its own; placed at (200, 100) it leaves out a square at (350, 175).
const Case kCases[] = {
    {"a square wholly under the curtain", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Curtain", 200, 100);
     }, kYes},
    {"a square across the curtain's edge", [](Scene& s) {
       s.add("Square", 205, 175);
       s.add("Curtain", 200, 100);
     }, kNo},
    {"a small square under its rounded corner", [](Scene& s) {
       s.add("Square", 209, 109).setScale(0.3, 0.3);
       s.add("Curtain", 200, 100);
     }, kNo},
    {"a square under its half-clear window", [](Scene& s) {
       s.add("Square", 350, 270);
       s.add("Curtain", 200, 100);
     }, kNo},
    {"a square flush with the curtain's straight edge, off whole pixels", [](Scene& s) {
       s.add("Square", 220.3, 175.6);
       s.add("Curtain", 200, 100);
     }, kNo},
    {"a square over the curtain", [](Scene& s) {
       s.add("Curtain", 200, 100);
       s.add("Square", 350, 175);
     }, kNo},
    {"the curtain faded", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Curtain", 200, 100).setAlpha(0.5);
     }, kNo},
    {"the curtain in a faded group", [](Scene& s) {
       s.add("Square", 350, 175);
       eng::Clip& group = s.root.addChild(s.scene.createEmpty("group"));
       s.add(group, "Curtain", 200, 100);
       s.add(group, "Square", 600, 400);
       group.setAlpha(0.6);
     }, kNo},
    {"the curtain tinted", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Curtain", 200, 100).setTint(0x3060A0);
     }, kNo},
    {"the curtain masked", [](Scene& s) {
       s.add("Square", 350, 175);
       eng::Clip& shape = s.add("Disc", 350, 175);
       shape.setScale(3, 3);
       s.mask(s.add("Curtain", 200, 100), shape);
     }, kNo},
    {"the curtain turned, drawn from the raster of its turn", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Curtain", 200, 100).setRotation(5);
     }, kYes},
    {"a see-through veil", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Veil", 200, 100);
     }, kNo},
    {"a square under two curtains side by side, neither covering it whole", [](Scene& s) {
       s.add("Square", 500, 175);
       s.add("Curtain", 200, 100);
       s.add("Curtain", 499, 100);
     }, kNo},
    {"the curtain scaled up", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Curtain", 150, 60).setScale(1.5, 1.5);
     }, kYes},
    {"the curtain off whole pixels", [](Scene& s) {
       s.add("Square", 350, 175);
       s.add("Curtain", 200.4, 100.6);
     }, kYes},
    {"a tinted square, a masked pair and a faded pair under the curtain", [](Scene& s) {
       s.add("Square", 260, 160).setTint(0x00AA00);
       eng::Clip& pair = s.add("Pair", 350, 160);
       eng::Clip& shape = s.add("Disc", 350, 160);
       s.mask(pair, shape);
       s.add("Pair", 420, 220).setAlpha(0.5);
       s.add("Curtain", 200, 100);
     }, kYes},
    {"an image under the curtain", [](Scene& s) {
       s.image(330, 160);
       s.add("Curtain", 200, 100);
     }, kYes},
    {"the curtain across the stage's edge", [](Scene& s) {
       s.add("Square", 740, 420);
       s.add("Square", 790, 470);
       s.add("Curtain", 600, 350);
     }, kYes},
    {"a backdrop the size of the stage under another", [](Scene& s) {
       s.add("Backdrop", 0, 0);
       s.add("Square", 350, 175);
       s.add("Backdrop", 0, 0);
     }, kYes},
};

// Whole stage, a part inside the curtain, a part across the stage's corner.
const eng::Rect kAreas[] = {{0, 0, 800, 480}, {300, 150, 400, 220}, {590, 340, 800, 480}};

TEST(HidingCovered, LeavesOutOnlyWhatNoPixelShows) {
  for (const Case& c : kCases)
    for (double scale : {1.0, 2.0, 1.37}) {
      Scene s;
      c.build(s);
      platform::Renderer hiding(coverPack()), drawingAll(coverPack());
      drawingAll.hideCovered(false);
      for (const eng::Rect& area : kAreas) {
        SurfaceOf a(hiding.renderToSurface(s.scene, scale, area), &cairo_surface_destroy);
        const std::size_t left = hiding.stats().hiddenInLastFrame;
        SurfaceOf b(drawingAll.renderToSurface(s.scene, scale, area), &cairo_surface_destroy);
        EXPECT_EQ(firstDifference(a.get(), b.get()), "")
            << c.what << " at scale " << scale << " in " << area.x0 << "," << area.y0;
        if (area.width() == 800) {
          EXPECT_EQ(left > 0, c.hides == kYes) << c.what << " at scale " << scale;
        }
        EXPECT_EQ(drawingAll.stats().hiddenInLastFrame, 0u);
      }
    }
}

// A picture as large as the stage is hidden under another only where the stage's edge falls on
// whole pixels: elsewhere the pixels along the edge are partly what lies under both.
TEST(HidingCovered, AStageSizedPictureIsHiddenUnderAnotherWhereTheEdgeIsOnWholePixels) {
  Scene s;
  s.add("Backdrop", 0, 0);
  s.add("Backdrop", 0, 0);
  platform::Renderer renderer(coverPack());
  auto leftOut = [&](double scale) {
    SurfaceOf(renderer.renderToSurface(s.scene, scale), &cairo_surface_destroy);
    return renderer.stats().hiddenInLastFrame;
  };
  EXPECT_EQ(leftOut(1), 2u) << "the floor and the backdrop under the other";
  EXPECT_EQ(leftOut(2), 2u);
  EXPECT_EQ(leftOut(1.37), 1u) << "the floor only";
}

// A frame that needs pictures not made yet draws, once they are made, the very pixels it draws
// when they were made before: also along an edge of the stage that cuts pixels in part.
TEST(FirstShowing, AFrameThatMakesItsPicturesLooksAsOneThatFindsThemMade) {
  Scene s;
  s.add("Square", 350, 475);
  s.add("Veil", 600, 350);
  for (double scale : {1.0, 1.37}) {
    platform::Renderer renderer(coverPack());
    SurfaceOf first(renderer.renderToSurface(s.scene, scale), &cairo_surface_destroy);
    const std::uint64_t made = renderer.stats().picturesRasterised;
    SurfaceOf again(renderer.renderToSurface(s.scene, scale), &cairo_surface_destroy);
    EXPECT_EQ(renderer.stats().picturesRasterised, made) << "made once";
    EXPECT_EQ(firstDifference(first.get(), again.get()), "") << "at scale " << scale;
  }
}

// Under a cover for a while (an advert), a picture stays as kept as one on show: uncovered again,
// it is not made again. Hidden for long (a background under another), it gives its memory back
// when room is needed.
TEST(HidingCovered, KeepsTheRastersOfWhatItHidesForAWhile) {
  const struct {
    int framesHidden;
    bool keptWhole;
  } cases[] = {{5, true}, {250, true}, {400, false}};
  for (const auto& c : cases) {
    Scene s;
    s.add("Square", 350, 175);
    eng::Clip& curtain = s.add("Curtain", 200, 100);
    curtain.hide();
    platform::Renderer renderer(coverPack(), 250000);  // less than the curtain, the floor and the square
    SurfaceOf first(renderer.renderToSurface(s.scene, 1), &cairo_surface_destroy);
    curtain.show();
    for (int i = 0; i < c.framesHidden; ++i) SurfaceOf(renderer.renderToSurface(s.scene, 1), &cairo_surface_destroy);
    EXPECT_GT(renderer.stats().hiddenInLastFrame, 0u);
    const std::uint64_t made = renderer.stats().picturesRasterised;
    curtain.hide();
    SurfaceOf again(renderer.renderToSurface(s.scene, 1), &cairo_surface_destroy);
    EXPECT_EQ(renderer.stats().picturesRasterised == made, c.keptWhole) << c.framesHidden << " frames hidden";
    EXPECT_EQ(firstDifference(first.get(), again.get()), "");
  }
}

}  // namespace
