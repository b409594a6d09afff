// The game's own art, loaded once for every test of the game that plays it, with its index;
// a fault in loading it fails the test that asked.
#pragma once

#include <gtest/gtest.h>

#include "engine/art_pack.h"
#include "platform/common/svg_decoder.h"

inline const eng::ArtPack& defaultPack() {
  static const eng::ArtPack pack = [] {
    platform::SvgDecoder decoder;
    eng::LoadResult r = eng::loadArtPack(MAKEOVER_ART_DIR, decoder, eng::PackIndex::Use, MAKEOVER_ART_INDEX);
    for (const auto& e : r.errors) ADD_FAILURE() << e;
    return std::move(*r.pack);
  }();
  return pack;
}
