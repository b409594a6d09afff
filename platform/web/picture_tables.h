// The pack's pictures as the page knows them: its handle of each, and for a picture the pack's
// index holds no measures of, what the browser read when it drew the SVG at the cell size. The
// loader's decoder fills pictures from these tables, so the pack is checked by the same code as
// on the desktop.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/art_pack.h"

namespace web {

struct MeasuredPicture {
  int pageId = 0;      // the page's handle of the picture, for drawing it
  bool measured = false;  // whether the page drew it to read the fields below
  std::string error;   // why the browser could not read it; empty when it could
  eng::Rect viewBox;
  int cellsX = 0, cellsY = 0;
  std::vector<unsigned char> coverage;  // one byte per cell: the alpha the browser drew there
};

class TableDecoder : public eng::PictureDecoder {
 public:
  void add(const std::string& path, MeasuredPicture m) { pictures_[path] = std::move(m); }
  // The page's handle of a picture it has not measured (yet).
  void name(const std::string& path, int pageId) { pictures_[path].pageId = pageId; }
  bool decode(eng::PictureAsset& pic, std::string& error) override;
  bool accept(const eng::PictureAsset& pic, std::string& error) override;
  // The page's handle of the picture at `path`, or -1.
  int pageId(const std::string& path) const;
  // Once the pack is loaded the pictures hold their own coverage: only the handles are kept.
  void dropCoverage() {
    for (auto& [path, m] : pictures_) std::vector<unsigned char>().swap(m.coverage);
  }

  // The cell size the decoder measures a picture of that view box at (the page uses the same).
  static double cellSize(double width, double height) { return std::max(width, height) < 128 ? 0.5 : 1.0; }

 private:
  std::map<std::string, MeasuredPicture> pictures_;
};

}  // namespace web
