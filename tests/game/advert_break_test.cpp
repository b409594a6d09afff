// What the makeover screen lets go of at the end of a turn lives no longer than what it works
// on: a break that another replaced in the same turn, a break still waiting for its overlay, a
// stage left, are let go cleanly when the game goes before the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/Config.h"
#include "app/Shell.h"
#include "game/MakeoverGame.h"
#include "makeover/Level_1.h"
#include "platform/headless/driver.h"
#include "tests/game/default_pack.h"

namespace {

struct Teardown {
  const char* what;
  int stage;                              // the stage the breaks close
  std::vector<BreakPlacement> breaks;     // started one after the other, in one turn
  bool inTurn;                            // started from inside a frame of the scene
};

class BreakTeardown : public ::testing::TestWithParam<Teardown> {
 protected:
  std::ostringstream sink_;
  headless::Output out_{sink_};
  headless::HeadlessServices services_{out_, ::testing::TempDir()};
};

// The game goes at once, before the scene runs another frame: nothing may read what has gone
// (the sanitizers of the dev build catch it if something does).
TEST_P(BreakTeardown, TheGameGoesAtOnceAndNothingReadsWhatHasGone) {
  const Teardown& c = GetParam();
  auto game = std::make_unique<MakeoverGame>(defaultPack(), services_.view(), Settings{});
  game->start();
  game->scene().runFrames(310);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
  eng::Clip& makeover = *game->currentScreen();
  makeover.showFrame(c.stage);
  Level_1& screen = *makeover.behaviour<Level_1>();
  auto startAll = [&] {
    for (BreakPlacement p : c.breaks) screen.startBreak(p);
  };
  if (c.inTurn) {
    game->scene().setTimeout(0, startAll);
    game->scene().runFrames(1);
  } else {
    startAll();
  }
  game.reset();
  EXPECT_EQ(Shell::getInstance(), nullptr) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BreakTeardown,
    ::testing::Values(Teardown{"one break waiting for its overlay", 2, {BreakPlacement::A}, false},
                      Teardown{"one break with its overlay up", 15, {BreakPlacement::B}, false},
                      Teardown{"a break replaced by another", 2, {BreakPlacement::A, BreakPlacement::A}, false},
                      Teardown{"a break replaced twice", 15,
                               {BreakPlacement::B, BreakPlacement::B, BreakPlacement::B}, false},
                      Teardown{"a break replaced by one of the other kind", 15,
                               {BreakPlacement::B, BreakPlacement::A}, false},
                      Teardown{"a break replaced inside a frame", 15,
                               {BreakPlacement::B, BreakPlacement::B}, true}));

// A break replaced in the same turn gives back at once what its overlay took (the music button),
// before the new one begins: what the new break's overlay takes stays taken after the turn.
TEST(BreakReplaced, TheMusicButtonShowsOnlyWhereNoOverlayIsUp) {
  const struct {
    const char* what;
    std::vector<BreakPlacement> breaks;
    bool buttonShown;  // after the turn
  } cases[] = {
      {"an overlay up replaced by another at once", {BreakPlacement::B, BreakPlacement::B}, false},
      {"an overlay up replaced by a break that waits", {BreakPlacement::B, BreakPlacement::A}, true},
      {"a waiting break replaced by an overlay at once", {BreakPlacement::A, BreakPlacement::B}, false},
  };
  for (const auto& c : cases) {
    std::ostringstream sink;
    headless::Output out(sink);
    headless::HeadlessServices services(out, ::testing::TempDir());
    MakeoverGame game(defaultPack(), services.view(), Settings{});
    game.start();
    game.scene().runFrames(310);
    Shell::getInstance()->loadScreen(Config::LEVEL_1);
    eng::Clip& makeover = *game.currentScreen();
    makeover.showFrame(15);
    eng::Clip* music = game.scene().root()->find("songs_btn");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->visible()) << c.what;
    Level_1& screen = *makeover.behaviour<Level_1>();
    for (BreakPlacement p : c.breaks) screen.startBreak(p);
    game.scene().runFrames(1);  // the replaced break goes
    EXPECT_EQ(music->visible(), c.buttonShown) << c.what;
  }
}

// A stage left is let go at the end of the turn, as its handler may be running: the finish,
// left while the flash of its photo still shows, goes cleanly with the game the same way.
TEST(StageTeardown, TheFinishLeftDuringItsFlashGoesWithTheGame) {
  std::ostringstream sink;
  headless::Output out(sink);
  headless::HeadlessServices services(out, ::testing::TempDir());
  auto game = std::make_unique<MakeoverGame>(defaultPack(), services.view(), Settings{});
  game->start();
  game->scene().runFrames(310);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
  eng::Clip& makeover = *game->currentScreen();
  makeover.showFrame(16);
  eng::Clip& camera = makeover.at("photo_btn");
  const eng::Rect box = camera.bounds();
  const eng::Point middle{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
  game->scene().pointerDown(middle);
  game->scene().pointerUp(middle);
  ASSERT_TRUE(makeover.at("photo_flash").visible()) << "the photo was taken";
  makeover.showFrame(15);
  game.reset();
  EXPECT_EQ(Shell::getInstance(), nullptr);
}

}  // namespace
