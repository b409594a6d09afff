// Painting on the makeup panel of stage 4: the cost of one pointer move of a brush stroke, with
// what it allocates (one segment is pushed per move; the segment list grows now and then), and
// the cost of a frame with 10 and with 100,000 segments painted: the paint layer is drawn
// incrementally, so the two should cost about the same.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>

#include "alloc_counter.h"
#include "busy_screens.h"
#include "paint/PaintPanel.h"
#include "platform/cairo/renderer.h"

namespace {

const bench::BusyScreen& painting() {
  for (const auto& s : bench::busyScreens())
    if (s.name == "stage4_painting") return s;
  std::abort();
}

const eng::StrokeLayer& makeupStrokes(bench::HeadlessGame& g) {
  return g.game().currentScreen()->at("machiaj").behaviour<PaintPanel>()->strokes();
}

// Over the face, where the brush paints.
eng::Point facePoint(std::int64_t i) { return {330.0 + double(i % 23), 200.0 + double(i % 11)}; }

void BM_PaintStrokeMove(benchmark::State& state) {
  bench::HeadlessGame& g = bench::gameOn(painting());
  eng::Scene& scene = g.scene();
  const eng::StrokeLayer& strokes = makeupStrokes(g);
  for (int i = 0; i < 10; ++i) scene.pointerMove(facePoint(i));  // warm up
  const std::size_t segsBefore = strokes.segments().size();
  std::size_t capacity = strokes.segments().capacity(), growths = 0;
  const std::size_t before = bench::allocations();
  std::int64_t moves = 0;
  for (auto _ : state) {
    scene.pointerMove(facePoint(moves));
    ++moves;
    if (strokes.segments().capacity() != capacity) {
      capacity = strokes.segments().capacity();
      ++growths;
    }
  }
  const std::size_t allocs = bench::allocations() - before;
  state.counters["allocs_per_move"] = benchmark::Counter(double(allocs) / double(moves));
  state.counters["segments_per_move"] =
      benchmark::Counter(double(strokes.segments().size() - segsBefore) / double(moves));
  state.counters["list_growths"] = benchmark::Counter(double(growths));
  state.SetItemsProcessed(moves);
}
BENCHMARK(BM_PaintStrokeMove);

// A frame of stage 4 with `segments` painted (the stroke still going), repainted whole.
void BM_PaintedFrame(benchmark::State& state) {
  static std::unique_ptr<bench::HeadlessGame> g;  // one game at a time
  g.reset();
  g = std::make_unique<bench::HeadlessGame>();
  g->play(painting().script);
  eng::Scene& scene = g->scene();
  const eng::StrokeLayer& strokes = makeupStrokes(*g);
  for (std::int64_t i = 0; strokes.segments().size() < std::size_t(state.range(0)); ++i)
    scene.pointerMove(facePoint(i));
  platform::Renderer renderer(scene.art());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  renderer.render(cr, scene, 1);  // the paint so far is drawn into the layer's raster once
  for (auto _ : state) {
    renderer.render(cr, scene, 1);
    cairo_surface_flush(surface);
  }
  state.counters["segments"] = benchmark::Counter(double(strokes.segments().size()));
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g.reset();
}
BENCHMARK(BM_PaintedFrame)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
