// The advert client of the page. For now the page has none: supported() is false and nothing is
// ever shown. The house advert client takes its place in makeWebAdClient().
#pragma once

#include <memory>

#include "engine/services/ads.h"
#include "platform/headless/headless_services.h"

namespace web {

class NoWebAds : public eng::AdClient {
 public:
  bool supported() override { return false; }
  void bannerInit(const std::string&) override {}
  void bannerShow() override {}
  void bannerSetVisible(bool) override {}
  void interstitialPreload(const std::string&) override {}
  void interstitialShow() override {}
  void rewardedLoad(const std::string&) override {}
  bool rewardedReady() override { return false; }
  void rewardedShow() override {}
};

std::unique_ptr<eng::AdClient> makeWebAdClient();

// The game's advert client: the page's own, with every request also told to the driver's
// record (its "ad:" lines and banner state). The inner client's events reach the game's
// listeners of this one.
class RecordedAds : public eng::AdClient {
 public:
  RecordedAds(std::unique_ptr<eng::AdClient> inner, headless::ScriptedAds& record);
  ~RecordedAds() override;
  bool supported() override { return inner_->supported(); }
  void bannerInit(const std::string& unitId) override;
  void bannerShow() override;
  void bannerSetVisible(bool visible) override;
  void interstitialPreload(const std::string& unitId) override;
  void interstitialShow() override;
  void rewardedLoad(const std::string& unitId) override;
  bool rewardedReady() override { return inner_->rewardedReady(); }
  void rewardedShow() override;

 private:
  void relay(eng::Event& e) { deliver(e.type); }
  std::unique_ptr<eng::AdClient> inner_;
  headless::ScriptedAds& record_;
};

}  // namespace web
