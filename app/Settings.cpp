/*
 * Applies one override from text: the gate's two settings are checked and converted, while
 * addresses and advert units are stored as given. When set() returns false, no setting has
 * changed.
 */
#include "Settings.h"

#include <string>

bool Settings::set(const std::string& assignment) {
  // Only the first '=' splits, so an address may contain more of them.
  const std::size_t eq = assignment.find('=');
  if (eq == std::string::npos) return false;
  const std::string name = assignment.substr(0, eq), value = assignment.substr(eq + 1);
  if (name == "parentalGate") {
    if (value != "0" && value != "1") return false;
    parentalGate = value == "1";
    return true;
  }
  if (name == "gateSeed") {
    std::size_t used = 0;
    unsigned long n = 0;
    try {
      n = std::stoul(value, &used);
    } catch (...) {
      return false;
    }
    // std::stoul skips leading spaces, takes a sign and stops at the first non-digit, so " 7",
    // "-1" and "7x" are refused here. An empty value has already thrown.
    if (used != value.size() || value[0] < '0' || value[0] > '9' || n > 0xFFFFFFFFul) return false;
    gateSeed = static_cast<std::uint32_t>(n);
    return true;
  }
  // moreGamesUrls3 has '3' at index 13 and so selects entry 2.
  std::string* field = nullptr;
  if (name == "makerSiteUrl") field = &makerSiteUrl;
  else if (name == "privacyPolicyUrl") field = &privacyPolicyUrl;
  else if (name == "storePageUrl") field = &storePageUrl;
  else if (name == "promoBannerUrl") field = &promoBannerUrl;
  else if (name == "bannerUnitId") field = &bannerUnitId;
  else if (name == "interstitialUnitId") field = &interstitialUnitId;
  else if (name == "rewardedUnitId") field = &rewardedUnitId;
  else if (name.size() == 14 && name.rfind("moreGamesUrls", 0) == 0 && name[13] >= '1' && name[13] <= '4')
    field = &moreGamesUrls[name[13] - '1'];
  if (!field) return false;
  *field = value;
  return true;
}
