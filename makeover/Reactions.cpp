#include "Reactions.h"

#include <array>

namespace makeover {

namespace {

// The frame of the eyes clip where she looks on, and where her eyes are happy; the smile clip
// shows nothing on its first frame and her smile on the second.
constexpr int kLookingOn = 1;
constexpr int kHappy = 2;
// The star clips rest unseen on frame 1; arriving on frame 2 is the moment they go off.
constexpr int kStarsGoOff = 2;

// What of the makeover screen makes up her figure once she is out of the wash and the face care
// (body, clothes, face, eyes, smile): these bounce together, and with them what the paint panels
// draw on her, so what is painted and worn stays on her. While foam, cream and towels lie on her
// she keeps her head still.
constexpr std::array<const char*, 11> kFigure = {
    "corp",        "fuste_holder", "pantofi_holder", "bluze_holder", "lanturi_holder", "geci_holder",
    "genti_holder", "fata",        "ochi",           "zambet",       "flori_holder"};
// A paint panel lies on her below its stand (paint, masks, lines, textures); its stand and all
// the controls above it keep their place.
constexpr std::array<const char*, 3> kPanels = {"machiaj", "ruj_holder", "hairstyle_holder"};
constexpr const char* kStand = "suport";
constexpr int kFirstBouncingStage = 3;
// How high she is, in stage units, on each display frame of the bounce: up quickly, a soft
// landing, at rest again on the last.
constexpr std::array<double, 8> kBounce = {-3, -6, -7.5, -7, -5, -2.5, -0.8, 0};

}  // namespace

Reactions::Reactions(eng::Clip& screen, eng::Scene& scene) : screen_(screen), scene_(scene) {
  // The star of a finished step, and the first of the four sparkles of a choice.
  for (const char* stars : {"stea_fata", "stea1"})
    if (eng::Clip* c = screen_.find(stars)) c->setFrameAction(kStarsGoOff, eng::FrameAction::run([this] { cheer(); }));
}

Reactions::~Reactions() {
  if (back_) scene_.clearTimeout(back_);
  if (bounce_) scene_.clearTimeout(bounce_);
}

void Reactions::cheer() {
  for (const char* face : {"ochi", "zambet"})
    if (eng::Clip* c = screen_.find(face)) c->showFrame(kHappy);
  if (back_) scene_.clearTimeout(back_);
  back_ = scene_.setTimeout(kHappyMs, [this] {
    back_ = 0;
    for (const char* face : {"ochi", "zambet"})
      if (eng::Clip* c = screen_.find(face)) c->showFrame(kLookingOn);
  });
  if (screen_.currentFrame() < kFirstBouncingStage) return;
  if (bounce_) scene_.clearTimeout(bounce_);
  bounceFrame_ = 0;
  bounceStep();
}

void Reactions::bounceStep() {
  bounce_ = 0;
  lift(kBounce[bounceFrame_]);
  if (++bounceFrame_ < kBounce.size()) bounce_ = scene_.setTimeout(scene_.frameInterval(), [this] { bounceStep(); });
}

void Reactions::lift(double dy) {
  for (const char* part : kFigure)
    if (eng::Clip* c = screen_.find(part)) c->setNudge({0, dy});
  for (const char* name : kPanels) {
    eng::Clip* panel = screen_.find(name);
    const eng::Clip* stand = panel ? panel->find(kStand) : nullptr;
    if (!stand) continue;
    // in the panel's own units, which the wardrobe view shrinks with her
    const eng::Point d{0, dy / panel->scaleY()};
    for (std::size_t i = 0, n = static_cast<std::size_t>(panel->childIndex(stand)); i < n; ++i)
      panel->childAt(i)->setNudge(d);
  }
}

}  // namespace makeover
