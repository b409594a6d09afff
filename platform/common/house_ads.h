// The studio's own adverts, drawn in the art pack and shown over the game: a banner strip at the
// bottom, full-screen posters shown in turn (so the two breaks of a makeover show different ones),
// each with a close button that comes after a few seconds, and a rewarded
// "video" that counts down, then gives its reward and can be closed. It collects nothing. After
// a request to show a full-screen advert it always answers: presented then dismissed, or failed
// to receive when none was preloaded.
#pragma once

#include "engine/scene.h"
#include "engine/services/ads.h"
#include "engine/services/browser.h"

#include <string>

namespace platform {

class HouseAds : public eng::AdClient {
 public:
  static constexpr double kCloseAfterMs = 3000;
  static constexpr int kVideoSeconds = 5;

  // Where a tap on an advert leads: the banner to one of the studio's games, each full-screen
  // poster's "get the game" button to the game it shows. They open through the game's own links, so that whatever
  // stands in front of those (the parental gate) stands in front of the adverts too.
  struct Links {
    eng::Browser* browser = nullptr;
    std::string banner, interstitial;
  };
  // A full-screen poster of the art pack and the link of the game it shows.
  struct Poster {
    const char* symbol;
    std::string Links::*link;
  };
  // The scene the adverts are shown in; until then requests are only remembered.
  void attach(eng::Scene& scene) { scene_ = &scene; }
  void attach(eng::Scene& scene, Links links) {
    scene_ = &scene;
    links_ = std::move(links);
  }

  bool supported() override { return true; }
  void bannerInit(const std::string& unitId) override;
  void bannerShow() override;
  void bannerSetVisible(bool visible) override;
  void interstitialPreload(const std::string& unitId) override;
  void interstitialShow() override;
  void rewardedLoad(const std::string& unitId) override;
  bool rewardedReady() override { return rewardedLoaded_ && !overlay_; }
  void rewardedShow() override;
  bool takeBackKey() override;
  void addInterstitialPictures(std::vector<eng::SoonShown>& out) const override;
  const char* bannerState() const override {
    return !banner_ ? "none" : banner_->visible() ? "shown" : "hidden";
  }

 private:
  eng::Clip* addOverlay(const char* symbol, const std::string& name);
  // The poster shown next (the first one if the art pack has none of them), and how many are
  // passed over to reach it.
  const Poster& upcomingPoster(std::size_t* skipped = nullptr) const;
  const Poster& nextPoster();
  void removeOverlay();
  void later(double ms, eng::EventType event);
  void countdown(int secondsLeft);
  void showProgress();
  void onInterstitialClose();
  void onRewardedClose();
  void onBannerTap();
  void onInterstitialPlay();

  eng::Scene* scene_ = nullptr;
  Links links_;
  eng::Clip* banner_ = nullptr;
  eng::Clip* overlay_ = nullptr;
  void (HouseAds::*closeOverlay_)() = nullptr;  // what the overlay's close button does
  bool interstitialLoaded_ = false;
  std::size_t postersShown_ = 0;
  std::string Links::*posterLink_ = &Links::interstitial;  // that of the poster on the screen
  bool rewardedLoaded_ = false;
  double videoStartedAt_ = 0;  // on the scene's clock
};

// Adverts for players and tests: `none` (not supported) and `fail` (every request fails).
using NoAds = eng::NullAdClient;

class FailingAds : public eng::NullAdClient {
 public:
  void attach(eng::Scene& scene) { scene_ = &scene; }
  bool supported() override { return true; }
  void bannerShow() override { fail(); }
  void interstitialPreload(const std::string&) override { fail(); }
  void interstitialShow() override { fail(); }

 private:
  void fail();
  eng::Scene* scene_ = nullptr;
};

}  // namespace platform
