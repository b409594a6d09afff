#include "Reactions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Figure.h"

namespace makeover {

namespace {

// The frame of the eyes clip where she looks on, and where her eyes are happy; the smile clip
// shows nothing on its first frame and her smile on the second.
constexpr int kLookingOn = 1;
constexpr int kHappy = 2;
// The child of the eyes' looking-on frame that blinks now and then; its first frame is open.
constexpr const char* kBlink = "blink";
// The star clips rest unseen on frame 1; arriving on frame 2 is the moment they go off.
constexpr int kStarsGoOff = 2;

// While foam, cream and towels lie on her (the wash and the face care) she keeps still.
constexpr int kFirstBouncingStage = 3;
// How high she is, in stage units, on each display frame of the bounce: up quickly, a soft
// landing, at rest again on the last.
constexpr std::array<double, 8> kBounce = {-3, -6, -7.5, -7, -5, -2.5, -0.8, 0};

// What turns with her head (with the paint panels' paint, all of which lies on her head); the
// rest of her, and what she wears below her chin, stays upright.
constexpr std::array<const char*, 4> kHead = {"fata", "ochi", "zambet", "flori_holder"};
// The point under her chin the head turns about, in her own units.
constexpr eng::Point kNeck{350, 290};

// The pose, in display frames: the head turns to one side, holds, comes back; a hop; the other
// side; and again. Each turn eases in and out over kTurnFrames.
constexpr double kPoseTilt = 6;
constexpr int kTurnFrames = 10;
constexpr int kHoldFrames = 50;
constexpr int kRestFrames = 12;
constexpr int kSideFrames = 2 * kTurnFrames + kHoldFrames + kRestFrames;
constexpr int kPoseLoop = 2 * kSideFrames;

double poseTilt(int f) {
  const double side = f < kSideFrames ? 1 : -1;
  f %= kSideFrames;
  auto ease = [](double t) { return 0.5 - 0.5 * std::cos(M_PI * std::clamp(t, 0.0, 1.0)); };
  if (f < kTurnFrames) return side * kPoseTilt * ease(double(f) / kTurnFrames);
  if (f < kTurnFrames + kHoldFrames) return side * kPoseTilt;
  if (f < 2 * kTurnFrames + kHoldFrames) return side * kPoseTilt * (1 - ease(double(f - kTurnFrames - kHoldFrames) / kTurnFrames));
  return 0;
}

eng::Matrix turnAbout(eng::Point p, double deg) {
  return eng::Matrix::of(p.x, p.y, 1, 1, deg) * eng::Matrix::of(-p.x, -p.y, 1, 1, 0);
}

// Where the timeline or code places the clip in its parent, without what is laid over it.
eng::Matrix placed(const eng::Clip& c) { return eng::Matrix::of(c.x(), c.y(), c.scaleX(), c.scaleY(), c.rotation()); }

}  // namespace

Reactions::Reactions(eng::Clip& screen, eng::Scene& scene) : screen_(screen), scene_(scene) {
  // The star of a finished step, and the first of the four sparkles of a choice.
  for (const char* stars : {"stea_fata", "stea1"})
    if (eng::Clip* c = screen_.find(stars)) c->setFrameAction(kStarsGoOff, eng::FrameAction::run([this] { cheer(); }));
}

Reactions::~Reactions() {
  for (eng::Scene::TimerId t : {back_, bounce_, pose_})
    if (t) scene_.clearTimeout(t);
}

void Reactions::showFace(int frame) {
  for (const char* face : {"ochi", "zambet"})
    if (eng::Clip* c = screen_.find(face)) c->showFrame(frame);
}

void Reactions::cheer() {
  showFace(kHappy);
  if (back_) scene_.clearTimeout(back_);
  back_ = scene_.setTimeout(kHappyMs, [this] {
    back_ = 0;
    showFace(kLookingOn);
  });
  if (screen_.currentFrame() < kFirstBouncingStage) return;
  if (bounce_) scene_.clearTimeout(bounce_);
  bounceFrame_ = 0;
  bounceStep();
}

void Reactions::lookAtCamera() {
  // Only her eyes: a smile she has stays for the photo.
  eng::Clip* eyes = screen_.find("ochi");
  if (!eyes) return;
  eyes->showFrame(kLookingOn);
  if (eng::Clip* blink = eyes->find(kBlink)) blink->playFrom(1);
}

void Reactions::bounceStep() {
  bounce_ = 0;
  lift_ = kBounce[bounceFrame_];
  place();
  if (++bounceFrame_ < kBounce.size()) bounce_ = scene_.setTimeout(scene_.frameInterval(), [this] { bounceStep(); });
}

void Reactions::pose() {
  if (pose_) scene_.clearTimeout(pose_);
  poseStage_ = screen_.currentFrame();
  poseFrame_ = 0;
  poseStep();
}

void Reactions::poseStep() {
  pose_ = 0;
  if (screen_.currentFrame() != poseStage_) {  // the stage is left: she stands straight again
    tilt_ = 0;
    place();
    return;
  }
  tilt_ = poseTilt(poseFrame_);
  // a hop and a happy face as her head comes back from each side
  if (poseFrame_ % kSideFrames == 2 * kTurnFrames + kHoldFrames) cheer();
  place();
  poseFrame_ = (poseFrame_ + 1) % kPoseLoop;
  pose_ = scene_.setTimeout(scene_.frameInterval(), [this] { poseStep(); });
}

void Reactions::place() {
  const eng::Matrix lift = eng::Matrix::of(0, lift_, 1, 1, 0);
  eng::Matrix head = lift;
  if (tilt_ != 0)
    if (const eng::Clip* face = screen_.find("fata")) head = lift * turnAbout(placed(*face).apply(kNeck), tilt_);
  auto turnsWithHead = [](const std::string& name) {
    return std::find(kHead.begin(), kHead.end(), name) != kHead.end();
  };
  for (const std::string& part : figureClips())
    if (eng::Clip* c = screen_.find(part)) c->setNudge(turnsWithHead(part) ? head : lift);
  // A panel's paint lies on her head below its stand, in the panel's own units (which the
  // wardrobe view shrinks with her); the stand and the controls above it keep their place.
  for (const std::string& name : paintPanels()) {
    eng::Clip* panel = screen_.find(name);
    const eng::Clip* stand = panel ? panel->find(kPanelStand) : nullptr;
    if (!stand) continue;
    const eng::Matrix own = placed(*panel);
    const eng::Matrix inPanel = own.inverted() * head * own;
    for (int i = 0, n = panel->childIndex(stand); i < n; ++i) panel->childAt(static_cast<std::size_t>(i))->setNudge(inPanel);
  }
}

}  // namespace makeover
