// What a picture's text tells of its shape: a flat rectangle is found with its box, colour and
// opacity, a background that paints its whole view box opaque is known as one, and anything
// that may draw otherwise is neither.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/svg_shapes.h"

namespace {

// The view box starts at 0,0 and its size matches the picture's, so a rectangle of 800 by 480 with
// no x or y covers it exactly, and 799 falls one unit short. The closing tag is left out because
// svg() adds it; the "cut short" case uses this root by itself for just that reason.
const std::string kRoot = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480" width="800" height="480">)~";

// The body goes in unchanged between the root and its closing tag, so a case can hold any markup,
// well formed or not. Pass another root to test attributes on the svg element itself, such as an
// opacity. What belongs before the root, such as an XML declaration, has to be joined on in front
// of the result.
std::string svg(const std::string& body, const std::string& root = kRoot) { return root + body + "</svg>"; }

// Each refused case differs from an accepted rectangle in one respect, so a failure points at the
// rule that slipped. Keep to that when adding one: a case with two oddities would still pass if
// either rule were lost.
TEST(FlatFill, FoundOnlyInOneFlatRectangle) {
  const struct {
    const char* what;
    std::string text;
    // When this is false the text must give no fill at all, and the box, colour and opacity after
    // it are fillers that the loop does not compare.
    bool flat;
    // Held as two corners, not as a corner and a size: x -400 with width 800 gives x1 = -400 + 800
    // = 400, and y -240 with height 480 gives y1 = 240.
    eng::Rect box;
    // Six hex digits as one number, red highest. The short form doubles each digit, so #f0a is
    // expected as 0xFF00AA.
    std::uint32_t colour;
    // The product of fill-opacity and opacity, each counting as 1 when absent: 0.5 and 0.5 give
    // 0.25, and 0.62 alone stays 0.62.
    double alpha;
  } cases[] = {
      {"a veil", svg(R"~(<rect width="800" height="480" fill="#4A2545" fill-opacity="0.62"/>)~"), true, {0, 0, 800, 480}, 0x4A2545, 0.62},
      {"a flash", svg(R"~(<rect width="800" height="480" fill="#FFFFFF"/>)~"), true, {0, 0, 800, 480}, 0xFFFFFF, 1},
      {"placed, short colour, both opacities",
       svg(R"~(<rect x="-400" y="-240" width="800" height="480" fill="#f0a" fill-opacity="0.5" opacity="0.5"></rect>)~"),
       true, {-400, -240, 400, 240}, 0xFF00AA, 0.25},
      {"with a declaration and a comment",
       "<?xml version=\"1.0\"?>\n<!-- a veil -->" + svg(R"~( <rect width="10" height="20px" fill="#000000"/> )~"), true,
       {0, 0, 10, 20}, 0, 1},
      {"a gradient", svg(R"~(<defs><linearGradient id="g"><stop offset="0" stop-color="#fff"/></linearGradient></defs>)~"
                         R"~(<rect width="800" height="480" fill="url(#g)"/>)~"), false, {}, 0, 0},
      {"two shapes", svg(R"~(<rect width="800" height="480" fill="#FFFFFF"/><rect width="8" height="8" fill="#000"/>)~"), false, {}, 0, 0},
      {"rounded corners", svg(R"~(<rect width="800" height="480" rx="4" fill="#FFFFFF"/>)~"), false, {}, 0, 0},
      {"a stroke", svg(R"~(<rect width="800" height="480" fill="#FFFFFF" stroke="#000"/>)~"), false, {}, 0, 0},
      {"no fill (black by default, but not read)", svg(R"~(<rect width="800" height="480"/>)~"), false, {}, 0, 0},
      {"a colour with its own alpha", svg(R"~(<rect width="800" height="480" fill="#FFFFFF80"/>)~"), false, {}, 0, 0},
      {"a named colour", svg(R"~(<rect width="800" height="480" fill="white"/>)~"), false, {}, 0, 0},
      {"a percentage", svg(R"~(<rect width="100%" height="480" fill="#FFFFFF"/>)~"), false, {}, 0, 0},
      {"no area", svg(R"~(<rect width="0" height="480" fill="#FFFFFF"/>)~"), false, {}, 0, 0},
      {"a translucent root", svg(R"~(<rect width="800" height="480" fill="#FFFFFF"/>)~",
                                 R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480" opacity="0.5">)~"), false, {}, 0, 0},
      {"a style sheet", svg(R"~(<rect width="800" height="480" fill="#FFFFFF"/><style>rect{opacity:.5}</style>)~"), false, {}, 0, 0},
      {"an entity", svg(R"~(<rect width="800" height="480" fill="&#35;FFFFFF"/>)~"), false, {}, 0, 0},
      {"cut short", kRoot + R"~(<rect width="800" height="480" fill="#FFFFFF"/>)~", false, {}, 0, 0},
      {"text after it", svg(R"~(<rect width="800" height="480" fill="#FFFFFF"/>hello)~"), false, {}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto fill = platform::flatFillOf(c.text);
    // An assertion rather than an expectation, as the lines below read through the fill: a wanted
    // fill that is missing has to end the test here.
    ASSERT_EQ(fill.has_value(), c.flat) << c.what;
    if (!fill) continue;
    EXPECT_EQ(fill->box.x0, c.box.x0) << c.what;
    EXPECT_EQ(fill->box.y0, c.box.y0) << c.what;
    EXPECT_EQ(fill->box.x1, c.box.x1) << c.what;
    EXPECT_EQ(fill->box.y1, c.box.y1) << c.what;
    EXPECT_EQ(fill->colour, c.colour) << c.what;
    // The opacity may come from a multiplication of parsed decimals, so it gets a tiny tolerance,
    // while the corners are whole numbers and are compared exactly.
    EXPECT_NEAR(fill->alpha, c.alpha, 1e-12) << c.what;
  }
}

// Unlike the flat fill, a gradient is welcome here if its stops are all opaque, and shapes after
// the covering rectangle do no harm. A style sheet does, even when it comes later, since its rules
// reach back to the rectangle.
TEST(OpaqueViewBox, KnownOnlyWhenTheFirstShapeCoversItOpaque) {
  // Both stops have six-digit colours and no stop-opacity, so the gradient is opaque throughout.
  // It is kept apart from the rectangle so that a case can place it after its use, where it must
  // not count.
  const std::string wall = R"~(<defs><linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE9F0"/>)~"
                           R"~(<stop offset="1" stop-color="#FFD3DF"/></linearGradient></defs>)~";
  // A translucent circle that covers only a part. After the wall it changes nothing; put before
  // it, it becomes the first shape and the answer turns to no.
  const std::string more = R"~(<circle cx="70" cy="80" r="46" fill="#FF8FB8" fill-opacity="0.35"/>)~";
  const struct {
    const char* what;
    std::string text;
    // True needs full cover as well as opacity: x -10 with width 900 spans -10 to 890 and so takes
    // in 0 to 800.
    bool opaque;
  } cases[] = {
      {"a gradient wall under more", svg(wall + R"~(<rect width="800" height="480" fill="url(#wall)"/>)~" + more), true},
      {"a plain colour", svg(R"~(<rect x="-10" y="0" width="900" height="480" fill="#123456"/>)~" + more), true},
      {"a gradient outside the definitions",
       svg(R"~(<radialGradient id="g" cx="50%" r="80%"><stop offset="0" stop-color="#FFF"/></radialGradient>)~"
           R"~(<rect width="800" height="480" fill="url(#g)"/>)~"), true},
      {"a flat veil", svg(R"~(<rect width="800" height="480" fill="#4A2545" fill-opacity="0.62"/>)~"), false},
      {"a translucent stop",
       svg(R"~(<defs><linearGradient id="g"><stop offset="0" stop-color="#FFF" stop-opacity="0.8"/></linearGradient></defs>)~"
           R"~(<rect width="800" height="480" fill="url(#g)"/>)~"), false},
      {"beside a translucent gradient it does not use",
       svg(R"~(<defs><linearGradient id="sky"><stop offset="0" stop-color="#FFE3EE"/><stop offset="1" stop-color="#EADFFB" stop-opacity="1"/>)~"
           R"~(</linearGradient><radialGradient id="glow"><stop offset="0" stop-color="#FFF" stop-opacity="0.75"/></radialGradient></defs>)~"
           R"~(<rect width="800" height="480" fill="url(#sky)"/><rect width="800" height="480" fill="url(#glow)"/>)~"), true},
      {"a stop of no colour read", svg(R"~(<defs><linearGradient id="g"><stop offset="0" stop-color="white"/></linearGradient></defs>)~"
                                       R"~(<rect width="800" height="480" fill="url(#g)"/>)~"), false},
      {"a gradient with no stops", svg(R"~(<defs><linearGradient id="g"></linearGradient></defs><rect width="800" height="480" fill="url(#g)"/>)~"), false},
      {"a gradient of another's stops",
       svg(R"~(<defs><linearGradient id="g" href="#h"/></defs><rect width="800" height="480" fill="url(#g)"/>)~"), false},
      {"a gradient not defined before it", svg(R"~(<rect width="800" height="480" fill="url(#wall)"/>)~" + wall), false},
      {"short of the view box", svg(wall + R"~(<rect width="799" height="480" fill="url(#wall)"/>)~"), false},
      {"a shape before it", svg(wall + more + R"~(<rect width="800" height="480" fill="url(#wall)"/>)~"), false},
      {"in a group", svg(wall + R"~(<g><rect width="800" height="480" fill="url(#wall)"/></g>)~"), false},
      {"a translucent rectangle", svg(wall + R"~(<rect width="800" height="480" fill="url(#wall)" opacity="0.9"/>)~"), false},
      {"a translucent root", svg(wall + R"~(<rect width="800" height="480" fill="url(#wall)"/>)~",
                                 R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480" style="opacity:.5">)~"), false},
      {"a style sheet", svg(wall + R"~(<rect width="800" height="480" fill="url(#wall)"/><style>rect{opacity:.5}</style>)~"), false},
      {"a mask in the definitions", svg(R"~(<defs><mask id="m"/></defs><rect width="800" height="480" fill="#FFF"/>)~"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::paintsViewBoxOpaque(c.text), c.opaque) << c.what;
}

}  // namespace
