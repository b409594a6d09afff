// An art pack that a test or a fuzz target cannot run without: loaded from its folder with the
// SVG decoder, and the run ends at once, naming every fault, when it will not load.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/art_pack.h"
#include "platform/common/svg_decoder.h"

inline eng::ArtPack loadPackOrAbort(const std::string& dir) {
  platform::SvgDecoder decoder;
  eng::LoadResult r = eng::loadArtPack(dir, decoder);
  if (!r.pack) {
    for (const auto& e : r.errors) std::fprintf(stderr, "%s: %s\n", dir.c_str(), e.c_str());
    std::abort();
  }
  return std::move(*r.pack);
}
