// Pointer routing: the top clip whose shape covers the point, through hidden and pass-through
// clips; clicks, over and out; following the pointer; overlaps.
#include "test_pack.h"

using eng::EventType;
using eng::Point;

namespace {

using Pointer = SceneFixture;

// The result is used as a pointer position, so it relies on bounds() and the pointer sharing one
// coordinate space. It is worked out anew on each call and does not follow a clip that moves
// later.
Point centre(eng::Clip& c) {
  const eng::Rect b = c.bounds();
  return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
}

// The move comes first so that the pointer is already over the clip when the press lands; down and
// up at one point are what make a click.
void tap(eng::Scene& s, Point p) {
  s.pointerMove(p);
  s.pointerDown(p);
  s.pointerUp(p);
}

TEST_F(Pointer, ClickGoesToTheClipAndBubblesToItsAncestors) {
  Recorder onBox, onRoot;
  el("box").listen(EventType::Click, onBox.handler());
  root.listen(EventType::Click, onRoot.handler());
  tap(scene, centre(el("box")));
  EXPECT_EQ(onBox.calls, 1);
  EXPECT_EQ(onRoot.calls, 1);
  EXPECT_EQ(onRoot.lastTarget, &el("box"));
  EXPECT_EQ(onRoot.lastCurrent, &root);
}

struct RoutingCase {
  const char* name;
  const char* pressed;   // where the press lands
  const char* receiver;  // who gets the click ("" for the root itself)
};
// gtest finds this by argument-dependent lookup and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }


class Routing : public SceneFixture, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(Routing, PressReachesTheRightClip) {
  const RoutingCase& c = GetParam();
  Recorder onRoot;
  // Down bubbles, so one listener on the root hears the press whichever clip takes it, and
  // lastTarget tells which one that was.
  root.listen(EventType::Down, onRoot.handler());
  const Point p = centre(el(c.pressed));
  scene.pointerDown(p);
  scene.pointerUp(p);
  ASSERT_EQ(onRoot.calls, 1);
  eng::Clip* expected = *c.receiver ? &el(c.receiver) : &root;
  EXPECT_EQ(onRoot.lastTarget, expected) << "target was "
                                         << (onRoot.lastTarget ? onRoot.lastTarget->path() : "none");
}

// The last argument turns each case's name into the end of a test name, so names must be unique
// and hold only letters, digits or underscores. "hidden" and "glass" are pressed at the centre of
// their own boxes, though neither is to receive the press.
INSTANTIATE_TEST_SUITE_P(Cases, Routing,
                         ::testing::Values(RoutingCase{"AlphaZeroStillTakesPresses", "ghost", "ghost"},
                                           RoutingCase{"HiddenLetsPressesThrough", "hidden", ""},
                                           RoutingCase{"PassThroughReachesWhatLiesUnder", "glass", "under"},
                                           RoutingCase{"ShapeNotBox", "disc", "disc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointer, CornerOfARoundPictureIsNotIt) {
  const eng::Rect b = el("disc").bounds();
  // The point lies inside the box but outside the picture. In a circle of radius 20 that fills its
  // box, for example, it would be 17 * sqrt(2), about 24, from the centre.
  EXPECT_NE(scene.targetAt({b.x0 + 3, b.y0 + 3}), &el("disc"));
  EXPECT_EQ(scene.targetAt(centre(el("disc"))), &el("disc"));
}

TEST_F(Pointer, ClickNeedsDownAndUpOnTheSameClip) {
  Recorder onBox, onDisc;
  el("box").listen(EventType::Click, onBox.handler());
  el("disc").listen(EventType::Click, onDisc.handler());
  scene.pointerDown(centre(el("box")));
  scene.pointerUp(centre(el("disc")));
  EXPECT_EQ(onBox.calls + onDisc.calls, 0);
}

// The releases listeners hear every lift, over a clip or over nothing, and a cancelled press,
// which ends the press on the clip under the pointer without clicking it.
TEST_F(Pointer, ReleasesHearEveryLiftAndACancelEndsThePressWithoutAClick) {
  Recorder released, up, click;
  scene.releases().add(EventType::Up, released.handler());
  el("box").listen(EventType::Up, up.handler());
  el("box").listen(EventType::Click, click.handler());
  tap(scene, centre(el("box")));
  EXPECT_EQ(released.calls, 1);
  scene.pointerDown(centre(el("box")));
  scene.pointerUp({799, 479});
  EXPECT_EQ(released.calls, 2);
  scene.pointerDown(centre(el("box")));
  scene.pointerCancel();
  EXPECT_EQ(released.calls, 3);
  // The box hears Up from the tap and from the cancel; the lift at {799, 479} is not over it. Only
  // the tap clicks.
  EXPECT_EQ(up.calls, 2);
  EXPECT_EQ(click.calls, 1);
  EXPECT_FALSE(scene.pointerIsDown());
  scene.releases().remove(EventType::Up, released.handler());
}

TEST_F(Pointer, OverAndOutWhenThePointerEntersAndLeaves) {
  Recorder over, out;
  el("box").listen(EventType::Over, over.handler());
  el("box").listen(EventType::Out, out.handler());
  scene.pointerMove(centre(el("box")));
  // A step of one unit inside the same clip must not count as entering it again.
  scene.pointerMove({centre(el("box")).x + 1, centre(el("box")).y});
  EXPECT_EQ(over.calls, 1);
  EXPECT_EQ(out.calls, 0);
  scene.pointerMove({790, 470});
  EXPECT_EQ(out.calls, 1);
}

TEST_F(Pointer, OutStillComesWhenThePartUnderThePointerIsTakenAway) {
  // A button whose look the timeline swaps (a hover frame) loses the part the pointer was over.
  eng::Clip& pager = el("pager");
  pager.showFrame(2);
  Recorder over, out;
  pager.listen(EventType::Over, over.handler());
  pager.listen(EventType::Out, out.handler());
  scene.pointerMove(centre(pager.at("other")));
  EXPECT_EQ(over.calls, 1);
  // The part under the pointer goes while the pointer stands still. The hover then passes to the
  // pager, its parent, instead of being dropped; otherwise the move away would find nothing to
  // send Out to. The pager was already entered through that part, so it gets no second Over.
  scene.turn([&] { pager.showFrame(3); });
  EXPECT_EQ(scene.hovered(), &pager);
  scene.pointerMove({790, 470});
  EXPECT_EQ(out.calls, 1);
  EXPECT_EQ(out.lastCurrent, &pager);
  EXPECT_EQ(over.calls, 1);
}

TEST_F(Pointer, FollowingKeepsTheOffsetAndSettingPositionPutsItAtThePointer) {
  eng::Clip& tool = el("tool");
  scene.pointerMove({100, 100});
  // The tool stands 20 right of and 10 above the pointer when it starts to follow, so a move to
  // {200, 150} puts it at {220, 140}.
  tool.setPosition({120, 90});
  tool.followPointer();
  scene.pointerMove({200, 150});
  EXPECT_DOUBLE_EQ(tool.x(), 220);
  EXPECT_DOUBLE_EQ(tool.y(), 140);
  // Taken as the stages do: follow, then place at the pointer.
  tool.followPointer();
  // Setting the position of a following clip renews its offset. The pointer is at {200, 150}, so
  // the offset becomes zero; with the old one kept, the next move would give {320, 300}.
  tool.setPosition(root.pointerLocal());
  scene.pointerMove({300, 310});
  EXPECT_DOUBLE_EQ(tool.x(), 300);
  EXPECT_DOUBLE_EQ(tool.y(), 310);
}

TEST_F(Pointer, OnlyOneClipFollowsAtATime) {
  // The second call takes the pointer over from the first clip without a stopFollowing() on it.
  el("tool").followPointer();
  el("box").followPointer();
  EXPECT_FALSE(el("tool").isFollowing());
  EXPECT_TRUE(el("box").isFollowing());
  el("box").stopFollowing();
  EXPECT_EQ(scene.follower(), nullptr);
}

TEST_F(Pointer, FollowingToolLetsPressesReachTheClipUnderIt) {
  Recorder onBox;
  el("box").listen(EventType::Down, onBox.handler());
  eng::Clip& tool = el("tool");
  tool.followPointer();
  tool.setPosition(root.pointerLocal());
  scene.pointerMove(centre(el("box")));
  // Without this overlap the press would reach the box anyway and the test would prove nothing.
  ASSERT_TRUE(tool.overlaps(el("box")));
  scene.pointerDown(centre(el("box")));
  EXPECT_EQ(onBox.calls, 1);
}

TEST_F(Pointer, DraggedClipGetsItsOwnPointerUp) {
  Recorder up;
  eng::Clip& box = el("box");
  box.listen(EventType::Up, up.handler());
  const Point start = centre(box);
  scene.pointerDown(start);
  box.followPointer();
  // Eight steps of {40, 20} add up to {320, 160}, which is the release point, so the box has moved
  // its full way before the lift.
  for (int i = 1; i <= 8; ++i) scene.pointerMove({start.x + 40.0 * i, start.y + 20.0 * i});
  scene.pointerUp({start.x + 320, start.y + 160});
  EXPECT_EQ(up.calls, 1);
  EXPECT_DOUBLE_EQ(box.x(), 100 + 320);
}

TEST_F(Pointer, DraggedClipGetsItsPointerUpEvenUnderAnotherClip) {
  Recorder up, upUnder;
  eng::Clip& box = el("box");  // drawn below the disc
  box.listen(EventType::Up, up.handler());
  el("disc").listen(EventType::Up, upUnder.handler());
  // By position alone the release would belong to the disc, which is drawn above the box. The box
  // still gets it, because it was pressed and is following the pointer.
  scene.pointerDown(centre(box));
  box.followPointer();
  scene.pointerMove(centre(el("disc")));
  scene.pointerUp(centre(el("disc")));
  EXPECT_EQ(up.calls, 1);
  EXPECT_EQ(upUnder.calls, 0);
}

TEST_F(Pointer, OverlapsUsesBoxesShownOrHidden) {
  eng::Clip& hidden = el("hidden");
  eng::Clip& ghost = el("ghost");
  EXPECT_FALSE(hidden.overlaps(ghost));
  // Only x changes, so the two boxes must already share a range of y. A shift of 100 brings one
  // box's edge exactly onto the other's, which is why the overlap test has to be strict.
  hidden.setX(ghost.x() + 50);
  EXPECT_TRUE(hidden.overlaps(ghost)) << "a hidden clip still has its box";
  hidden.setX(ghost.x() + 100);
  EXPECT_FALSE(hidden.overlaps(ghost)) << "boxes that only touch do not overlap";
}

TEST_F(Pointer, ChildBoundsCountInTheParentsBox) {
  const eng::Rect tip = el("tool.tip").bounds();
  const eng::Rect tool = el("tool").bounds();
  EXPECT_LE(tool.x0, tip.x0);
  EXPECT_GE(tool.x1, tip.x1);
  // Since y grows downward, a smaller y0 means that the tool's box begins higher than the tip's.
  EXPECT_LT(tool.y0, tip.y0) << "the body above the tip widens the box";
}

TEST_F(Pointer, RemovedClipStaysUsableUntilTheEventEnds) {
  // A handler that removes its own clip still finishes, and later handlers still run.
  struct Remover {
    eng::Clip* root;
    eng::Clip* box;
    int after = 0;
    void first() { root->removeChild(box); }
    void second() { ++after; }
  } r{&root, &el("box")};
  eng::Clip& box = el("box");
  // Handlers run in the order they were added: first() takes the box out of the tree, and second()
  // must still be reached on it. The clip and its listener list therefore have to outlive the
  // dispatch.
  box.listen(EventType::Click, eng::Handler::of<&Remover::first>(&r));
  box.listen(EventType::Click, eng::Handler::of<&Remover::second>(&r));
  tap(scene, centre(box));
  EXPECT_EQ(r.after, 1);
  EXPECT_EQ(root.find("box"), nullptr);
}

}  // namespace

namespace {

TEST_F(Pointer, ClipScaledToNothingTakesNoPress) {
  eng::Clip& disc = el("disc");
  // The point is taken before scaling, while the disc still has a box with an area.
  const Point p = centre(disc);
  disc.setScale(0, 0);
  EXPECT_NE(scene.targetAt(p), &disc);
  // A zero scale has no inverse. If each point were mapped to the clip's origin instead, the disc
  // would take presses anywhere in the scene.
  EXPECT_NE(scene.targetAt({5, 5}), &disc) << "not even where its origin maps everything";
}

}  // namespace

namespace {

// The pager on frame 2, where its child `kid` lives beside `always`; frame 1 removes `kid`.
struct Masks : SceneFixture {
  // The SceneFixture base is constructed before this member, so el() can already be used here.
  eng::Clip& pager = el("pager");
  eng::Clip& onFrame2(const char* child) {
    // The frame must be shown before the lookup, since `kid` exists only there. A reference to
    // `kid` must not be used once frame 1 has removed it.
    pager.showFrame(2);
    return pager.at(child);
  }
};

TEST_F(Masks, MaskThatGoesFirstLeavesNoDanglingMask) {
  eng::Clip& kid = onFrame2("kid");
  eng::Clip& always = pager.at("always");
  always.setMask(&kid);
  EXPECT_TRUE(kid.isMask());
  scene.turn([&] { pager.showFrame(1); });  // the timeline removes the mask
  // The check goes through `always`, which stays on frame 1; `kid` may be gone by now.
  EXPECT_EQ(always.mask(), nullptr);
}

TEST_F(Masks, MaskedClipThatGoesFirstReleasesItsMask) {
  eng::Clip& kid = onFrame2("kid");
  eng::Clip& always = pager.at("always");
  // The roles are swapped here: `kid` is the masked clip, so its removal has to clear the mask
  // state kept on `always`.
  kid.setMask(&always);
  scene.turn([&] { pager.showFrame(1); });
  EXPECT_FALSE(always.isMask());
  EXPECT_NE(scene.targetAt({always.x() + 5, always.y() + 5}), nullptr);
}

}  // namespace
