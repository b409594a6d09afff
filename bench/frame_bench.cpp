// The cost of one frame of the busiest screens, at stage scale 1 and 2: a full repaint of an
// unchanged stage, and the typical frame where only the tool that follows the finger moved,
// repainted whole ("full") and repainted only inside the tool's old and new bounds ("dirty", the
// renderer clipped by its caller: what a repaint of the changed region alone would cost).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "busy_screens.h"
#include "platform/cairo/renderer.h"

namespace {

struct Target {
  cairo_surface_t* surface;
  cairo_t* cr;
  explicit Target(double scale) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::ceil(800 * scale)), int(std::ceil(480 * scale)));
    cr = cairo_create(surface);
  }
  ~Target() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// The paint added since `before` segments, on the stage, for every paint layer of the tree.
void addNewPaint(const eng::Clip& c, eng::Rect& dirty, std::size_t& seen) {
  if (const eng::StrokeLayer* s = c.strokes()) {
    const auto& segs = s->segments();
    const eng::Matrix m = c.worldMatrix();
    for (std::size_t i = seen; i < segs.size(); ++i) dirty = dirty.united(m.apply(eng::StrokeLayer::segmentBounds(segs[i])));
    seen = segs.size();
  }
  for (std::size_t i = 0; i < c.numChildren(); ++i) addNewPaint(*c.childAt(i), dirty, seen);
}

void writeShot(const bench::BusyScreen& s, bench::HeadlessGame& g, platform::Renderer& r, double scale) {
  const char* dir = std::getenv("MAKEOVER_BENCH_SHOTS");  // to look at what is measured
  if (!dir) return;
  r.screenshot(g.scene(), std::string(dir) + "/" + s.name + "@" + std::to_string(int(scale)) + "x.png", scale);
}

enum class Mode { Still, ToolFull, ToolDirty };

void Frame(benchmark::State& state, const bench::BusyScreen& screen, double scale, Mode mode) {
  bench::HeadlessGame& g = bench::gameOn(screen);
  eng::Scene& scene = g.scene();
  platform::Renderer renderer(scene.art());
  Target t(scale);
  renderer.render(t.cr, scene, scale);  // pictures rasterised at this scale once
  writeShot(screen, g, renderer, scale);
  eng::Clip* tool = screen.tool.empty() ? nullptr : g.game().currentScreen()->findPath(screen.tool);
  if (mode != Mode::Still && !tool) {
    state.SkipWithError("no tool on this screen");
    return;
  }
  const platform::Renderer::Stats before = renderer.stats();
  const eng::Point base = scene.pointer();
  std::int64_t frames = 0;
  std::size_t painted = 0;
  eng::Rect dirtyArea;
  eng::Rect unused;
  addNewPaint(*scene.root(), unused, painted);
  for (auto _ : state) {
    if (mode == Mode::Still) {
      renderer.render(t.cr, scene, scale);
    } else {
      const eng::Rect old = tool->bounds();
      // A small move of the finger, as between two display frames.
      scene.pointerMove({base.x + double(frames & 7), base.y + double(frames & 3)});
      if (mode == Mode::ToolFull) {
        renderer.render(t.cr, scene, scale);
      } else {
        eng::Rect d = old.united(tool->bounds());
        addNewPaint(*scene.root(), d, painted);
        const double x0 = std::floor(d.x0 * scale) - 1, y0 = std::floor(d.y0 * scale) - 1;
        const double x1 = std::ceil(d.x1 * scale) + 1, y1 = std::ceil(d.y1 * scale) + 1;
        dirtyArea = {0, 0, dirtyArea.x1 + (x1 - x0) * (y1 - y0), 0};
        cairo_save(t.cr);
        cairo_rectangle(t.cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(t.cr);
        renderer.render(t.cr, scene, scale);
        cairo_restore(t.cr);
      }
    }
    cairo_surface_flush(t.surface);
    ++frames;
  }
  const platform::Renderer::Stats after = renderer.stats();
  state.counters["rasterised_per_frame"] =
      benchmark::Counter(double(after.picturesRasterised - before.picturesRasterised) / double(frames));
  state.counters["segments_per_frame"] =
      benchmark::Counter(double(after.segmentsDrawn - before.segmentsDrawn) / double(frames));
  if (mode == Mode::ToolDirty) {
    const double stagePixels = 800 * 480 * scale * scale;
    state.counters["dirty_share"] = benchmark::Counter(dirtyArea.x1 / double(frames) / stagePixels);
  }
  state.SetItemsProcessed(frames);
}

int registerAll() {
  for (const bench::BusyScreen& s : bench::busyScreens()) {
    for (double scale : {1.0, 2.0}) {
      const std::string at = "/" + s.name + "/" + std::to_string(int(scale)) + "x";
      benchmark::RegisterBenchmark(("BM_FrameFull" + at).c_str(), Frame, s, scale, Mode::Still)
          ->Unit(benchmark::kMicrosecond);
      if (s.tool.empty()) continue;
      benchmark::RegisterBenchmark(("BM_FrameToolMovedFull" + at).c_str(), Frame, s, scale, Mode::ToolFull)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_FrameToolMovedDirty" + at).c_str(), Frame, s, scale, Mode::ToolDirty)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return 0;
}
const int registered = registerAll();

}  // namespace

BENCHMARK_MAIN();
