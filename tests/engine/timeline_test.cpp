// The display-frame rule of timelines, frame actions and their events, and the children a
// timeline places on a range of frames.
#include <string>
#include <vector>

#include "test_pack.h"

using eng::EventType;
using eng::FrameAction;

namespace {

// A step clip of six frames: 1 to 4 and 6 stop, 5 runs through, 6 emits "done".
void makeStepClip(eng::Clip& c) {
  // From here on only the actions set below decide where the clip halts, whatever stops the art
  // has.
  c.ignoreArtStops();
  // Frame 5 is left out on purpose: one play() from 4 passes through it and comes to rest on 6 a
  // display frame later.
  for (int f : {1, 2, 3, 4}) c.setFrameAction(f, FrameAction::stopHere());
  c.setFrameAction(6, FrameAction::stopAndEmit("done"));
  // Comes last, so that the actions are already in place when the frame is shown.
  c.showFrame(1);
}

// One entry of turns stands for one display frame, and each letter in it for one call made before
// that frame: p plays, s stops. An empty entry lets a frame pass with no call, which shows whether
// the clip is still moving by itself.
struct Case {
  const char* name;
  int startFrame;
  std::vector<std::string> turns;  // what code does before each display frame
  int expectFrame;
  int expectEvents;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }


// The parameter comes in through WithParamInterface because SceneFixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class DisplayFrameRule : public SceneFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(DisplayFrameRule, MovesAsTheRuleSays) {
  const Case& c = GetParam();
  eng::Clip& step = el("step");
  makeStepClip(step);
  step.showFrame(c.startFrame);
  Recorder done;
  step.listen(EventType::Completion, done.handler(), "done");
  for (const std::string& turn : c.turns) {
    for (std::size_t i = 0; i < turn.size(); ++i) {
      if (turn[i] == 'p') step.play();
      if (turn[i] == 's') step.stop();
    }
    // One frame for the whole turn, however many calls it held: "ppppp" asks five times and still
    // moves only from 1 to 2.
    scene.runFrames(1);
  }
  EXPECT_EQ(step.currentFrame(), c.expectFrame);
  EXPECT_EQ(done.calls, c.expectEvents);
}

// For example, "RunThroughStoppedHalfway" plays from 4 to 5, which has no action, and the stop
// then holds it there, so 6 is not reached and no event comes. With an empty second turn it goes
// on to 6 and emits once. The case names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFrameRule,
    ::testing::Values(
        Case{"OneRequestOneFrame", 1, {"p"}, 2, 0},
        Case{"ManyRequestsInOneFrameMoveOnce", 1, {"ppppp"}, 2, 0},
        Case{"StopBeforeTheFrameCancels", 1, {"ps"}, 1, 0},
        Case{"NoRequestNoMove", 2, {"", "", ""}, 2, 0},
        Case{"RequestsInSuccessiveFramesEachMove", 1, {"p", "p", "p"}, 4, 0},
        Case{"FrameWithoutActionRunsThrough", 4, {"p", ""}, 6, 1},
        Case{"RunThroughStoppedHalfway", 4, {"p", "s"}, 5, 0},
        Case{"LastRequestReachesTheEvent", 1, {"p", "p", "p", "p", ""}, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using Timeline = SceneFixture;

// Starting on 5 puts the emitting frame one step away, so the single frame run below delivers the
// event exactly once.
TEST_F(Timeline, CompletionEventComesAfterTheStopToListenersAlreadyThere) {
  eng::Clip& step = el("step");
  makeStepClip(step);
  step.showFrame(5);
  Recorder early, late;
  step.listen(EventType::Completion, early.handler(), "done");
  // A listener added by the first one, while the event is delivered, does not get it.
  struct Adder {
    eng::Clip* clip;
    Recorder* late;
    void on() { clip->listen(EventType::Completion, late->handler(), "done"); }
  } adder{&step, &late};
  step.listen(EventType::Completion, eng::Handler::of<&Adder::on>(&adder), "done");
  step.play();
  scene.runFrames(1);
  EXPECT_EQ(step.currentFrame(), 6);
  EXPECT_EQ(early.calls, 1);
  // The recorder notes the clip's state inside the handler, so this shows that the stop had taken
  // effect before the event went out, not merely by the end of the frame.
  EXPECT_FALSE(early.playingAtCall);
  EXPECT_EQ(late.calls, 0);
}

// From frame 1, four display frames reach 5 and the next one reaches 6, where the event comes.
// playFrom(2) is on 2 at once, so four frames are enough the second time: 3, 4, 5, 6.
TEST_F(Timeline, OneShotRunsByItselfAndAgainFromFrameTwo) {
  eng::Clip& shot = el("shot");
  shot.ignoreArtStops();
  shot.setFrameAction(1, FrameAction::stopHere());
  shot.setFrameAction(6, FrameAction::stopAndEmit("fin"));
  shot.showFrame(1);
  Recorder fin;
  shot.listen(EventType::Completion, fin.handler(), "fin");
  shot.play();
  // The repeated call must not add speed: the counts below hold only if the clip moves one frame
  // at a time.
  shot.play();
  scene.runFrames(4);
  EXPECT_EQ(fin.calls, 0);
  scene.runFrames(1);
  EXPECT_EQ(shot.currentFrame(), 6);
  EXPECT_EQ(fin.calls, 1);
  scene.runFrames(10);
  EXPECT_EQ(fin.calls, 1) << "it rests on its final frame";
  shot.playFrom(2);
  scene.runFrames(4);
  EXPECT_EQ(fin.calls, 2);
}

// No display frame is run here, so the action must have run inside showFrame itself.
TEST_F(Timeline, ActionRunsOnArrivalAlsoWhenShownByCode) {
  eng::Clip& step = el("step");
  int runs = 0;
  step.setFrameAction(3, FrameAction::stopAndRun([&] { ++runs; }));
  step.showFrame(3);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(step.isPlaying());
}

TEST_F(Timeline, ArtStopsHoldAClipOnItsFirstFrame) {
  eng::Clip& pager = el("pager");
  scene.runFrames(5);
  EXPECT_EQ(pager.currentFrame(), 1);
  pager.play();
  scene.runFrames(1);
  EXPECT_EQ(pager.currentFrame(), 2);
}

// Five display frames lead from 1 to 6, and the sixth wraps round to 1.
TEST_F(Timeline, ClipWithoutStopsLoops) {
  eng::Clip& step = el("step");  // six frames, no stops in the art
  EXPECT_TRUE(step.isPlaying());
  scene.runFrames(6);
  EXPECT_EQ(step.currentFrame(), 1);
}

// In the art "kid" spans frames 2 and 3, "other" is on 2 but not on 3, and "always" is on all of
// them. Showing frame 1 ends the span of "kid", so the pointer taken earlier must not be used
// after that; the test looks the child up again by name.
TEST_F(Timeline, RangeChildrenComeFreshOnReentryAndGoOnLeaving) {
  eng::Clip& pager = el("pager");
  EXPECT_EQ(pager.find("kid"), nullptr);
  eng::Clip& always = pager.at("always");
  always.setAlpha(0.5);
  pager.showFrame(2);
  eng::Clip* kid = pager.find("kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->x(), 340);
  ASSERT_NE(pager.find("other"), nullptr);
  kid->setAlpha(0.25);
  pager.showFrame(3);
  EXPECT_EQ(pager.find("kid"), kid) << "same span, same instance";
  EXPECT_EQ(kid->x(), 380) << "the timeline tweens what code has not set";
  EXPECT_EQ(kid->alpha(), 0.25);
  EXPECT_EQ(pager.find("other"), nullptr);
  pager.showFrame(1);
  EXPECT_EQ(pager.find("kid"), nullptr);
  pager.showFrame(2);
  ASSERT_NE(pager.find("kid"), nullptr);
  EXPECT_EQ(pager.find("kid")->alpha(), 1) << "created fresh as the art places it";
  EXPECT_EQ(&pager.at("always"), &always);
  EXPECT_EQ(always.alpha(), 0.5) << "a child on every frame keeps what code set";
}

// Left to the timeline, x would become 380 on frame 3. Setting it once is enough to keep the tween
// off it.
TEST_F(Timeline, CodeOwnsAPropertyOnceItSetsIt) {
  eng::Clip& pager = el("pager");
  pager.showFrame(2);
  eng::Clip& kid = pager.at("kid");
  kid.setX(10);
  pager.showFrame(3);
  EXPECT_EQ(kid.x(), 10);
}

// The move of 40 is the tween's own, 380 - 340, and the -7 is the nudge's, so the two add up
// instead of one replacing the other. An identity nudge takes the -7 away again.
TEST_F(Timeline, ANudgeLiesOverTheTweenWithoutTakingThePlace) {
  eng::Clip& pager = el("pager");
  pager.showFrame(2);
  eng::Clip& kid = pager.at("kid");
  const eng::Point before = kid.localToStage({0, 0});
  kid.setNudge(eng::Matrix::of(0, -7, 1, 1, 0));
  pager.showFrame(3);
  EXPECT_EQ(kid.x(), 380) << "the timeline still tweens the place";
  const eng::Point moved = kid.localToStage({0, 0});
  EXPECT_DOUBLE_EQ(moved.x - before.x, 40);
  EXPECT_DOUBLE_EQ(moved.y - before.y, -7);
  kid.setNudge(eng::Matrix{});
  EXPECT_DOUBLE_EQ(kid.localToStage({0, 0}).y, before.y);
}

TEST_F(Timeline, RangeChildKeepsItsLayerOrder) {
  eng::Clip& pager = el("pager");
  pager.showFrame(2);
  EXPECT_LT(pager.childIndex(&pager.at("always")), pager.childIndex(&pager.at("kid")));
  EXPECT_LT(pager.childIndex(&pager.at("kid")), pager.childIndex(&pager.at("other")));
}

// The banner is added on frame 1, before "kid" and "other" exist. When frame 2 brings them they
// must go in beneath it, not at the end of the list.
TEST_F(Timeline, WhatCodeAddedOnTopStaysOnTopWhenTheTimelineAddsMore) {
  eng::Clip& pager = el("pager");
  eng::Clip& banner = pager.addChild(scene.createEmpty("banner"));
  pager.showFrame(2);
  EXPECT_EQ(pager.childIndex(&banner), static_cast<int>(pager.numChildren()) - 1);
  EXPECT_LT(pager.childIndex(&pager.at("always")), pager.childIndex(&pager.at("kid")));
}

// The clock is stopped one short of the long timer: at 1999 it must not have fired, and the last
// step of 1 makes it due. The timer at 10 comes before the first display frame, hence before
// "frame2".
TEST_F(Timeline, TimersFireOnTheGameClockBetweenFrames) {
  std::vector<std::string> order;
  eng::Clip& step = el("step");
  step.setFrameAction(2, FrameAction::stopAndRun([&] { order.push_back("frame2"); }));
  step.showFrame(1);
  step.play();
  scene.setTimeout(10, [&] { order.push_back("timer10"); });
  const auto cancelled = scene.setTimeout(20, [&] { order.push_back("cancelled"); });
  scene.setTimeout(2000, [&] { order.push_back("timer2000"); });
  scene.clearTimeout(cancelled);
  scene.advance(1999);
  EXPECT_EQ(order, (std::vector<std::string>{"timer10", "frame2"}));
  scene.advance(1);
  EXPECT_EQ(order.back(), "timer2000");
}

}  // namespace

// The look an instance is drawn in: the span's own variant, else the one it was made in.
TEST(Variants, PicturesFollowTheLookTheyAreMadeIn) {
  struct Case {
    const char* sceneLook;  // what code made `Looks` in; null: the art as it is
    const char* a;          // the picture of each disc: a has no variant of its own,
    const char* b;          // b is "plain" (no substitutes), c is "blue"
    const char* c;
  };
  const Case cases[] = {
      {nullptr, "pictures/disc.svg", "pictures/disc.svg", "pictures/disc_blue.svg"},
      {"blue", "pictures/disc_blue.svg", "pictures/disc.svg", "pictures/disc_blue.svg"},
      {"plain", "pictures/disc.svg", "pictures/disc.svg", "pictures/disc_blue.svg"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sceneLook ? k.sceneLook : "none");
    eng::Scene scene(testPack());
    // Set before instantiate, since the look is taken when the instance is made.
    scene.useVariant(k.sceneLook ? testPack().variant(k.sceneLook) : nullptr);
    std::unique_ptr<eng::Clip> looks = scene.instantiate("Looks", "looks");
    // Only the first pair spells out its type; the list takes its element type from it and the
    // others convert.
    for (auto [name, want] : {std::pair{"a", k.a}, {"b", k.b}, {"c", k.c}}) {
      eng::Clip* disc = looks->findPath(name);
      ASSERT_TRUE(disc && disc->numChildren() == 1) << name;
      EXPECT_EQ(disc->childAt(0)->picture()->path, want) << name;
    }
    // what is made later in another look leaves the instances already made as they are
    scene.useVariant(nullptr);
    // The "blue" row makes this tell: disc a would fall back to disc.svg if an instance followed
    // the scene's present look.
    EXPECT_EQ(looks->findPath("a")->childAt(0)->picture()->path, k.a);
  }
}
