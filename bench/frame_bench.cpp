// The cost of one frame of the busiest screens, at stage scale 1 and 2: a full repaint of an
// unchanged stage, and the typical frame where only the tool that follows the finger moved,
// repainted whole ("full") and repainted only where the damage tracker finds a change ("dirty",
// as the window does), and a frame where nothing but the screen's idle motion moved (her
// blinking and breathing, the mirror's lights, the title's logo) repainted where it changed;
// with the heap allocations of each (cairo's and librsvg's included). And the floor under a full
// repaint: every picture of the screen as a plain cached sprite, painted at its place by cairo
// with nothing else (no groups, tints or masks).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "busy_screens.h"
#include "platform/common/draw_rules.h"
#include "platform/common/damage.h"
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

void writeShot(const bench::BusyScreen& s, bench::HeadlessGame& g, platform::Renderer& r, double scale) {
  const char* dir = std::getenv("MAKEOVER_BENCH_SHOTS");  // to look at what is measured
  if (!dir) return;
  r.screenshot(g.scene(), std::string(dir) + "/" + s.name + "@" + std::to_string(int(scale)) + "x.png", scale);
}

enum class Mode { Still, ToolFull, ToolDirty, IdleDirty };

void Frame(benchmark::State& state, const bench::BusyScreen& screen, double scale, Mode mode) {
  // A whole repaint and its floor (which follows it) see the screen as its script leaves it.
  bench::HeadlessGame& g = bench::gameOn(screen, mode == Mode::Still);
  eng::Scene& scene = g.scene();
  platform::Renderer renderer(scene.art());
  renderer.allowStandIns(mode == Mode::ToolDirty || mode == Mode::IdleDirty);  // as the window draws
  Target t(scale);
  renderer.render(t.cr, scene, scale);  // pictures rasterised at this scale once
  writeShot(screen, g, renderer, scale);
  eng::Clip* tool = screen.tool.empty() ? nullptr : g.game().currentScreen()->findPath(screen.tool);
  if ((mode == Mode::ToolFull || mode == Mode::ToolDirty) && !tool) {
    state.SkipWithError("no tool on this screen");
    return;
  }
  const platform::Renderer::Stats before = renderer.stats();
  const eng::Point base = scene.pointer();
  std::int64_t frames = 0;
  double dirtyArea = 0;  // device pixels drawn
  platform::DamageTracker damage;
  damage.update(scene);
  const std::size_t allocsBefore = bench::allocations();
  for (auto _ : state) {
    if (mode == Mode::Still) {
      renderer.render(t.cr, scene, scale);
    } else if (mode == Mode::IdleDirty) {
      // One display frame on: the idle loops step, nothing else happens.
      scene.runFrames(1);
      platform::DamageRegion d = damage.update(scene);
      d.add(renderer.unsettled());
      dirtyArea += d.area() * scale * scale;
      if (!d.empty()) renderer.render(t.cr, scene, scale, d);
    } else {
      // A small move of the finger, as between two display frames.
      scene.pointerMove({base.x + double(frames & 7), base.y + double(frames & 3)});
      if (mode == Mode::ToolFull) {
        renderer.render(t.cr, scene, scale);
      } else {
        // What the window does: the damage tracker finds what changed, only that is drawn.
        platform::DamageRegion d = damage.update(scene);
        d.add(renderer.unsettled());
        dirtyArea += d.area() * scale * scale;
        if (!d.empty()) renderer.render(t.cr, scene, scale, d);
      }
    }
    cairo_surface_flush(t.surface);
    ++frames;
  }
  const std::size_t allocs = bench::allocations() - allocsBefore;
  const platform::Renderer::Stats after = renderer.stats();
  state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / double(frames));
  state.counters["rasterised_per_frame"] =
      benchmark::Counter(double(after.picturesRasterised - before.picturesRasterised) / double(frames));
  state.counters["segments_per_frame"] =
      benchmark::Counter(double(after.segmentsDrawn - before.segmentsDrawn) / double(frames));
  if (mode == Mode::ToolDirty || mode == Mode::IdleDirty) {
    const double stagePixels = 800 * 480 * scale * scale;
    state.counters["dirty_share"] = benchmark::Counter(dirtyArea / double(frames) / stagePixels);
  }
  state.SetItemsProcessed(frames);
}

// Where every picture of the screen lies on the device, as a whole-pixel box.
void spriteBoxes(const eng::Clip& c, const eng::Matrix& parent, std::vector<eng::Rect>& out) {
  if (!platform::drawn(c)) return;
  const eng::Matrix world = parent * c.localMatrix();
  if (c.kind() == eng::Clip::Kind::Picture && c.picture()) {
    const eng::Rect r = world.apply(c.picture()->viewBox);
    if (!r.empty()) out.push_back({std::floor(r.x0), std::floor(r.y0), std::ceil(r.x1), std::ceil(r.y1)});
  }
  for (std::size_t i = 0; i < c.numChildren(); ++i) spriteBoxes(*c.childAt(i), world, out);
}

// The floor: the stage colour, then one ready raster per picture of the screen painted over it.
void CairoFloor(benchmark::State& state, const bench::BusyScreen& screen, double scale) {
  bench::HeadlessGame& g = bench::gameOn(screen);
  std::vector<eng::Rect> boxes;
  if (const eng::Clip* root = g.scene().root()) spriteBoxes(*root, eng::Matrix{scale, 0, 0, scale, 0, 0}, boxes);
  std::vector<cairo_surface_t*> sprites;
  for (const eng::Rect& b : boxes) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(b.width()), int(b.height()));
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, b.width() / 2, b.height() / 2, std::min(b.width(), b.height()) / 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.8, 0.4, 0.6, 0.9);  // partly clear, partly see-through, as art is
    cairo_fill(cr);
    cairo_destroy(cr);
    sprites.push_back(s);
  }
  Target t(scale);
  for (auto _ : state) {
    cairo_save(t.cr);
    cairo_rectangle(t.cr, 0, 0, 800 * scale, 480 * scale);
    cairo_clip(t.cr);
    cairo_set_source_rgb(t.cr, 0.99, 0.91, 0.94);
    cairo_paint(t.cr);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      cairo_set_source_surface(t.cr, sprites[i], boxes[i].x0, boxes[i].y0);
      cairo_paint(t.cr);
    }
    cairo_restore(t.cr);
    cairo_surface_flush(t.surface);
  }
  for (cairo_surface_t* s : sprites) cairo_surface_destroy(s);
  state.counters["sprites"] = benchmark::Counter(double(sprites.size()));
}

int registerAll() {
  for (const bench::BusyScreen& s : bench::busyScreens()) {
    for (double scale : {1.0, 2.0}) {
      const std::string at = "/" + s.name + "/" + std::to_string(int(scale)) + "x";
      benchmark::RegisterBenchmark(("BM_FrameFull" + at).c_str(), Frame, s, scale, Mode::Still)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_CairoFloor" + at).c_str(), CairoFloor, s, scale)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_FrameIdleDirty" + at).c_str(), Frame, s, scale, Mode::IdleDirty)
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
