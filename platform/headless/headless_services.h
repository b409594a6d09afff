// The services of the headless driver: nothing is shown or heard; every call the game makes
// is printed, in order, as one line of the driver's output.
#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/services/services.h"
#include "platform/common/file_store.h"

namespace headless {

// Lines kept so that a script can check what came since its previous check.
class CheckedLines {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  // Whether `line` came since the previous check; `consume` moves the next check past it.
  bool sinceLastCheck(const std::string& line, bool consume);

 private:
  std::vector<std::string> lines_;
  std::size_t checkedUpTo_ = 0;
};

// The driver's output, also kept so a script can check what was printed.
class Output {
 public:
  explicit Output(std::ostream& out) : out_(out) {}
  void line(const std::string& s) {
    out_ << s << '\n' << std::flush;
    printed_.add(s);
  }
  // Whether `s` was printed since the previous check; the next check starts after it.
  bool printedSinceLastCheck(const std::string& s, bool consume = true) { return printed_.sinceLastCheck(s, consume); }

 private:
  std::ostream& out_;
  CheckedLines printed_;
};

class Log : public eng::DevLog {
 public:
  explicit Log(Output& out) : out_(out) {}
  void write(std::string_view line) override;
  // Whether `line` was written since the previous check; `consume` moves the next check past it.
  bool writtenSinceLastCheck(const std::string& line, bool consume = true) { return written_.sinceLastCheck(line, consume); }

 private:
  Output& out_;
  CheckedLines written_;
};

class Sound : public eng::SoundService {
 public:
  explicit Sound(Output& out) : out_(out) {}
  // Sounds and playbacks are numbered from 1 in the order they come.
  SoundId create(const std::string& name) override {
    names_.push_back(name);
    return static_cast<SoundId>(names_.size());
  }
  PlaybackId play(SoundId sound, double positionMs, int loops) override;
  void stop(PlaybackId playback) override;
  void setVolume(double volume) override;
  double volume() const { return volume_; }

 private:
  Output& out_;
  std::vector<std::string> names_;
  std::vector<std::string> playbacks_;
  double volume_ = 1;
};

class Browser : public eng::Browser {
 public:
  explicit Browser(Output& out) : out_(out) {}
  bool open(const std::string& url) override;

 private:
  Output& out_;
};

class System : public eng::SystemService {
 public:
  explicit System(Output& out) : out_(out) {}
  void setIdleMode(eng::IdleMode mode) override;
  void exit() override;
  eng::IdleMode idle() const { return idle_; }
  bool exited() const { return exited_; }

 private:
  Output& out_;
  eng::IdleMode idle_ = eng::IdleMode::Normal;
  bool exited_ = false;
};

// The advert client of the driver: it prints each request and answers only when the script
// says so.
class ScriptedAds : public eng::AdClient {
 public:
  explicit ScriptedAds(Output& out) : out_(out) {}
  bool supported() override { return supported_; }
  void bannerInit(const std::string& unitId) override { say("banner init " + unitId); }
  void bannerShow() override;
  void bannerSetVisible(bool visible) override;
  void interstitialPreload(const std::string& unitId) override { say("interstitial preload " + unitId); }
  void interstitialShow() override { say("interstitial show"); }
  void rewardedLoad(const std::string& unitId) override { say("rewarded load " + unitId); }
  bool rewardedReady() override { return ready_; }
  void rewardedShow() override { say("rewarded show"); }

  void setSupported(bool on) { supported_ = on; }
  void setReady(bool on) { ready_ = on; }
  void inject(eng::EventType type) { deliver(type); }
  const char* bannerState() const override;

 private:
  void say(const std::string& request) { out_.line("ad: " + request); }
  Output& out_;
  bool supported_ = true;
  bool ready_ = false;
  bool bannerUp_ = false;
  bool bannerVisible_ = false;
};

// Remote pictures in the driver: the request is printed, and an http(s) address gives a plain
// stand-in picture so that the scene shows where a real one would go.
class RemotePictures : public eng::RemotePictureLoader {
 public:
  explicit RemotePictures(Output& out) : out_(out) {}
  void load(const std::string& url, std::function<void(std::unique_ptr<eng::Image>)> done) override;
  // The size of the plain pink pictures it answers with (110 x 110 unless a script says).
  void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  Output& out_;
  int width_ = 110, height_ = 110;
};

}  // namespace headless
