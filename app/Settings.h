// The outbound addresses and advert units. Built in, and overridable with --set NAME=VALUE.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Settings {
  std::string makerSiteUrl = "https://sparkle-studio.example/";
  std::string privacyPolicyUrl = "https://sparkle-studio.example/privacy";
  std::string storePageUrl = "https://sparkle-studio.example/games/makeover";
  std::array<std::string, 4> moreGamesUrls = {
      "https://sparkle-studio.example/games/cupcakes",
      "https://sparkle-studio.example/games/puppy-care",
      "https://sparkle-studio.example/games/unicorn",
      "https://sparkle-studio.example/games/race",
  };
  std::string promoBannerUrl = "https://sparkle-studio.example/promo/banner.png";
  std::string bannerUnitId = "sparkle-house-banner";
  std::string interstitialUnitId = "sparkle-house-interstitial";
  std::string rewardedUnitId = "sparkle-house-rewarded";
  // A gate for grown-ups in front of every address the game opens (off: the links open at once,
  // for tests of the links themselves).
  bool parentalGate = true;
  // Where the gate's numbers come from: 0 for the device's own randomness, any other number for
  // a fixed run of numbers (the headless driver's scripts know what they will be asked).
  std::uint32_t gateSeed = 0;

  // Sets one setting from "NAME=VALUE" (moreGamesUrls1..4 for the four entries); false for an
  // unknown name.
  bool set(const std::string& assignment);
};
