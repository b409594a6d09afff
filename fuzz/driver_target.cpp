// Fuzz target: the headless driver's script lines, split and run against a whole game on the
// default art, a new game for each input. Inputs that ask for more than a few thousand frames
// in all are skipped: they are slow, not wrong. Waits and counts beyond what the driver holds
// are tried: the driver must refuse them at once.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "game/MakeoverGame.h"
#include "fuzz_temp_dir.h"
#include "tests/pack_loader.h"
#include "platform/headless/driver.h"
#include "platform/headless/script_numbers.h"

namespace {

constexpr double kMaxFrames = 3000;

// About how many display frames the words of one line run.
double frameCost(const std::vector<std::string>& w, double fps) {
  double times = 1, cost = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const bool timed = w[i] == "frames" || w[i] == "wait" || w[i] == "repeat";
    if (!timed || i + 1 >= w.size()) continue;
    const double v = std::fabs(std::strtod(w[i + 1].c_str(), nullptr));
    // A count or wait the driver cannot hold (inf, 1e300) ends the script at once with an
    // error: it costs nothing, so the target tries it.
    const double limit = w[i] == "wait" ? headless::kMaxWaitMs
                         : w[i] == "frames" ? static_cast<double>(headless::kMaxFrames)
                                            : static_cast<double>(headless::kMaxRepeat);
    if (!(v <= limit)) return times * (cost + 1);
    if (w[i] == "repeat") times *= v + 1;
    else cost += w[i] == "frames" ? v : v * fps / 1000;
    cost += 1;
  }
  return times * (cost + 1);
}

const eng::ArtPack& art() {
  static const eng::ArtPack pack = loadPackOrAbort(FUZZ_ART_DIR);
  return pack;
}

// Most inputs end in a script error, which the driver reports on the standard error stream: a
// write for every run, and a log no one reads. Faults still show: the sanitizers report on
// their own.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return traits_type::not_eof(c); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = fuzz::tempDir("driver").string();
  static const eng::ArtPack& pack = art();  // before the silence: a pack that fails says why
  // Never destroyed: the stream library flushes the error stream after every static is gone.
  static NullBuffer* const silence = new NullBuffer;
  static std::streambuf* const quiet = std::cerr.rdbuf(silence);
  (void)quiet;
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(script);
  std::string line;
  double cost = 0;
  while (std::getline(lines, line)) {
    bool ok = true;
    cost += frameCost(headless::splitScriptLine(line, ok), pack.fps);
    if (!(cost <= kMaxFrames)) return -1;  // not kept in the corpus
  }
  std::ostringstream sink;
  headless::Output out(sink);
  headless::HeadlessServices services(out, dir);
  MakeoverGame game(pack, services.view(), Settings{});
  headless::Driver driver(game, services, out);
  game.start();
  std::istringstream in(script);
  driver.run(in, "fuzz");
  return 0;
}
