#include "ad_clients.h"

#include "no_ads.h"

namespace platform {

std::unique_ptr<eng::AdClient> makeAdClient(const std::string& choice) {
  if (choice == "none") return std::make_unique<NoAds>();
  return std::make_unique<NoAds>();
}

}  // namespace platform
