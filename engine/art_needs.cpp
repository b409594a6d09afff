/*
 * Collects what a game's modules need of an art pack and compares it with a loaded pack, giving
 * one line of text per shortfall. The builder methods append to three separate lists and return
 * the object, so needs can be chained, and add merges one collection into another. checkArt takes
 * the lists in the order symbols, elements, sounds, hands each element to checkElement, and drops
 * repeated lines at the end. The pack is only read, and a shortfall in one need does not stop the
 * check of the others.
 */
#include "art_needs.h"

#include <algorithm>
#include <sstream>

namespace eng {

ArtNeeds& ArtNeeds::symbol(std::string name, int minFrames) {
  symbols_.push_back({std::move(name), minFrames});
  return *this;
}

ArtNeeds& ArtNeeds::element(std::string owner, std::string path, int first, int last, int minFrames) {
  elements_.push_back({std::move(owner), std::move(path), first, last, minFrames, ElementNeed::Kind::Clip});
  return *this;
}

ArtNeeds& ArtNeeds::text(std::string owner, std::string path, int first, int last) {
  elements_.push_back({std::move(owner), std::move(path), first, last, 1, ElementNeed::Kind::Text});
  return *this;
}

ArtNeeds& ArtNeeds::sound(std::string name) {
  sounds_.push_back(std::move(name));
  return *this;
}

ArtNeeds& ArtNeeds::elements(const std::string& owner, const std::vector<std::string>& paths, int first,
                             int last) {
  for (const std::string& p : paths) element(owner, p, first, last);
  return *this;
}

// Appends without looking for duplicates; checkArt removes the repeated lines they lead to.
void ArtNeeds::add(const ArtNeeds& other) {
  symbols_.insert(symbols_.end(), other.symbols_.begin(), other.symbols_.end());
  elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
  sounds_.insert(sounds_.end(), other.sounds_.begin(), other.sounds_.end());
}

namespace {

// A name may stand on several spans that cover different frames, so the frame is part of the
// search. The first match in layer order wins, and null means no span of that name covers the
// frame.
const SpanDef* spanNamed(const SymbolDef& sym, const std::string& name, int frame) {
  for (const LayerDef& layer : sym.layers)
    for (const SpanDef& span : layer.spans)
      if (span.name == name && span.covers(frame)) return &span;
  return nullptr;
}

std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '.')) parts.push_back(part);
  return parts;
}

// Runs of consecutive frames shrink to ranges: 3, 4, 5, 9 gives "3-5, 9". The frames must ascend,
// as the loop in checkElement leaves them.
std::string frameList(const std::vector<int>& frames) {
  std::string out;
  for (std::size_t i = 0; i < frames.size();) {
    std::size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(frames[i]);
    if (j > i) out += "-" + std::to_string(frames[j]);
    i = j + 1;
  }
  return out;
}

void checkElement(const ArtPack& pack, const ElementNeed& need, std::vector<std::string>& out) {
  const SymbolDef* owner = pack.symbol(need.owner);
  if (!owner) {
    out.push_back("symbol " + need.owner + " is missing");
    return;
  }
  const std::vector<std::string> parts = split(need.path);
  std::vector<int> missing;
  const SpanDef* found = nullptr;
  // Frames past the owner's end count as missing like any other gap: with 10 frames in the symbol
  // and a need of 8 to 12, the report names 11-12. The first span found is the one whose children
  // and kind are checked below.
  for (int f = need.first; f <= need.last; ++f) {
    if (f > owner->frames) { missing.push_back(f); continue; }
    const SpanDef* s = spanNamed(*owner, parts[0], f);
    if (!s) missing.push_back(f);
    else if (!found) found = s;
  }
  const std::string where = need.owner + "." + parts[0];
  if (!missing.empty())
    out.push_back(where + " is missing on frame" + (missing.size() > 1 ? "s " : " ") + frameList(missing));
  // With no span at all, the missing frames just reported already say everything.
  if (!found) return;
  std::string at = where;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Only a symbol instance has children, and found->symbol is followed only after this test.
    if (found->kind != SpanDef::Kind::Symbol) {
      out.push_back(at + " must be a symbol instance, since the game needs its child " + parts[i]);
      return;
    }
    const SpanDef* inner = spanNamed(*found->symbol, parts[i], 1);
    at += "." + parts[i];
    if (!inner) {
      out.push_back(at + " is missing (no child " + parts[i] + " on frame 1 of symbol " +
                    found->symbol->name + ")");
      return;
    }
    found = inner;
  }
  if (need.kind == ElementNeed::Kind::Text) {
    if (found->kind != SpanDef::Kind::Text) out.push_back(at + " must be a text field");
    return;
  }
  if (found->kind == SpanDef::Kind::Text) {
    out.push_back(at + " must be a picture or a symbol instance, not a text field");
    return;
  }
  // A need of one frame is met by a plain picture too, so the symbol test applies only when more
  // are asked for.
  if (need.minFrames > 1) {
    if (found->kind != SpanDef::Kind::Symbol) {
      out.push_back(at + " must be a symbol instance with at least " + std::to_string(need.minFrames) +
                    " frames");
    } else if (found->symbol->frames < need.minFrames) {
      out.push_back(at + " (symbol " + found->symbol->name + ") has " + std::to_string(found->symbol->frames) +
                    " frames, needs at least " + std::to_string(need.minFrames));
    }
  }
}

}  // namespace

std::vector<std::string> checkArt(const ArtPack& pack, const ArtNeeds& needs) {
  std::vector<std::string> out;
  for (const SymbolNeed& s : needs.symbols()) {
    const SymbolDef* sym = pack.symbol(s.symbol);
    if (!sym)
      out.push_back("symbol " + s.symbol + " is missing");
    else if (sym->frames < s.minFrames)
      out.push_back("symbol " + s.symbol + " has " + std::to_string(sym->frames) + " frames, needs at least " +
                    std::to_string(s.minFrames));
  }
  for (const ElementNeed& e : needs.elementsNeeded()) checkElement(pack, e, out);
  for (const std::string& s : needs.sounds())
    if (!pack.sounds.count(s)) out.push_back("sound " + s + " is missing");
  // Several modules may need the same thing; say each shortfall once.
  std::vector<std::string> once;
  // Each line keeps the place of its first appearance, so the report follows the order of the
  // checks.
  for (std::string& line : out)
    if (std::find(once.begin(), once.end(), line) == once.end()) once.push_back(std::move(line));
  return once;
}

}  // namespace eng
