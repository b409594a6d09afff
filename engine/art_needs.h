// What a game needs of an art pack, declared by the game's modules, and the check of a pack
// against it.
#pragma once

#include <string>
#include <vector>

#include "art_pack.h"

namespace eng {

struct SymbolNeed {
  std::string symbol;
  int minFrames = 1;
};

// An element the game drives: placed on `owner`'s timeline under the first name of `path` on
// every frame from `first` to `last`; later names of the path are children placed on frame 1 of
// the symbol before them.
struct ElementNeed {
  std::string owner;
  std::string path;
  int first = 1, last = 1;
  int minFrames = 1;
  enum class Kind { Clip, Text } kind = Kind::Clip;
};

class ArtNeeds {
 public:
  ArtNeeds& symbol(std::string name, int minFrames = 1);
  ArtNeeds& element(std::string owner, std::string path, int first, int last, int minFrames = 1);
  ArtNeeds& text(std::string owner, std::string path, int first, int last);
  ArtNeeds& sound(std::string name);
  // Every name of `paths` on the same frames.
  ArtNeeds& elements(const std::string& owner, const std::vector<std::string>& paths, int first, int last);
  void add(const ArtNeeds& other);

  const std::vector<SymbolNeed>& symbols() const { return symbols_; }
  const std::vector<ElementNeed>& elementsNeeded() const { return elements_; }
  const std::vector<std::string>& sounds() const { return sounds_; }

 private:
  std::vector<std::string> sounds_;
  std::vector<SymbolNeed> symbols_;
  std::vector<ElementNeed> elements_;
};

// One line per shortfall; empty when the pack has everything.
std::vector<std::string> checkArt(const ArtPack& pack, const ArtNeeds& needs);

}  // namespace eng
