#include "Reactions.h"

namespace makeover {

namespace {

// The frame of the eyes clip where she looks on, and where her eyes are happy.
constexpr int kLookingOn = 1;
constexpr int kHappy = 2;
// The star clips rest unseen on frame 1; arriving on frame 2 is the moment they go off.
constexpr int kStarsGoOff = 2;

}  // namespace

Reactions::Reactions(eng::Clip& screen, eng::Scene& scene) : screen_(screen), scene_(scene) {
  // The star of a finished step, and the first of the four sparkles of a choice.
  for (const char* stars : {"stea_fata", "stea1"})
    if (eng::Clip* c = screen_.find(stars)) c->setFrameAction(kStarsGoOff, eng::FrameAction::run([this] { cheer(); }));
}

Reactions::~Reactions() {
  if (back_) scene_.clearTimeout(back_);
}

void Reactions::cheer() {
  eng::Clip* eyes = screen_.find("ochi");
  if (!eyes) return;
  eyes->showFrame(kHappy);
  if (back_) scene_.clearTimeout(back_);
  back_ = scene_.setTimeout(kHappyMs, [this] {
    back_ = 0;
    if (eng::Clip* e = screen_.find("ochi")) e->showFrame(kLookingOn);
  });
}

}  // namespace makeover
