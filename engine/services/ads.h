// The advertising client: a banner, full-screen adverts and rewarded videos. Its events
// (presented, dismissed, failed to receive, rewarded, closed) go to the listeners of events().
#pragma once

#include <string>
#include <vector>

#include "../events.h"
#include "picture_hints.h"

namespace eng {

class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual bool supported() = 0;
  virtual void bannerInit(const std::string& unitId) = 0;
  virtual void bannerShow() = 0;  // smart size, centred at the bottom
  virtual void bannerSetVisible(bool visible) = 0;
  virtual void interstitialPreload(const std::string& unitId) = 0;
  // Shows the pending full-screen advert. The client always answers: dismissed (after
  // presented), or failed to receive when nothing is ready.
  virtual void interstitialShow() = 0;
  // A failed request is reported through no event and may be ignored.
  virtual void rewardedLoad(const std::string& unitId) = 0;
  virtual bool rewardedReady() = 0;
  virtual void rewardedShow() = 0;
  // A client that draws its full-screen advert in the game's scene adds the pictures the next
  // one shows, for the game to name with what it shows soon; nothing for any other client.
  virtual void addInterstitialPictures(std::vector<SoonShown>&) const {}

  // The back key, while a full-screen advert or video that the client draws over the game is
  // up: the advert closes as its own close button would where that button is offered, and
  // ignores the key while it must play on. True when an advert took the key.
  virtual bool takeBackKey() { return false; }

  Dispatcher& events() { return events_; }
  // What the banner shows: "none" before it was shown, then "shown" or "hidden".
  virtual const char* bannerState() const { return "none"; }

 protected:
  // Hands an event of the client to the game's listeners.
  void deliver(EventType type) {
    Event e;
    e.type = type;
    events_.dispatch(e);
  }

 private:
  Dispatcher events_;
};

// A client with no adverts: not supported, and every request does nothing. Clients that serve
// only a few requests start from it.
class NullAdClient : public AdClient {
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

}  // namespace eng
