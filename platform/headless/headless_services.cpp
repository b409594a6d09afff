/*
 * Turns each service call into a line of text and keeps just enough state for a script to query
 * afterwards. The services write through an Output, which prints a line and records it, so lines
 * appear in call order. Checks search such records forward from a cursor that moves only when a
 * match is consumed.
 */
#include "headless_services.h"

#include "engine/format.h"
#include "platform/common/web_address.h"

namespace headless {

bool CheckedLines::sinceLastCheck(const std::string& line, bool consume) {
  for (std::size_t i = checkedUpTo_; i < lines_.size(); ++i) {
    if (lines_[i] == line) {
      // Lines skipped on the way to the match are passed too: with a, b, c kept, consuming b
      // leaves only c to be found.
      if (consume) checkedUpTo_ = i + 1;
      return true;
    }
  }
  return false;
}

void Log::write(std::string_view line) {
  // Kept without the "log: " prefix, so a check on the log takes the bare text, while a check on
  // the output needs the prefix.
  written_.add(std::string(line));
  out_.line("log: " + std::string(line));
}

Sound::PlaybackId Sound::play(SoundId sound, double positionMs, int loops) {
  // Ids start at 1, so id 1 is names_[0]; an id outside the list plays as "?" and still gets a
  // playback number.
  const std::string name = sound > 0 && sound <= static_cast<int>(names_.size()) ? names_[sound - 1] : "?";
  out_.line("sound: play " + name + " from=" + eng::formatNumber(positionMs) + " loops=" + std::to_string(loops));
  playbacks_.push_back(name);
  return static_cast<PlaybackId>(playbacks_.size());
}

void Sound::stop(PlaybackId playback) {
  if (playback <= 0 || playback > static_cast<int>(playbacks_.size())) return;
  out_.line("sound: stop " + playbacks_[playback - 1]);
}

void Sound::setVolume(double volume) {
  volume_ = volume;
  out_.line("volume: " + eng::formatNumber(volume));
}

bool Browser::open(const std::string& url) {
  if (!platform::isWebAddress(url)) {
    out_.line("open refused: " + url);
    return false;
  }
  out_.line("open: " + url);
  return true;
}

void System::setIdleMode(eng::IdleMode mode) {
  idle_ = mode;
  out_.line(mode == eng::IdleMode::Awake ? "idle: awake" : "idle: normal");
}

void System::exit() {
  exited_ = true;
  out_.line("exit");
}

void ScriptedAds::bannerShow() {
  say("banner show");
  // Without support the request is still printed, but bannerState() stays "none".
  if (supported_) bannerUp_ = bannerVisible_ = true;
}

void ScriptedAds::bannerSetVisible(bool visible) {
  say(std::string("banner visible ") + (visible ? "1" : "0"));
  if (bannerUp_) bannerVisible_ = visible;
}

const char* ScriptedAds::bannerState() const {
  if (!bannerUp_) return "none";
  return bannerVisible_ ? "shown" : "hidden";
}

void RemotePictures::load(const std::string& url, std::function<void(std::unique_ptr<eng::Image>)> done) {
  out_.line("fetch: " + url);
  if (!platform::isWebAddress(url)) {
    // On both paths the callback runs before load() returns; a refused address answers with null.
    done(nullptr);
    return;
  }
  auto img = std::make_unique<eng::Image>();
  img->width = width_;
  img->height = height_;
  img->rgba.assign(static_cast<std::size_t>(img->width) * img->height * 4, 0);
  for (std::size_t i = 0; i < img->rgba.size(); i += 4) {
    img->rgba[i] = 0xF6;
    img->rgba[i + 1] = 0xC4;
    img->rgba[i + 2] = 0xD8;
    img->rgba[i + 3] = 0xFF;
  }
  done(std::move(img));
}

}  // namespace headless
