/*
 * Keeps scenes as numbered PNG files and gives them back by position, 0 being the newest. The
 * folder is scanned once, on the first call that needs it, into a list of the photos that decode;
 * keep() then puts each new photo at the front of that list and prune() cuts its tail. Numbering
 * and pruning list the folder afresh, so damaged files, absent from the list, still count there.
 */
#include "file_album.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "picture_decoding.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The number of a file named photo-NNNNNN.png, or -1 for any other name.
long photoNumber(const std::string& name) {
  static const std::string head = "photo-", tail = ".png";
  if (name.size() <= head.size() + tail.size() || name.rfind(head, 0) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return -1;
  const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  // Nine digits fit even a 32-bit long, so stol cannot throw; "photo-000012.png" gives 12.
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stol(digits);
}

std::unique_ptr<eng::Image> readPhoto(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream ss;
  ss << in.rdbuf();
  return decodePicture(ss.str());
}

}  // namespace

FileAlbum::FileAlbum(const eng::ArtPack& art, std::string folder, std::function<void(const std::string&)> kept)
    : art_(art), folder_(std::move(folder)), kept_(std::move(kept)) {}

std::vector<FileAlbum::Photo> FileAlbum::files() const {
  std::vector<Photo> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const long n = photoNumber(it->path().filename().string());
    if (n >= 0 && it->is_regular_file(ec)) out.push_back({n, it->path().string()});
  }
  std::sort(out.begin(), out.end(), [](const Photo& a, const Photo& b) { return a.number > b.number; });
  return out;
}

void FileAlbum::scan() {
  if (scanned_) return;
  scanned_ = true;
  for (const Photo& p : files())
    if (readPhoto(p.path)) photos_.push_back(p);
}

int FileAlbum::count() {
  scan();
  return static_cast<int>(photos_.size());
}

bool FileAlbum::keep(const eng::Scene& scene, double scale, const eng::Rect& area, int keepAtMost) {
  // The first scan has to come before the new file exists, or it would find that photo and the
  // insert below would list it twice.
  scan();
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::vector<Photo> all = files();
  // Numbered past the highest file listed, damaged or not, so none is overwritten: with 3 readable
  // and 5 damaged, the new one is 6.
  const long number = (all.empty() ? 0 : all.front().number) + 1;
  char name[32];
  std::snprintf(name, sizeof name, "photo-%06ld.png", number);
  // A name ending in .part is no photo name to photoNumber(), so a leftover is not listed.
  const std::string path = folder_ + "/" + name, partial = path + ".part";
  // Written aside and renamed, so a photo is never seen half written.
  // A renderer of its own for each photo, as the photo saver has: nothing of it is kept.
  Renderer renderer(art_);
  if (!renderer.screenshot(scene, partial, scale, area)) {
    fs::remove(partial, ec);
    return false;
  }
  fs::rename(partial, path, ec);
  if (ec) {
    fs::remove(partial, ec);
    return false;
  }
  photos_.insert(photos_.begin(), {number, path});
  prune(keepAtMost);
  if (kept_) kept_(path);
  return true;
}

void FileAlbum::prune(int keepAtMost) {
  if (static_cast<int>(photos_.size()) <= keepAtMost) return;
  // Everything older than the last photo kept goes, damaged files too.
  photos_.resize(static_cast<std::size_t>(keepAtMost));
  // With 7, 6, 4 and 2 in the list, 5 damaged and three to keep, the oldest kept is 4: file 2
  // goes, 5 stays.
  const long oldestKept = photos_.empty() ? 0 : photos_.back().number;
  std::error_code ec;
  for (const Photo& p : files())
    if (p.number < oldestKept) fs::remove(p.path, ec);
}

void FileAlbum::picture(int index, std::function<void(std::unique_ptr<eng::Image>)> done) {
  scan();
  if (index < 0 || index >= static_cast<int>(photos_.size())) return done(nullptr);
  done(readPhoto(photos_[static_cast<std::size_t>(index)].path));
}

}  // namespace platform
