// Services for long runs of the game that keep nothing of what the game asks of them, so the
// process's memory shows only what the game itself holds. The stores are real files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/services.h"
#include "platform/common/file_store.h"
#include "platform/common/house_ads.h"

namespace soak {

struct QuietLog : eng::DevLog {
  void write(std::string_view) override {}
};

struct QuietSound : eng::SoundService {
  SoundId create(const std::string&) override { return 1; }
  PlaybackId play(SoundId, double, int) override { return ++last; }
  void stop(PlaybackId) override {}
  void setVolume(double) override {}
  PlaybackId last = 0;
};

struct QuietBrowser : eng::Browser {
  bool open(const std::string&) override { return true; }
};

struct QuietSystem : eng::SystemService {
  void setIdleMode(eng::IdleMode) override {}
  void exit() override { exited = true; }
  bool exited = false;
};

// Answers only when told to, like the driver's scripted client.
struct MonkeyAds : eng::NullAdClient {
  bool supported() override { return isSupported; }
  bool rewardedReady() override { return ready; }
  void inject(eng::EventType t) { deliver(t); }
  bool isSupported = true;
  bool ready = false;
};

// Keeps the requests until the monkey answers them, with a small picture or with none.
struct HeldPictures : eng::RemotePictureLoader {
  using Done = std::function<void(std::unique_ptr<eng::Image>)>;
  void load(const std::string&, Done done) override { owed.push_back(std::move(done)); }
  std::vector<Done> owed;
};

struct QuietServices {
  explicit QuietServices(const std::string& dataDir) : stores(dataDir) {}
  QuietLog log;
  QuietSound sound;
  QuietBrowser browser;
  platform::FileStoreService stores;
  QuietSystem system;
  MonkeyAds ads;
  platform::HouseAds houseAds;
  HeldPictures pictures;
  eng::Services view() { return {log, sound, browser, stores, system, ads, pictures}; }
};

}  // namespace soak
