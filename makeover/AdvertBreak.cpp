/*
 * Runs a chain of timed steps: the overlay with the sound muted, then the advert request, then the
 * move to the target stage from whichever path finishes it. Timer ids and advert listeners are
 * kept in the object, so that drop(), which the destructor also calls, can cancel what is pending
 * before a callback reaches a destroyed break. ended_ marks a finished break, while dropped_ makes
 * the cleanup run once.
 */
#include "AdvertBreak.h"

#include "StageTable.h"
#include "app/Config.h"
#include "app/Game.h"
#include "app/Shell.h"

using eng::EventType;

AdvertBreak::AdvertBreak(MakeoverScreen& screen, Placement placement) : screen_(screen), placement_(placement) {}

AdvertBreak::~AdvertBreak() { drop(); }

void AdvertBreak::drop() {
  if (dropped_) return;
  dropped_ = true;
  // Dropped before its end: nothing more happens, and the sound the overlay muted comes back.
  for (eng::Scene::TimerId t : timers_) screen_.game.scene().clearTimeout(t);
  timers_.clear();
  adEvents_.close();
  // An ended break leaves the sound alone here; only one cut short while muted resumes it, and
  // only if there is a shell.
  if (muted_ && !ended_ && Shell::getInstance()) Shell::getInstance()->ResumeSound(Config::RESUMESOUND);
  muted_ = false;
}

int AdvertBreak::targetStage() const {
  for (const makeover::StageRow& r : makeover::stageTable())
    if (r.advertBreak == placement_) return r.next;
  // With no row for this placement the current frame is the target, so the screen stays where it
  // is.
  return screen_.self.currentFrame();
}

void AdvertBreak::after(double ms, void (AdvertBreak::*step)()) {
  timers_.push_back(screen_.game.scene().setTimeout(ms, [this, step] { (this->*step)(); }));
}

void AdvertBreak::start() {
  // Placement A overlays at 2000 ms and reaches the advert step at 5000 ms; B does so at 0 and
  // 3000 ms.
  if (overlaysAtOnce(placement_)) overlay();
  else after(kBeforeOverlayMs, &AdvertBreak::overlay);
}

void AdvertBreak::overlay() {
  screen_.self.at("level_complete_mc").show();
  Shell::getInstance()->MuteSound(Config::MUTESOUND);
  muted_ = true;
  after(kBeforeAdvertMs, &AdvertBreak::advertStep);
}

void AdvertBreak::advertStep() {
  eng::AdClient& ads = screen_.game.services().ads;
  if (!ads.supported()) {
    screen_.self.at("level_complete_mc").hide();
    screen_.self.at("ecran_negru").hide();
    end();
    screen_.self.showFrame(targetStage());
    return;
  }
  screen_.self.at("ecran_negru").show();
  // Listening first: a client may answer at once, from inside the request.
  adEvents_.listen(ads.events(), EventType::AdPresented, HANDLER(onPresented));
  adEvents_.listen(ads.events(), EventType::AdFailed, HANDLER(onFailed));
  adEvents_.listen(ads.events(), EventType::AdDismissed, HANDLER(onDismissed));
  ads.interstitialShow();
}

void AdvertBreak::onPresented() {
  adEvents_.unlisten(screen_.game.services().ads.events(), EventType::AdPresented, HANDLER(onPresented));
  screen_.self.at("ecran_negru").show();
}

void AdvertBreak::onDismissed() {
  end();
  screen_.self.showFrame(targetStage());
  if (placement_ == Placement::A) Shell::getInstance()->ResumeSound(Config::RESUMESOUND);
  else screen_.arata_baner();
  screen_.self.at("ecran_negru").hide();
  screen_.self.at("level_complete_mc").hide();
}

void AdvertBreak::onFailed() {
  end();
  screen_.self.at("level_complete_mc").hide();
  screen_.self.at("ecran_negru").hide();
  screen_.self.showFrame(targetStage());
}

// Once: later events, and later breaks, are not this break's business.
void AdvertBreak::end() {
  ended_ = true;
  adEvents_.close();
}
