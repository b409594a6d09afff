// The game tells the platform what it shows next: while the intro plays, the title screen; a
// screen, where its buttons lead; a stage, what the stages after it add to the makeover screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/Config.h"
#include "app/Shell.h"
#include "game/MakeoverGame.h"
#include "makeover/Level_1.h"
#include "platform/headless/driver.h"
#include "tests/game/default_pack.h"

namespace {

// What a platform hears: every word, the latest last.
struct HeardHints : eng::PictureHints {
  std::vector<std::vector<eng::SoonShown>> words;
  void soonShown(std::vector<eng::SoonShown> pictures) override { words.push_back(std::move(pictures)); }
  bool lastNames(const std::string& path) const {
    return !words.empty() && std::any_of(words.back().begin(), words.back().end(), [&](const eng::SoonShown& s) {
      return s.picture && s.picture->path == path;
    });
  }
};

class Soon : public ::testing::Test {
 protected:
  Soon() {
    view_.hints = &hints_;
    game_ = std::make_unique<MakeoverGame>(defaultPack(), view_, Settings{});
  }
  std::ostringstream sink_;
  headless::Output out_{sink_};
  headless::HeadlessServices services_{out_, ::testing::TempDir()};
  HeardHints hints_;
  eng::Services view_ = services_.view();
  std::unique_ptr<MakeoverGame> game_;
};

TEST_F(Soon, TheIntroNamesTheTitleScreenAndTheTitleScreenWhereItsButtonsLead) {
  game_->start();
  game_->scene().runFrames(5);
  ASSERT_FALSE(hints_.words.empty());
  EXPECT_TRUE(hints_.lastNames("pictures/splash_bg.svg")) << "the title screen's background";
  const eng::SoonShown& first = hints_.words.back().front();
  EXPECT_NEAR(first.place.a, 1, 1e-9) << "at the stage's own size";
  game_->scene().runFrames(310);  // the intro ends; the title screen shows
  ASSERT_EQ(game_->currentScreen()->name(), Config::SPLASH_SCREEN);
  EXPECT_TRUE(hints_.lastNames("pictures/salon_bg.svg")) << "play leads to the makeover";
  EXPECT_TRUE(hints_.lastNames("pictures/levels_bg.svg")) << "and the other button to the customers";
}

TEST_F(Soon, AStageNamesWhatTheNextStagesAddAndNotWhatIsShowingAlready) {
  game_->start();
  game_->scene().runFrames(310);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
  eng::Clip& makeover = *game_->currentScreen();
  makeover.showFrame(9);  // the blouses: the skirts come next
  EXPECT_TRUE(hints_.lastNames("pictures/wardrobe_fuste_1_btn.svg"));
  EXPECT_TRUE(hints_.lastNames("pictures/wardrobe_geci_15_btn.svg")) << "and the jackets after them";
  EXPECT_FALSE(hints_.lastNames("pictures/wardrobe_bluze_1_btn.svg")) << "the blouses show already";
  EXPECT_FALSE(hints_.lastNames("pictures/salon_bg.svg")) << "so does the background";
  const std::size_t words = hints_.words.size();
  makeover.showFrame(16);  // the finish: nothing comes after it
  ASSERT_GT(hints_.words.size(), words);
  EXPECT_TRUE(hints_.words.back().empty());
}

TEST_F(Soon, ABreakNamesItsOverlayFirstAndThenWhatTheStageItEndsOnAdds) {
  game_->start();
  game_->scene().runFrames(310);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
  eng::Clip& makeover = *game_->currentScreen();
  makeover.showFrame(2);  // the face care, which closes with a break before the makeup hub
  makeover.behaviour<Level_1>()->startBreak(BreakPlacement::A);
  ASSERT_FALSE(hints_.words.empty());
  ASSERT_FALSE(hints_.words.back().empty());
  EXPECT_EQ(hints_.words.back().front().picture->path, "pictures/level_complete.svg");
  EXPECT_TRUE(hints_.lastNames("pictures/black_screen.svg")) << "the curtain behind the advert";
  EXPECT_TRUE(hints_.lastNames("pictures/hub_makeup.svg")) << "the hub the break ends on";
}

// The flowers close with a break that shows its overlay as it begins: the overlay is named with
// them, and with the stages that lead to them, but not by stages further away, nor by the face
// care, whose break waits before its overlay shows.
TEST_F(Soon, AnOverlayShownTheMomentItsBreakBeginsIsNamedBeforeTheBreak) {
  game_->start();
  game_->scene().runFrames(310);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);
  eng::Clip& makeover = *game_->currentScreen();
  const struct {
    int stage;
    bool names;
  } cases[] = {{15, true}, {14, true}, {13, true}, {12, false}, {9, false}, {2, false}};
  for (const auto& c : cases) {
    makeover.showFrame(c.stage);
    EXPECT_EQ(hints_.lastNames("pictures/level_complete.svg"), c.names) << "stage " << c.stage;
    EXPECT_EQ(hints_.lastNames("pictures/level_complete_ribbon.svg"), c.names) << "stage " << c.stage;
  }
  makeover.showFrame(15);
  ASSERT_FALSE(hints_.words.back().empty());
  EXPECT_EQ(hints_.words.back().front().picture->path, "pictures/level_complete.svg") << "first: it comes next";
}

// With the studio's own adverts, drawn in the scene, a break names the poster the advert will
// show, after its overlay; the curtain is not needed, as the poster covers it the moment it
// shows. An advert not ready names nothing, and the curtain is named as with any other client.
TEST(SoonWithHouseAdverts, ABreakNamesThePosterOfTheAdvertInsteadOfTheCurtain) {
  std::ostringstream sink;
  headless::Output out(sink);
  headless::HeadlessServices services(out, ::testing::TempDir());
  ASSERT_TRUE(services.chooseAds("house"));
  HeardHints hints;
  eng::Services view = services.view();
  view.hints = &hints;
  MakeoverGame game(defaultPack(), view, Settings{});
  services.houseAds.attach(game.scene());
  game.start();
  game.scene().runFrames(310);
  Shell::getInstance()->loadScreen(Config::LEVEL_1);  // its first stage has the advert loaded
  eng::Clip& makeover = *game.currentScreen();
  makeover.showFrame(2);
  makeover.behaviour<Level_1>()->startBreak(BreakPlacement::A);
  ASSERT_FALSE(hints.words.back().empty());
  EXPECT_EQ(hints.words.back().front().picture->path, "pictures/level_complete.svg");
  EXPECT_TRUE(hints.lastNames("pictures/house_poster.svg")) << "the first poster";
  EXPECT_TRUE(hints.lastNames("pictures/house_get_game.svg")) << "and its button";
  EXPECT_FALSE(hints.lastNames("pictures/black_screen.svg"));
  services.houseAds.interstitialShow();  // the advert is up: none is loaded now
  game.scene().runFrames(1);
  makeover.behaviour<Level_1>()->startBreak(BreakPlacement::A);
  game.scene().runFrames(1);  // the break it replaced goes
  EXPECT_FALSE(hints.lastNames("pictures/house_poster_cake.svg"));
  EXPECT_TRUE(hints.lastNames("pictures/black_screen.svg"));
}

}  // namespace
