// The services of the game in a browser. Each one does its work through the page (Web Audio,
// localStorage, window.open, the Screen Wake Lock, fetch) and also tells the driver's record of
// the run, so that the driver's commands on the page print and check what the headless driver
// does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "engine/services/services.h"
#include "platform/common/store_fields.h"
#include "platform/common/web_address.h"
#include "platform/headless/driver.h"

namespace web {

class WebLog : public eng::DevLog {
 public:
  explicit WebLog(headless::Log& record) : record_(record) {}
  void write(std::string_view line) override { record_.write(line); }

 private:
  headless::Log& record_;
};

class WebSound : public eng::SoundService {
 public:
  WebSound(const eng::ArtPack& art, headless::Sound& record) : art_(art), record_(record) {}
  SoundId create(const std::string& name) override;
  PlaybackId play(SoundId sound, double positionMs, int loops) override;
  void stop(PlaybackId playback) override;
  void setVolume(double volume) override;

 private:
  const eng::ArtPack& art_;
  headless::Sound& record_;
};

class WebBrowser : public eng::Browser {
 public:
  explicit WebBrowser(headless::Browser& record) : record_(record) {}
  bool open(const std::string& url) override;

 private:
  headless::Browser& record_;
};

// One store is one localStorage key, "makeover:" + its name, holding a JSON object of its
// fields. A value that is not such an object reads as an empty store. A flush hands the page
// only the fields this tab wrote, which it merges into what the key holds then, so two tabs
// never undo each other.
class LocalStore : public platform::StoreFields {
 public:
  explicit LocalStore(std::string name);
  bool flush() override;
  // Reads the key again, keeping what this tab wrote and has not saved yet.
  void refresh();

 private:
  std::string name_;
};

class LocalStores : public eng::StoreService {
 public:
  // The store of that name, read afresh from its key.
  eng::Store& open(const std::string& name) override;

 private:
  std::map<std::string, std::unique_ptr<LocalStore>> stores_;
};

class WebSystem : public eng::SystemService {
 public:
  explicit WebSystem(headless::System& record) : record_(record) {}
  void setIdleMode(eng::IdleMode mode) override;
  void exit() override;

 private:
  headless::System& record_;
};

// Remote pictures come back from the page later; they reach the game at the next frame, in
// the order they arrived.
class WebPictures : public eng::RemotePictureLoader {
 public:
  explicit WebPictures(headless::Output& out) : out_(out) {}
  void load(const std::string& url, std::function<void(std::unique_ptr<eng::Image>)> done) override;
  // A new request of the page's for a picture (the album's photos come back this way): its id.
  int expect(std::function<void(std::unique_ptr<eng::Image>)> done);
  // The page's answer to request `id`: the picture, or null.
  void arrived(int id, std::unique_ptr<eng::Image> img);
  // Hands the pictures that arrived to the game; true if there were any.
  bool deliver(eng::Scene& scene);

 private:
  headless::Output& out_;
  int lastId_ = 0;
  std::map<int, std::function<void(std::unique_ptr<eng::Image>)>> waiting_;
  std::vector<std::pair<int, std::unique_ptr<eng::Image>>> arrived_;
};

// Only http and https addresses without spaces or control characters go to the page.
using platform::isWebAddress;

}  // namespace web
