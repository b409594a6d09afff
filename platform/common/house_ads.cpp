#include "house_ads.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/soon_shown.h"

namespace platform {

using eng::EventType;

namespace {
constexpr double kStageWidth = 800, kStageHeight = 480, kBannerWidth = 320, kBannerHeight = 50;
// The full-screen posters, in the order they are shown (each shows under the same name): the
// puppy game, then the cake game that the banner shows too.
constexpr HouseAds::Poster kPosters[] = {{"house_interstitial", &HouseAds::Links::interstitial},
                                         {"house_interstitial_cake", &HouseAds::Links::banner}};
}  // namespace

const HouseAds::Poster& HouseAds::upcomingPoster(std::size_t* skipped) const {
  for (std::size_t tried = 0; tried < std::size(kPosters); ++tried) {
    const Poster& poster = kPosters[(postersShown_ + tried) % std::size(kPosters)];
    if (scene_ && scene_->art().symbol(poster.symbol)) {
      if (skipped) *skipped = tried;
      return poster;
    }
  }
  if (skipped) *skipped = std::size(kPosters) - 1;
  return kPosters[0];
}

// The next poster in turn that the art pack has.
const HouseAds::Poster& HouseAds::nextPoster() {
  std::size_t skipped = 0;
  const Poster& poster = upcomingPoster(&skipped);
  postersShown_ += skipped + 1;
  return poster;
}

// The poster a request would show now, where it is added: over the whole scene.
void HouseAds::addInterstitialPictures(std::vector<eng::SoonShown>& out) const {
  if (!interstitialLoaded_ || overlay_ || !scene_ || !scene_->root()) return;
  if (const eng::SymbolDef* sym = scene_->art().symbol(upcomingPoster().symbol))
    eng::addFramePictures(*sym, 1, scene_->root()->worldMatrix(), scene_->variant(), out);
}

eng::Clip* HouseAds::addOverlay(const char* symbol, const std::string& name) {
  if (!scene_ || !scene_->root() || !scene_->art().symbol(symbol)) return nullptr;
  return &scene_->root()->addChild(scene_->instantiate(symbol, name));
}

void HouseAds::bannerInit(const std::string&) {}

void HouseAds::bannerShow() {
  if (banner_) return;
  banner_ = addOverlay("house_banner", "house_banner");
  if (banner_) {
    banner_->setPosition({(kStageWidth - kBannerWidth) / 2, kStageHeight - kBannerHeight});
    banner_->listen(EventType::Click, HANDLER(onBannerTap));
    banner_->setHandCursor(true);
  }
  later(0, banner_ ? EventType::AdPresented : EventType::AdFailed);
}

void HouseAds::bannerSetVisible(bool visible) {
  if (banner_) banner_->setVisible(visible);
}

void HouseAds::interstitialPreload(const std::string&) { interstitialLoaded_ = true; }

// Events come on a later turn of the game, never from inside the request.
void HouseAds::later(double ms, EventType event) {
  if (!scene_) return;
  scene_->setTimeout(ms, [this, event] { deliver(event); });
}

void HouseAds::interstitialShow() {
  if (!interstitialLoaded_ || overlay_) {
    later(0, EventType::AdFailed);
    return;
  }
  interstitialLoaded_ = false;
  const Poster& poster = nextPoster();
  posterLink_ = poster.link;
  overlay_ = addOverlay(poster.symbol, "house_interstitial");
  if (!overlay_) {
    later(0, EventType::AdFailed);
    return;
  }
  closeOverlay_ = &HouseAds::onInterstitialClose;
  eng::Clip& close = overlay_->at("close_btn");
  close.hide();
  close.listen(EventType::Click, HANDLER(onInterstitialClose));
  close.setHandCursor(true);
  eng::Clip& play = overlay_->at("play_btn");
  play.listen(EventType::Click, HANDLER(onInterstitialPlay));
  play.setHandCursor(true);
  later(0, EventType::AdPresented);
  eng::Clip* shown = overlay_;
  scene_->setTimeout(kCloseAfterMs, [this, shown] {
    if (overlay_ == shown) overlay_->at("close_btn").show();
  });
}

void HouseAds::onBannerTap() {
  if (links_.browser && !links_.banner.empty()) links_.browser->open(links_.banner);
}

void HouseAds::onInterstitialPlay() {
  const std::string& url = links_.*posterLink_;
  if (links_.browser && !url.empty()) links_.browser->open(url);
}

void HouseAds::onInterstitialClose() {
  removeOverlay();
  deliver(EventType::AdDismissed);
}

void HouseAds::rewardedLoad(const std::string&) { rewardedLoaded_ = true; }

void HouseAds::rewardedShow() {
  if (!rewardedReady()) return;
  rewardedLoaded_ = false;
  overlay_ = addOverlay("house_rewarded", "house_rewarded");
  if (!overlay_) return;
  overlay_->at("reward_badge").hide();
  closeOverlay_ = &HouseAds::onRewardedClose;
  eng::Clip& close = overlay_->at("close_btn");
  close.hide();
  close.listen(EventType::Click, HANDLER(onRewardedClose));
  close.setHandCursor(true);
  videoStartedAt_ = scene_->now();
  countdown(kVideoSeconds);
  showProgress();
}

// The bar of the video's player follows the time the video has played, frame by frame, until
// it is full.
void HouseAds::showProgress() {
  eng::Clip* progress = overlay_ ? overlay_->find("progress") : nullptr;
  if (!progress) return;
  const double played = std::clamp((scene_->now() - videoStartedAt_) / (kVideoSeconds * 1000.0), 0.0, 1.0);
  const int last = progress->totalFrames();
  progress->showFrame(1 + static_cast<int>(std::lround(played * (last - 1))));
  if (played >= 1) return;
  eng::Clip* shown = overlay_;
  scene_->setTimeout(scene_->frameInterval(), [this, shown] {
    if (overlay_ == shown) showProgress();
  });
}

void HouseAds::countdown(int secondsLeft) {
  if (!overlay_) return;
  if (secondsLeft == 0) {
    overlay_->at("countdown").setText("");
    overlay_->at("reward_badge").show();
    overlay_->at("close_btn").show();
    deliver(EventType::AdRewarded);
    return;
  }
  overlay_->at("countdown").setText(std::to_string(secondsLeft));
  eng::Clip* shown = overlay_;
  scene_->setTimeout(1000, [this, shown, secondsLeft] {
    if (overlay_ == shown) countdown(secondsLeft - 1);
  });
}

void HouseAds::onRewardedClose() {
  removeOverlay();
  deliver(EventType::AdClosed);
}

// As on a phone: the key closes a poster or a watched video once its close button shows; until
// then the poster stays and the video plays on to its reward.
bool HouseAds::takeBackKey() {
  if (!overlay_) return false;
  if (overlay_->at("close_btn").visible()) (this->*closeOverlay_)();
  return true;
}

void HouseAds::removeOverlay() {
  if (overlay_ && overlay_->parent()) overlay_->parent()->removeChild(overlay_);
  overlay_ = nullptr;
}

void FailingAds::fail() {
  if (scene_) scene_->setTimeout(0, [this] { deliver(EventType::AdFailed); });
}

}  // namespace platform
