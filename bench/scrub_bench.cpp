// The cost of one pointer move while the foam is rubbed into the hair: the overlap test and the
// handful of property changes a move makes, with the allocations it needs (none).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "game_fixture.h"

namespace {

bench::HeadlessGame& foamStep() {
  static bench::HeadlessGame* g = [] {
    auto* game = new bench::HeadlessGame();
    game->play("frames 302\ntap playBtn\ntap sampon_btn\nframes 83\nmove 350 120\nframes 1\n");
    return game;
  }();
  return *g;
}

void ScrubMove(benchmark::State& state, double offX, double offY) {
  bench::HeadlessGame& g = foamStep();
  eng::Scene& scene = g.scene();
  // Warm up, so listeners and reusable buffers are in place.
  for (int i = 0; i < 10; ++i) scene.pointerMove({350.0 + i % 2 + offX, 120.0 + offY});
  const std::size_t before = bench::allocations();
  std::int64_t moves = 0;
  for (auto _ : state) {
    scene.pointerMove({350.0 + (moves & 7) + offX, 120.0 + (moves & 3) + offY});
    ++moves;
  }
  const std::size_t allocs = bench::allocations() - before;
  state.counters["allocs_per_move"] = benchmark::Counter(double(allocs) / double(moves));
  state.SetItemsProcessed(moves);
}

void BM_ScrubMoveOverHair(benchmark::State& state) { ScrubMove(state, 0, 0); }
void BM_ScrubMoveOffHair(benchmark::State& state) { ScrubMove(state, 300, 300); }

BENCHMARK(BM_ScrubMoveOverHair);
BENCHMARK(BM_ScrubMoveOffHair);

// Moves with display frames between them, as in play: the step clip advances once a frame.
// Only the moves are counted; the frames run the art's own animations.
void BM_ScrubMoveBetweenFrames(benchmark::State& state) {
  bench::HeadlessGame& g = foamStep();
  std::size_t moveAllocs = 0;
  std::int64_t moves = 0;
  for (auto _ : state) {
    state.PauseTiming();
    g.scene().runFrames(1);
    if (g.scene().root()->findPath("container.Level_1.spuma_par")->currentFrame() >= 80)
      g.scene().root()->findPath("container.Level_1.spuma_par")->showFrame(2);  // keep rubbing
    const std::size_t before = bench::allocations();
    state.ResumeTiming();
    for (int m = 0; m < 4; ++m) g.scene().pointerMove({350.0 + m, 121.0});
    state.PauseTiming();
    moveAllocs += bench::allocations() - before;
    moves += 4;
    state.ResumeTiming();
  }
  state.counters["allocs_per_move"] = benchmark::Counter(double(moveAllocs) / double(moves));
  state.SetItemsProcessed(moves);
}
BENCHMARK(BM_ScrubMoveBetweenFrames);

}  // namespace

BENCHMARK_MAIN();
