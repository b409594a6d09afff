// Start-up inside the process: loading the art pack (every SVG parsed and its coverage drawn),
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
