// The art of the game as loaded from a pack: symbols with their timelines, pictures, sounds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "picture_asset.h"

namespace eng {

struct TextStyle {
  std::string text;
  double size = 20;
  Colour colour = 0x4A2545;
  double width = 100, height = 30;
  enum class Align { Left, Center, Right } align = Align::Left;
  bool bold = false;
};

// Properties a span gives an instance; a tween key sets some of them.
struct Props {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct TweenKey {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

struct SymbolDef;

// Another look of the same art: the pictures it lists are drawn by their substitutes, which
// share their view box (and so every outline and mask that fits the original fits them too).
// An instance drawn in a variant passes it on to everything it contains.
struct VariantDef {
  std::string name;
  std::map<const PictureAsset*, const PictureAsset*> pictures;
  const PictureAsset* resolve(const PictureAsset* p) const;
};

struct SpanDef {
  int first = 1, last = 1;
  enum class Kind { Picture, Symbol, Text } kind = Kind::Picture;
  const PictureAsset* picture = nullptr;
  const SymbolDef* symbol = nullptr;
  std::string symbolName;  // as the manifest names it (resolved into `symbol`)
  TextStyle text;
  std::string name;
  Props props;
  bool visible = true;
  bool pointer = true;
  std::optional<Colour> tint;
  std::vector<TweenKey> keys;
  const VariantDef* variant = nullptr;  // the look of this instance and all in it; none: the parent's

  bool covers(int frame) const { return frame >= first && frame <= last; }
  bool tweens() const { return !keys.empty(); }
  // The span's properties at `frame` (its own values, moved by its keys).
  Props propsAt(int frame) const;
};

struct LayerDef {
  std::string name;
  std::vector<SpanDef> spans;
};

struct SymbolDef {
  std::string name;
  int frames = 1;
  std::vector<LayerDef> layers;
  std::vector<int> stops;  // frames where the art itself stops the timeline
  bool stopsOn(int frame) const;
};

struct ArtPack {
  ArtPack() = default;
  ArtPack(ArtPack&&) = default;
  ArtPack& operator=(ArtPack&&) = default;
  // Spans point into the maps, so a pack is moved, never copied.
  ArtPack(const ArtPack&) = delete;
  ArtPack& operator=(const ArtPack&) = delete;

  std::string dir;
  double width = 800, height = 480;
  double fps = 30;
  std::string root;
  std::map<std::string, SymbolDef> symbols;
  std::map<std::string, PictureAsset> pictures;  // by relative path
  std::map<std::string, std::string> sounds;     // name -> file path (absolute)
  std::map<std::string, VariantDef> variants;

  const SymbolDef* symbol(const std::string& name) const;
  const VariantDef* variant(const std::string& name) const;
};

// Turns SVG text into a picture's view box and coverage. Renderers live outside the engine, so
// the decoder is given to the loader.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // Fills viewBox, paintedBounds and coverage of `pic` from pic.svg; on failure returns false
  // and says why in `error`.
  virtual bool decode(PictureAsset& pic, std::string& error) = 0;
  // The rules every picture must keep, for a picture whose measures come from the pack's index
  // rather than from decode(); false, with the reason, when it breaks one.
  virtual bool accept(const PictureAsset& pic, std::string& error) = 0;
};

struct LoadResult {
  std::optional<ArtPack> pack;
  std::vector<std::string> errors;
  // The pictures the decoder measured because the pack's index had no entry for their text.
  std::vector<std::string> unindexed;
  std::string indexError;  // why the pack's index was set aside, if it was
};

enum class PackIndex { Use, Ignore };

// Loads the whole pack in `dir` or nothing: every fault is reported, naming the file, the
// symbol and the element. Pictures are measured by `decoder` unless the pack's index
// (picture_index.h) holds their measures and `index` says to use it. The index is `indexFile`,
// or the pack's own pictures.index when that is empty.
LoadResult loadArtPack(const std::string& dir, PictureDecoder& decoder, PackIndex index = PackIndex::Use,
                       const std::string& indexFile = "");

}  // namespace eng
