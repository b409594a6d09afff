#include "photo_saver.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

PhotoSaver::PhotoSaver(const eng::ArtPack& art, std::string folder, std::function<void(const std::string&)> saved)
    : art_(art), folder_(std::move(folder)), saved_(std::move(saved)) {}

std::string PhotoSaver::save(const eng::Scene& scene, double scale, const eng::Rect& area) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // A new name each time; a photo never replaces an earlier one.
  const std::time_t t = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  std::string path;
  for (int n = 1; n < 1000; ++n) {
    path = folder_ + "/makeover-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
    if (!fs::exists(path, ec)) break;
  }
  const std::string partial = path + ".part";
  // A renderer of its own for each photo: the rasters of a photo's scale are not kept for the
  // rest of the game beside the window's, for a photo taken once in a while.
  Renderer renderer(art_);
  if (!renderer.screenshot(scene, partial, scale, area)) {
    fs::remove(partial, ec);
    return {};
  }
  fs::rename(partial, path, ec);
  if (ec) {
    fs::remove(partial, ec);
    return {};
  }
  if (saved_) saved_(path);
  return path;
}

std::string picturesFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  const std::string h = home;
  std::string dir;
  // user-dirs.dirs says XDG_PICTURES_DIR="$HOME/Pictures"
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::ifstream in((config && *config ? std::string(config) : h + "/.config") + "/user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1) continue;
    dir = line.substr(key.size(), line.size() - key.size() - 1);
    if (dir.rfind("$HOME", 0) == 0) dir = h + dir.substr(5);
  }
  if (dir.empty()) dir = h + "/Pictures";
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? dir : std::string();
}

}  // namespace platform
