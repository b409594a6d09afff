// A picture's coverage, a bit per cell: it reads back cell for cell what a plain list of cells
// would hold, through runs that cross word edges and a grid that shrinks and grows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/coverage.h"

namespace {

// The same steps on the coverage and on a plain list of cells.
struct Both {
  eng::Coverage bits;
  std::vector<bool> plain;
  void assign(std::size_t n, bool v) { bits.assign(n, v), plain.assign(n, v); }
  void run(std::size_t at, std::size_t n) {
    bits.setRun(at, n);
    for (std::size_t i = at; i < at + n; ++i) plain[i] = true;
  }
  void set(std::size_t i) { bits.set(i), plain[i] = true; }
  void resize(std::size_t n, bool v) { bits.resize(n, v), plain.resize(n, v); }
};

TEST(Coverage, ReadsBackEveryCellAsAPlainListOfCells) {
  const struct { const char* what; std::function<void(Both&)> steps; } cases[] = {
      {"empty", [](Both& b) { b.assign(0, false); }},
      {"all painted, not a whole word", [](Both& b) { b.assign(100, true); }},
      {"a run inside one word", [](Both& b) { b.assign(130, false), b.run(3, 9); }},
      {"a run over word edges", [](Both& b) { b.assign(300, false), b.run(60, 150); }},
      {"a run of whole words", [](Both& b) { b.assign(256, false), b.run(64, 128); }},
      {"a run to the last cell", [](Both& b) { b.assign(201, false), b.run(190, 11); }},
      {"single cells", [](Both& b) { b.assign(70, false), b.set(0), b.set(63), b.set(64), b.set(69); }},
      {"shrunk, then grown unpainted", [](Both& b) { b.assign(200, true), b.resize(70, false), b.resize(200, false); }},
      {"grown painted", [](Both& b) { b.assign(10, false), b.resize(150, true); }},
      {"shrunk to nothing", [](Both& b) { b.assign(90, true), b.resize(0, false); }},
  };
  for (const auto& c : cases) {
    Both b;
    c.steps(b);
    ASSERT_EQ(b.bits.size(), b.plain.size()) << c.what;
    for (std::size_t i = 0; i < b.plain.size(); ++i) ASSERT_EQ(b.bits[i], b.plain[i]) << c.what << ", cell " << i;
  }
}

TEST(Coverage, EqualCellsCompareEqualHoweverTheyCameAbout) {
  eng::Coverage run, cut, longer, wider;
  run.assign(100, false);
  run.setRun(0, 30);
  cut.assign(200, true);  // painted far past the run, then cut back and grown unpainted
  cut.resize(30, false);
  cut.resize(100, false);
  EXPECT_TRUE(run == cut);
  longer.assign(100, false);
  longer.setRun(0, 31);
  EXPECT_FALSE(run == longer) << "one cell more painted";
  wider.assign(101, false);
  wider.setRun(0, 30);
  EXPECT_FALSE(run == wider) << "one cell more in the grid";
}

}  // namespace
