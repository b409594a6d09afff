// Fuzz target: the art pack loader. The input is a manifest; after a line "#svg" the rest is
// the picture pictures/f.svg, beside the pictures of the engine's test pack. A pack that loads
// is also started and played for a few frames, as the game would.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/art_pack.h"
#include "engine/scene.h"
#include "fuzz_temp_dir.h"
#include "platform/common/svg_decoder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path dir = [] {
    const fs::path d = fuzz::tempDir("loader");
    fs::copy(fs::path(FUZZ_TEST_PACK) / "pictures", d / "pictures", fs::copy_options::recursive);
    return d;
  }();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find("\n#svg\n");
  std::ofstream(dir / "manifest.json", std::ios::binary | std::ios::trunc) << input.substr(0, cut);
  std::ofstream(dir / "pictures/f.svg", std::ios::binary | std::ios::trunc)
      << (cut == std::string::npos ? std::string() : input.substr(cut + 6));
  platform::SvgDecoder decoder;
  eng::LoadResult r = eng::loadArtPack(dir.string(), decoder);
  if (r.pack && r.pack->symbol(r.pack->root)) {
    eng::Scene scene(*r.pack);
    eng::Clip& root = scene.start();
    scene.runFrames(3);
    (void)root.bounds();
    root.hitTest({10, 10});
  }
  return 0;
}
