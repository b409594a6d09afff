#include "Lock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/Config.h"
#include "app/Game.h"
#include "app/Shell.h"

using eng::EventType;

Lock::Lock(eng::Clip& level, Game& game, eng::ListenerScope& listeners, const LockRecord& record)
    : level_(level),
      game_(game),
      listeners_(listeners),
      record_(record),
      lock_(level.at(record.clip)),
      popUnity_(level.at("popUnity")) {}

namespace {

// A number as JSON writes one: -?digits[.digits][(e|E)[+-]digits], nothing before or after.
bool isJsonNumber(const std::string& s) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > from;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (!digits()) return false;
  if (i < s.size() && s[i] == '.' && (++i, !digits())) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}

}  // namespace

int Lock::parseValue(const std::optional<std::string>& stored) {
  if (!stored || stored->empty()) return 0;
  const char* begin = stored->data();
  const char* end = begin + stored->size();
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // A whole number of any length: one beyond an int is still above 2 (or below 0).
  long long whole = 0;
  const auto [wholeEnd, wholeEc] = std::from_chars(begin, end, whole);
  if (wholeEnd == end && wholeEc == std::errc::result_out_of_range) return *begin == '-' ? kMin : kMax;
  if (wholeEnd == end && wholeEc == std::errc()) return static_cast<int>(std::clamp<long long>(whole, kMin, kMax));
  // A number written as 2.0 or 2e0 is the same whole number; 2.5 is none.
  if (!isJsonNumber(*stored)) return 0;
  const double number = std::strtod(stored->c_str(), nullptr);
  if (std::isinf(number)) return number < 0 ? kMin : kMax;  // too large even for a double: still whole
  if (number != std::trunc(number)) return 0;
  if (number <= kMin) return kMin;
  if (number >= kMax) return kMax;
  return static_cast<int>(number);
}

void Lock::setUp() {
  eng::Store& store = game_.services().stores.open(record_.store);
  reclama_ = parseValue(store.read(record_.field));
  level_.at("nr_rec").setText(std::to_string(reclama_));
  store.flush();  // nothing written yet; its outcome is not looked at
  verifica_reclama();
  preloadRewardedVideoAd();
  listeners_.listen(lock_.events(), EventType::Down, HANDLER(lockClick));
  listeners_.listen(popUnity_.at("watchVideo").events(), EventType::Down, HANDLER(showPendingRewardedVideo));
  eng::Dispatcher& ads = game_.services().ads.events();
  listeners_.listen(ads, EventType::AdClosed, HANDLER(onRewardVideoClosed));
  listeners_.listen(ads, EventType::AdRewarded, HANDLER(onRewardReceived));
}

// Exactly 2 hides the lock, more shows it; anything else leaves it as the art places it.
void Lock::verifica_reclama() {
  if (reclama_ > kUnlocked) {
    game_.log(record_.shownLog());
    lock_.show();
  } else if (reclama_ == kUnlocked) {
    game_.log(record_.hiddenLog());
    lock_.hide();
  }
}

void Lock::preloadRewardedVideoAd() { game_.services().ads.rewardedLoad(game_.settings().rewardedUnitId); }

void Lock::lockClick() {
  game_.sfx().play(sfx::kLock);
  Shell::getInstance()->MuteSound(Config::MUTESOUND);
  popUnity_.show();
}

void Lock::showPendingRewardedVideo() {
  eng::AdClient& ads = game_.services().ads;
  if (ads.rewardedReady()) ads.rewardedShow();
}

void Lock::onRewardVideoClosed() {
  Shell::getInstance()->ResumeSound(Config::RESUMESOUND);
  popUnity_.hide();
  game_.log("Ad closed- you might want to resume any sounds here and continue!");
  preloadRewardedVideoAd();
}

void Lock::onRewardReceived() {
  lock_.hide();
  popUnity_.hide();
  eng::Store& store = game_.services().stores.open(record_.store);
  store.write(record_.field, std::to_string(kUnlocked));
  reclama_ = kUnlocked;
  // The unlock holds for this run even when it cannot be saved.
  if (!store.flush()) game_.log("could not save " + record_.store);
  verifica_reclama();
  Shell::getInstance()->ResumeSound(Config::RESUMESOUND);
}

RewardPopup::RewardPopup(eng::Clip& self) : self_(self) {
  self_.setFrameAction(1, eng::FrameAction::run(
                              [this] { self_.at("close").listen(EventType::Down, HANDLER(closeUnityPop)); }));
}

bool RewardPopup::takeBackKey() {
  if (!self_.visible()) return false;
  closeUnityPop();
  return true;
}

void RewardPopup::closeUnityPop() {
  self_.hide();
  Shell::getInstance()->ResumeSound(Config::RESUMESOUND);
}
