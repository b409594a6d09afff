#include "web_services.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "platform/common/web_address.h"

// The page's side of each service lives in Module.host (js/platform_host.js, js/audio.js).
EM_JS(void, js_sound_create, (int id, const char* path), { Module.host.sound.create(id, UTF8ToString(path)); });
EM_JS(void, js_sound_play, (int playback, int id, double positionMs, int loops),
      { Module.host.sound.play(playback, id, positionMs, loops); });
EM_JS(void, js_sound_stop, (int playback), { Module.host.sound.stop(playback); });
EM_JS(void, js_sound_volume, (double volume), { Module.host.sound.setVolume(volume); });
EM_JS(int, js_open_link, (const char* url), { return Module.host.openLink(UTF8ToString(url)) ? 1 : 0; });
EM_JS(char*, js_store_load, (const char* name), {
  const text = Module.host.storeLoad(UTF8ToString(name));
  if (text === null || text === undefined) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const ptr = _malloc(size);
  stringToUTF8(text, ptr, size);
  return ptr;
});
// The page merges the changed fields into what the store holds now (another tab may have saved).
EM_JS(int, js_store_save, (const char* name, const char* changes),
      { return Module.host.storeSave(UTF8ToString(name), UTF8ToString(changes)) ? 1 : 0; });
EM_JS(void, js_set_awake, (int awake), { Module.host.setAwake(!!awake); });
EM_JS(void, js_fetch_picture, (int id, const char* url), { Module.host.fetchPicture(id, UTF8ToString(url)); });

namespace web {

// Sounds ---------------------------------------------------------------------------------------

WebSound::SoundId WebSound::create(const std::string& name) {
  const SoundId id = record_.create(name);
  auto it = art_.sounds.find(name);
  // The page reads the sound's file from the pack it wrote into the module's file system.
  js_sound_create(id, it == art_.sounds.end() ? "" : it->second.c_str());
  return id;
}

WebSound::PlaybackId WebSound::play(SoundId sound, double positionMs, int loops) {
  const PlaybackId id = record_.play(sound, positionMs, loops);
  js_sound_play(id, sound, positionMs, loops);
  return id;
}

void WebSound::stop(PlaybackId playback) {
  record_.stop(playback);
  js_sound_stop(playback);
}

void WebSound::setVolume(double volume) {
  record_.setVolume(volume);
  js_sound_volume(volume);
}

// Links ----------------------------------------------------------------------------------------

bool WebBrowser::open(const std::string& url) {
  if (!record_.open(url)) return false;  // not http or https: refused, as everywhere
  if (!isWebAddress(url)) return false;
  return js_open_link(url.c_str()) != 0;
}

// Stores ---------------------------------------------------------------------------------------

LocalStore::LocalStore(std::string name) : name_(std::move(name)) { refresh(); }

void LocalStore::refresh() {
  char* text = js_store_load(name_.c_str());
  decode(text ? text : "");
  std::free(text);
}

bool LocalStore::flush() {
  if (!hasUnsaved()) return true;  // nothing of ours to save: the stored value stays as it is
  // Invalid UTF-8 in a value is replaced rather than refused, so a flush never fails on it.
  if (js_store_save(name_.c_str(), encodeUnsaved(BadText::Replace)->c_str()) == 0) return false;
  saved();
  return true;
}

eng::Store& LocalStores::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it == stores_.end()) it = stores_.emplace(name, std::make_unique<LocalStore>(name)).first;
  else it->second->refresh();
  return *it->second;
}

// The system -----------------------------------------------------------------------------------

void WebSystem::setIdleMode(eng::IdleMode mode) {
  record_.setIdleMode(mode);
  js_set_awake(mode == eng::IdleMode::Awake);
}

// The page leaves once the game's turn is over (WebGame::checkExit).
void WebSystem::exit() { record_.exit(); }

// Remote pictures ------------------------------------------------------------------------------

void WebPictures::load(const std::string& url, std::function<void(std::unique_ptr<eng::Image>)> done) {
  out_.line("fetch: " + url);
  if (!isWebAddress(url)) {
    done(nullptr);
    return;
  }
  js_fetch_picture(expect(std::move(done)), url.c_str());
}

int WebPictures::expect(std::function<void(std::unique_ptr<eng::Image>)> done) {
  const int id = ++lastId_;
  waiting_[id] = std::move(done);
  return id;
}

void WebPictures::arrived(int id, std::unique_ptr<eng::Image> img) { arrived_.emplace_back(id, std::move(img)); }

bool WebPictures::deliver(eng::Scene& scene) {
  if (arrived_.empty()) return false;
  auto batch = std::move(arrived_);
  arrived_.clear();
  for (auto& entry : batch) {
    auto it = waiting_.find(entry.first);
    if (it == waiting_.end()) continue;
    auto done = std::move(it->second);
    waiting_.erase(it);
    std::unique_ptr<eng::Image>& img = entry.second;
    scene.turn([&] { done(std::move(img)); });
  }
  return true;
}

}  // namespace web
