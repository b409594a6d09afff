// The advert client of the page: by default none (supported() is false, nothing is ever shown);
// "house" is the studio's own adverts drawn in the art pack (the page's ?ads=house).
#pragma once

#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/services/ads.h"
#include "platform/headless/headless_services.h"

namespace web {

std::unique_ptr<eng::AdClient> makeWebAdClient(const std::string& choice);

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
  const char* bannerState() const override { return inner_->bannerState(); }
  eng::AdClient& inner() { return *inner_; }

 private:
  void relay(eng::Event& e) { deliver(e.type); }
  std::unique_ptr<eng::AdClient> inner_;
  headless::ScriptedAds& record_;
};

}  // namespace web
