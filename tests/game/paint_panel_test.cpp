// The paint panels' mechanism: strokes, swatches, the brush, reset, sizes and lip textures.
#include <gtest/gtest.h>

#include <sstream>

#include "game/MakeoverGame.h"
#include "panel_pack.h"
#include "paint/Panels.h"
#include "platform/common/svg_decoder.h"
#include "platform/headless/driver.h"

namespace {

// The pack is written to disk and loaded once, on first use, and then shared by the tests in the
// process, so they must leave it unchanged. A loading error is reported in whichever test asks
// first.
const eng::ArtPack& panelPack() {
  static const eng::ArtPack pack = [] {
    platform::SvgDecoder decoder;
    eng::LoadResult r = eng::loadArtPack(writePanelPack().string(), decoder);
    for (const auto& e : r.errors) ADD_FAILURE() << e;
    return std::move(*r.pack);
  }();
  return pack;
}

// A game on the panel pack; `panel` is the one under test, the other two are moved away.
class Panels : public ::testing::Test {
 protected:
  // Starts the game, so a test calls it once and before anything else. The set-up test does
  // without it, because it checks the controls while they are still closed.
  void use(const char* name) {
    game_.start();
    root_ = game_.scene().root();
    // At x 2000 the other panels are out of reach of the presses, which could otherwise land on
    // them instead of the panel under test.
    for (const char* other : {"machiaj", "ruj_holder", "hairstyle_holder"})
      if (std::string(other) != name) root_->at(other).setX(2000);
    panelClip_ = &root_->at(name);
    panel_ = panelClip_->behaviour<PaintPanel>();
    ASSERT_NE(panel_, nullptr);
    // Open the controls, as the stages do.
    panel_->openControls();
    // Textures belong to the lipstick panel alone; for the other panels the lookup gives null and
    // the step is skipped.
    if (auto* lips = panelClip_->behaviour<LipstickPanel>()) lips->openTextures();
  }
  eng::Clip& child(const char* n) { return panelClip_->at(n); }
  // Presses the middle of the child's bounds through the scene, as a player would, and does not
  // call the child directly. A hidden child therefore gets nothing, although its bounds can still
  // be asked for.
  void tap(const char* n) {
    const eng::Rect b = child(n).bounds();
    pressAt({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2});
  }
  // A press and release at p, without moving between.
  void pressAt(eng::Point p) {
    // The move comes first because the brush follows the pointer and a stroke starts by where the
    // brush is, not the pointer alone.
    scene().pointerMove(p);
    scene().pointerDown(p);
    scene().pointerUp(p);
  }
  eng::Scene& scene() { return game_.scene(); }
  const std::vector<eng::Segment>& segments() { return panel_->strokes().segments(); }
  // Asking uses up what was written: the next call sees only later lines. That lets a test tell a
  // second logging of the same text from the first.
  bool logged(const char* line) { return services_.log.writtenSinceLastCheck(line); }

  // The order of these members matters: the game uses the services, which use the output, which
  // writes to the stream. They are built from the top down and destroyed from the bottom up, so
  // the game goes first.
  std::ostringstream sink_;
  headless::Output out_{sink_};
  headless::HeadlessServices services_{out_, ::testing::TempDir()};
  MakeoverGame game_{panelPack(), services_.view(), Settings{}};
  // These three point into the game's scene, own nothing, and stay null until use() has run.
  eng::Clip* root_ = nullptr;
  eng::Clip* panelClip_ = nullptr;
  PaintPanel* panel_ = nullptr;
};

// The first point lies inside the paintable area of the panels and the second outside it.
constexpr eng::Point kOnArea{250, 250}, kOffArea{400, 400};

TEST_F(Panels, SetUpClosesTheControlsAndHidesTheBrush) {
  game_.start();
  eng::Clip& m = game_.scene().root()->at("machiaj");
  EXPECT_FALSE(m.at("machiaj1").visible());
  EXPECT_FALSE(m.at("reset_machiaj").visible());
  EXPECT_FALSE(m.at("pensula").visible());
  EXPECT_EQ(m.childIndex(m.find("shapes")), 1);
  EXPECT_EQ(game_.scene().root()->at("ruj_holder").childIndex(game_.scene().root()->at("ruj_holder").find("shapes")), 2);
}

// The press alone lays down a segment whose two ends are the same, which shows as a dot as wide as
// the brush. The mask keeps the paint within the shape of "masca".
TEST_F(Panels, PressAndReleaseWithoutMovingPaintsOneDot) {
  use("machiaj");
  tap("machiaj3");
  pressAt(kOnArea);
  ASSERT_EQ(segments().size(), 1u);
  EXPECT_EQ(segments()[0].from.x, segments()[0].to.x);
  EXPECT_EQ(segments()[0].style.width, 20);
  EXPECT_EQ(segments()[0].style.colour, 0x06A6FCu);
  EXPECT_TRUE(logged("clik"));
  EXPECT_FALSE(panel_->drawing);
  EXPECT_EQ(panelClip_->find("shapes")->mask(), &child("masca"));
}

TEST_F(Panels, PressWithTheBrushAwayFromTheAreaPaintsNothing) {
  use("machiaj");
  tap("machiaj1");
  scene().pointerMove(kOnArea);
  // Moved by hand after the pointer has settled, so the pointer is on the area while the brush is
  // not. It is the brush's place that must decide.
  child("pensula").setPosition({600, 400});
  scene().pointerDown(kOnArea);
  EXPECT_FALSE(panel_->drawing);
  scene().pointerMove({kOnArea.x + 5, kOnArea.y});
  EXPECT_TRUE(segments().empty());
  EXPECT_FALSE(logged("clik"));
}

TEST_F(Panels, OffTheAreaAndBackWhileDownJoinsAndALiftAnywhereEndsTheStroke) {
  use("machiaj");
  tap("machiaj1");
  scene().pointerMove(kOnArea);
  scene().pointerDown(kOnArea);
  // The count of 1 below is the dot from the press. The excursion adds nothing, and the stroke
  // stays open because the pointer is still down.
  scene().pointerMove(kOffArea);  // off the area: no segment
  EXPECT_TRUE(panel_->drawing);
  EXPECT_EQ(segments().size(), 1u);
  // Coming back joins (250, 250) to (260, 270). The point outside, (400, 400), must not turn up as
  // an end of any segment.
  scene().pointerMove({260, 270});
  ASSERT_EQ(segments().size(), 2u);
  EXPECT_DOUBLE_EQ(segments()[1].from.x, kOnArea.x) << "joined from the last point inside";
  EXPECT_DOUBLE_EQ(segments()[1].to.y, 270);
  scene().pointerMove(kOffArea);
  scene().pointerUp(kOffArea);
  EXPECT_FALSE(panel_->drawing);
  scene().pointerMove({260, 270});
  EXPECT_EQ(segments().size(), 2u) << "a finger set down again elsewhere draws no line";
}

// Each segment carries the style it was painted with, so choosing another colour must not recolour
// the first dot. The first swatch goes back on the stand when the second is taken.
TEST_F(Panels, SecondSwatchSwapsOnTheStandAndKeepsEarlierStrokes) {
  use("machiaj");
  tap("machiaj1");
  EXPECT_FALSE(child("machiaj1").visible());
  EXPECT_EQ(child("pensula").at("varf_machiaj").tint(), 0x101EB2u);
  pressAt(kOnArea);
  tap("machiaj9");
  EXPECT_TRUE(child("machiaj1").visible());
  EXPECT_FALSE(child("machiaj9").visible());
  EXPECT_TRUE(child("pensula").visible() && child("pensula").isFollowing());
  EXPECT_EQ(child("pensula").at("varf_machiaj").tint(), 0xFF0000u);
  pressAt(kOnArea);
  ASSERT_EQ(segments().size(), 2u);
  EXPECT_EQ(segments()[0].style.colour, 0x101EB2u);
  EXPECT_EQ(segments()[1].style.colour, 0xFF0000u);
}

// Three is the dot of the press plus one segment for each of the two moves. If every swatch press
// added another listener for moves, five presses would multiply the count.
TEST_F(Panels, ManySwatchPressesStillOneSegmentPerMove) {
  use("machiaj");
  for (const char* s : {"machiaj1", "machiaj2", "machiaj3", "machiaj4", "machiaj5"}) tap(s);
  scene().pointerMove(kOnArea);
  scene().pointerDown(kOnArea);
  scene().pointerMove({255, 255});
  scene().pointerMove({260, 255});
  EXPECT_EQ(segments().size(), 3u);
}

// After a reset the press still starts a stroke and logs, but with no style set there is nothing
// to paint with, so the segments stay empty until a swatch gives a colour.
TEST_F(Panels, ResetClearsStrokesAndStyleAndNothingPaintsUntilASwatch) {
  use("machiaj");
  tap("machiaj2");
  pressAt(kOnArea);
  tap("reset_machiaj");
  EXPECT_TRUE(segments().empty());
  EXPECT_FALSE(panel_->strokes().style().has_value());
  EXPECT_FALSE(child("pensula").visible());
  EXPECT_TRUE(child("pensula").isFollowing()) << "the hidden brush still follows";
  for (int n = 1; n <= 24; ++n) EXPECT_TRUE(child(("machiaj" + std::to_string(n)).c_str()).visible());
  scene().pointerMove(kOnArea);
  scene().pointerDown(kOnArea);
  EXPECT_TRUE(logged("clik"));
  EXPECT_TRUE(panel_->drawing);
  scene().pointerMove({270, 270});
  EXPECT_TRUE(segments().empty());
}

TEST_F(Panels, ClosingTheControlsEndsTheStrokeAndPutsTheBrushAway) {
  use("machiaj");
  tap("machiaj4");
  scene().pointerMove(kOnArea);
  scene().pointerDown(kOnArea);
  root_->at("machiaj").behaviour<PaintPanel>()->closeControls();
  EXPECT_FALSE(panel_->drawing);
  EXPECT_FALSE(child("pensula").visible());
  EXPECT_FALSE(child("pensula").isFollowing());
  scene().pointerMove({270, 270});
  // The one segment is the dot laid by the press before the closing; the move after it adds none.
  EXPECT_EQ(segments().size(), 1u) << "what was painted stays";
}

TEST_F(Panels, HairSizesAndTheirWidths) {
  use("hairstyle_holder");
  tap("machiaj3");
  EXPECT_EQ(panel_->strokes().style()->colour, 0xFFFFFFu) << "the hair's third colour, not the makeup's";
  EXPECT_EQ(panel_->strokes().style()->width, 40);
  // A size changes the width and keeps the colour. Taking another swatch then sets the width back
  // to 40, as the press on "machiaj5" shows.
  tap("marime3");
  EXPECT_EQ(panel_->strokes().style()->width, 60);
  tap("machiaj3");  // hidden now: the press falls on nothing
  tap("machiaj5");
  EXPECT_EQ(panel_->strokes().style()->width, 40);
  tap("reset_hairstyle_holder");
  EXPECT_FALSE(panel_->strokes().style().has_value());
  // The reset drops the style but not the memory of the colour, so a size alone brings a style
  // back: width 10 in the colour of "machiaj5". The brush stays hidden all the same.
  tap("marime1");
  ASSERT_TRUE(panel_->strokes().style().has_value());
  EXPECT_EQ(panel_->strokes().style()->width, 10);
  EXPECT_EQ(panel_->strokes().style()->colour, 0xFC1DB4u) << "the last colour chosen";
  EXPECT_FALSE(child("pensula").visible());
}

TEST_F(Panels, LipstickShowsItsTubeAndTexturesLieOverThePaint) {
  use("ruj_holder");
  tap("ruj7");
  EXPECT_FALSE(child("ruj7").visible());
  EXPECT_EQ(panel_->currentColour(), 0xFF0000u);
  // The tube's colour is shown by its frame, number 7 for "ruj7", so its cursor takes no tint,
  // unlike the tip of the makeup brush.
  EXPECT_EQ(child("pensula").at("ruj_cursor").currentFrame(), 7);
  EXPECT_FALSE(child("pensula").at("ruj_cursor").tint().has_value());
  // Frame 1 of the holder is the one without a texture, so texture 3 lies on frame 4, and the
  // texture's own reset goes back to 1.
  tap("textura_ruj3");
  EXPECT_EQ(child("textura_ruj_holder").currentFrame(), 4);
  EXPECT_TRUE(logged("plsfadosifjaosi"));
  EXPECT_TRUE(child("stea").isPlaying());
  tap("textura_ruj3");
  EXPECT_TRUE(logged("plsfadosifjaosi")) << "the same texture again logs again";
  tap("reset_ruj");
  EXPECT_EQ(child("textura_ruj_holder").currentFrame(), 4) << "the paint's reset leaves the texture";
  root_->at("ruj_holder").behaviour<LipstickPanel>()->closeTextures();
  EXPECT_EQ(child("textura_ruj_holder").currentFrame(), 4);
  root_->at("ruj_holder").behaviour<LipstickPanel>()->openTextures();
  // The star was set going by the textures chosen above. It is put back on its first frame so that
  // the last check tells whether the reset starts it again.
  child("stea").showFrame(1);
  tap("reset_textura_ruj");
  EXPECT_EQ(child("textura_ruj_holder").currentFrame(), 1);
  EXPECT_FALSE(logged("plsfadosifjaosi"));
  EXPECT_FALSE(child("stea").isPlaying());
}

}  // namespace
