/*
 * Picks an advert client by name and wraps one so that requests reach the record before the
 * client, while the client's events return through relay.
 */
#include "web_ads.h"

#include "platform/common/house_ads.h"

namespace web {

namespace {
// Constructor and destructor both loop over this list, so adds and removes match; a type left out
// is not relayed.
constexpr eng::EventType kAdEvents[] = {eng::EventType::AdPresented, eng::EventType::AdDismissed,
                                        eng::EventType::AdFailed, eng::EventType::AdRewarded,
                                        eng::EventType::AdClosed};
}

// The studio's own adverts unless the page asks otherwise (?ads=none, ?ads=fail).
std::unique_ptr<eng::AdClient> makeWebAdClient(const std::string& choice) {
  if (choice == "none") return std::make_unique<platform::NoAds>();
  if (choice == "fail") return std::make_unique<platform::FailingAds>();
  return std::make_unique<platform::HouseAds>();
}


// Owns inner but only refers to record, which must outlive this object.
RecordedAds::RecordedAds(std::unique_ptr<eng::AdClient> inner, headless::ScriptedAds& record)
    : inner_(std::move(inner)), record_(record) {
  record_.setSupported(inner_->supported());
  for (eng::EventType t : kAdEvents) inner_->events().add(t, HANDLER(relay));
}

RecordedAds::~RecordedAds() {
  for (eng::EventType t : kAdEvents) inner_->events().remove(t, HANDLER(relay));
}

void RecordedAds::bannerShow() {
  // The record holds a copy of this answer, so it is refreshed before the request.
  record_.setSupported(inner_->supported());
  record_.bannerShow();
  inner_->bannerShow();
}

}  // namespace web
