// Start-up inside the process: loading the art pack (every SVG parsed and its coverage drawn, or
// the coverage taken from the index the build made),
// and from a loaded pack to the first frame on screen: the game made and started, its first
// display frame run and drawn by a new renderer (which rasterises every picture it shows).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>

#include "game/MakeoverGame.h"
#include "platform/cairo/renderer.h"
#include "platform/common/svg_decoder.h"
#include "platform/headless/driver.h"

namespace {

const char* artDir() {
  const char* dir = std::getenv("MAKEOVER_ART");
  return dir ? dir : MAKEOVER_ART_DIR;
}

void BM_LoadArtPack(benchmark::State& state) {
  platform::SvgDecoder decoder;
  std::size_t pictures = 0;
  for (auto _ : state) {
    eng::LoadResult r = eng::loadArtPack(artDir(), decoder);
    if (!r.pack) {
      state.SkipWithError("the art pack does not load");
      return;
    }
    pictures = r.pack->pictures.size();
  }
  state.counters["pictures"] = benchmark::Counter(double(pictures));
}
BENCHMARK(BM_LoadArtPack)->Unit(benchmark::kMillisecond);

void BM_LoadArtPackIndexed(benchmark::State& state) {
  platform::SvgDecoder decoder;
  // The build's index is of the default pack; another pack is loaded with its own index, if any.
  std::error_code ec;
  const bool defaultPack = std::filesystem::weakly_canonical(artDir(), ec) == std::filesystem::weakly_canonical(MAKEOVER_ART_DIR, ec);
  const std::string index = defaultPack ? MAKEOVER_ART_INDEX : "";
  std::size_t measured = 0;
  for (auto _ : state) {
    eng::LoadResult r = eng::loadArtPack(artDir(), decoder, eng::PackIndex::Use, index);
    if (!r.pack) {
      state.SkipWithError("the art pack does not load");
      return;
    }
    measured = r.unindexed.size();
  }
  state.counters["measured"] = benchmark::Counter(double(measured));
}
BENCHMARK(BM_LoadArtPackIndexed)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
  platform::SvgDecoder decoder;
  eng::LoadResult r = eng::loadArtPack(artDir(), decoder);
  if (!r.pack) {
    state.SkipWithError("the art pack does not load");
    return;
  }
  const std::string data = std::filesystem::temp_directory_path() / "makeover-bench-data";
  std::ostringstream sink;
  headless::Output out(sink);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  for (auto _ : state) {
    headless::HeadlessServices services(out, data);
    MakeoverGame game(*r.pack, services.view(), Settings{});
    game.start();
    game.scene().runFrames(1);
    platform::Renderer renderer(game.scene().art());
    cairo_t* cr = cairo_create(surface);
    renderer.render(cr, game.scene(), 1);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
