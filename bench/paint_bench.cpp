// Painting on the makeup panel of stage 4: the cost of one pointer move of a brush stroke, with
// what it allocates (one segment is pushed per move; the segment list grows now and then), and
// the cost of a frame with 10 and with 100,000 segments painted: unchanged, with a new segment,
// right after the layer was hidden for a frame, and right after a change of scale. The paint
// layer is drawn incrementally and kept, so 10 and 100,000 should cost about the same.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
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

// The clip that draws a layer, found in the screen's tree.
eng::Clip* layerClip(eng::Clip& c, const eng::StrokeLayer& layer) {
  if (c.strokes() == &layer) return &c;
  for (std::size_t i = 0; i < c.numChildren(); ++i)
    if (eng::Clip* found = layerClip(*c.childAt(i), layer)) return found;
  return nullptr;
}

// What happens to the paint layer before the measured frame.
enum class Before {
  Nothing,      // the same picture drawn again
  NewSegment,   // the brush moved on: one more segment
  ReShow,       // the layer was hidden for one frame and shows again
  ScaleChange,  // the window was resized: a scale not drawn before
};

// A frame of stage 4 with `segments` painted (the stroke still going), repainted whole; only
// that frame is timed.
void PaintedFrame(benchmark::State& state, Before before) {
  static std::unique_ptr<bench::HeadlessGame> g;  // one game at a time
  g.reset();
  g = std::make_unique<bench::HeadlessGame>();
  g->play(painting().script);
  eng::Scene& scene = g->scene();
  const eng::StrokeLayer& strokes = makeupStrokes(*g);
  std::int64_t moves = 0;
  for (; strokes.segments().size() < std::size_t(state.range(0)); ++moves) scene.pointerMove(facePoint(moves));
  eng::Clip* clip = layerClip(*g->game().currentScreen(), strokes);
  if (!clip) {
    state.SkipWithError("no paint layer on stage 4");
    return;
  }
  platform::Renderer renderer(scene.art());
  renderer.allowStandIns(true);  // as the window draws
  constexpr double kLargest = 1.25;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(800 * kLargest), int(480 * kLargest));
  cairo_t* cr = cairo_create(surface);
  renderer.render(cr, scene, 1);  // the paint so far is drawn into the layer's raster once
  const std::size_t startSegments = strokes.segments().size();
  std::int64_t frames = 0;
  std::size_t allocs = 0;
  for (auto _ : state) {
    double scale = 1;
    switch (before) {
      case Before::Nothing: break;
      case Before::NewSegment: scene.pointerMove(facePoint(moves++)); break;
      case Before::ReShow:
        clip->hide();
        renderer.render(cr, scene, 1);
        clip->show();
        break;
      case Before::ScaleChange: scale = 1 + double(frames + 1) / 1024; break;  // a new scale every time
    }
    const std::size_t a0 = bench::allocations();
    const auto t0 = std::chrono::steady_clock::now();
    renderer.render(cr, scene, scale);
    cairo_surface_flush(surface);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    allocs += bench::allocations() - a0;
    ++frames;
  }
  state.counters["segments"] = benchmark::Counter(double(startSegments));
  state.counters["segments_added"] = benchmark::Counter(double(strokes.segments().size() - startSegments));
  state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / double(std::max<std::int64_t>(1, frames)));
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g.reset();
}

int registerPaintedFrames() {
  const std::pair<const char*, Before> kinds[] = {{"BM_PaintedFrame", Before::Nothing},
                                                  {"BM_PaintedFrameNewSegment", Before::NewSegment},
                                                  {"BM_PaintedFrameReShow", Before::ReShow},
                                                  {"BM_PaintedFrameScaleChange", Before::ScaleChange}};
  for (const auto& [name, before] : kinds) {
    auto* b = benchmark::RegisterBenchmark(name, PaintedFrame, before)
                  ->Arg(10)
                  ->Arg(100000)
                  ->UseManualTime()
                  ->Unit(benchmark::kMicrosecond);
    if (before == Before::ScaleChange) b->Iterations(16);  // each at a scale of its own
  }
  return 0;
}
const int registered = registerPaintedFrames();

}  // namespace

BENCHMARK_MAIN();
