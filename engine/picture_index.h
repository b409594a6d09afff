// The measures of a pack's pictures, kept beside it in `pictures.index` so the game starts
// without drawing every picture to find where it has paint. Each entry holds the SHA-256 of the
// SVG text it was measured from: a picture that changed since is measured again, never taken
// from the index. The index is derived data; a damaged one is set aside as a whole.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "picture_asset.h"
#include "sha256.h"

namespace eng {

inline constexpr const char* kPictureIndexFile = "pictures.index";

class PictureIndex {
 public:
  // Reads the bytes of an index file; nullopt, with the reason, when they are not one.
  static std::optional<PictureIndex> parse(const std::string& bytes, std::string& error);
  // The index of `pictures` (by path), as the file's bytes.
  static std::string write(const std::map<std::string, PictureAsset>& pictures);

  // Fills viewBox, cell grid, coverage and painted bounds of `pic` when the index holds an entry
  // for its path measured from exactly its text; false otherwise.
  bool fill(PictureAsset& pic) const;
  // The same, for text whose hash is already known.
  bool fill(PictureAsset& pic, const Sha256& hash) const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Sha256 hash{};
    Rect viewBox;
    double cellSize = 1;
    int cellsX = 0, cellsY = 0;
    std::string runs;  // the coverage's runs, as stored
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace eng
