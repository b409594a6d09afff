/*
 * Builds a playable game without a window: loads the art, makes the services, the game and its
 * driver in turn, then starts the game. Scripts run on that same game, each going on from where
 * the last left it.
 */
#include "game_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/common/svg_decoder.h"

namespace bench {

HeadlessGame::HeadlessGame() {
  platform::SvgDecoder decoder;
  const char* dir = std::getenv("MAKEOVER_ART");  // another pack to measure
  eng::LoadResult r = eng::loadArtPack(dir ? dir : MAKEOVER_ART_DIR, decoder);
  if (!r.pack) {
    for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::abort();
  }
  art_ = std::make_unique<eng::ArtPack>(std::move(*r.pack));
  const std::string data = std::filesystem::temp_directory_path() / "makeover-bench-data";
  services_ = std::make_unique<headless::HeadlessServices>(out_, data);
  game_ = std::make_unique<MakeoverGame>(*art_, services_->view(), Settings{});
  driver_ = std::make_unique<headless::Driver>(*game_, *services_, out_);
  game_->start();
}

void HeadlessGame::play(const std::string& script) {
  std::istringstream in(script);
  if (driver_->run(in, "benchmark") != headless::kOk) {
    // The driver's output gathers unseen in sink_ and is printed only when a script fails.
    std::cerr << sink_.str();
    std::abort();
  }
}

}  // namespace bench
