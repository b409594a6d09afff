/*
 * Maps the --ads word to a newly made client; an empty word counts as "house", an unknown one
 * gives nullptr.
 */
#include "ad_clients.h"

#include "platform/common/house_ads.h"

namespace platform {

std::unique_ptr<eng::AdClient> makeAdClient(const std::string& choice) {
  if (choice.empty() || choice == "house") return std::make_unique<HouseAds>();
  if (choice == "none") return std::make_unique<NoAds>();
  if (choice == "fail") return std::make_unique<FailingAds>();
  return nullptr;
}

}  // namespace platform
