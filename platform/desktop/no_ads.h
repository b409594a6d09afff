// The advert client of a computer without adverts: nothing is supported, nothing is shown, and
// no advert event ever comes.
#pragma once

#include "engine/services/ads.h"

namespace platform {

class NoAds : public eng::AdClient {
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

}  // namespace platform
