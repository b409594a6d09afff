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
  void bannerInit(const std::string& unitId) override { both(&AdClient::bannerInit, unitId); }
  void bannerShow() override;
  void bannerSetVisible(bool visible) override { both(&AdClient::bannerSetVisible, visible); }
  void interstitialPreload(const std::string& unitId) override { both(&AdClient::interstitialPreload, unitId); }
  void interstitialShow() override { both(&AdClient::interstitialShow); }
  void rewardedLoad(const std::string& unitId) override { both(&AdClient::rewardedLoad, unitId); }
  bool rewardedReady() override { return inner_->rewardedReady(); }
  void rewardedShow() override { both(&AdClient::rewardedShow); }
  const char* bannerState() const override { return inner_->bannerState(); }
  bool takeBackKey() override { return inner_->takeBackKey(); }
  eng::AdClient& inner() { return *inner_; }

 private:
  void relay(eng::Event& e) { deliver(e.type); }
  // The request goes to the record first, then to the page's client.
  template <class... Args, class... Given>
  void both(void (eng::AdClient::*request)(Args...), Given&&... args) {
    (static_cast<eng::AdClient&>(record_).*request)(args...);
    (inner_.get()->*request)(args...);
  }
  std::unique_ptr<eng::AdClient> inner_;
  headless::ScriptedAds& record_;
};

}  // namespace web
