// A whole driver script as the window draws it: the game played on the virtual clock with the
// studio's own adverts, and after every display frame the part of the stage that changed drawn
// at the window's scale and copied out as the window uploads it. Prints one JSON object: the
// frame times, the first frame of each screen and stage, allocations per frame and peak memory.
// Between frames the renderer's workers get the time the window would wait for the next frame
// (the art's frame interval less the frame's own time) to make the pictures shown soon.
//
//   makeover_frames SCRIPT SCALE DATA_DIR   (MAKEOVER_ART=DIR: another art pack)
//
// MAKEOVER_SLOW_MS=N also lists on stderr each frame slower than N ms: where it was, the part of
// the stage it drew and the pictures it rasterised. MAKEOVER_DRAW_ALL=1 draws also what opaque
// pictures hide, for comparing.
#include <cairo.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "game/MakeoverGame.h"
#include "platform/common/damage.h"
#include "platform/cairo/photo_saver.h"
#include "platform/cairo/renderer.h"
#include "platform/common/svg_decoder.h"
#include "platform/headless/driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(p * double(v.size())) - 1));
  return v[i];
}

std::string where(Game& game) {
  std::string screen, stage;
  for (const auto& [k, v] : game.describe()) {
    if (k == "screen") screen = v;
    else if (k == "stage") stage = v;
  }
  return stage.empty() || stage == "0" ? screen : screen + " stage " + stage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: makeover_frames SCRIPT SCALE DATA_DIR\n";
    return 2;
  }
  const double scale = std::atof(argv[2]);
  if (!(scale > 0 && scale <= 8)) {
    std::cerr << "makeover_frames: the scale is a number above 0 and at most 8\n";
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::cerr << "makeover_frames: cannot read " << argv[1] << "\n";
    return 2;
  }
  const std::string dataDir = argv[3];
  platform::SvgDecoder decoder;
  const char* artDir = std::getenv("MAKEOVER_ART");
  eng::LoadResult loaded = eng::loadArtPack(artDir ? artDir : MAKEOVER_ART_DIR, decoder);
  if (!loaded.pack) {
    for (const auto& e : loaded.errors) std::cerr << e << "\n";
    return 1;
  }
  const eng::ArtPack& art = *loaded.pack;

  std::ostringstream printed;
  headless::Output out(printed);
  headless::HeadlessServices services(out, dataDir);
  services.chooseAds("house");
  platform::PhotoSaver photos(art, dataDir + "/photos", [&out](const std::string& path) { out.line("photo: " + path); });
  // The window's renderer, which hears from the game which pictures come next.
  platform::Renderer renderer(art);
  renderer.allowStandIns(true);
  if (std::getenv("MAKEOVER_DRAW_ALL")) renderer.hideCovered(false);
  eng::Services view = services.view();
  view.photos = &photos;
  view.hints = &renderer;
  MakeoverGame game(art, view, Settings{});
  services.houseAds.attach(game.scene());
  services.failingAds.attach(game.scene());
  headless::Driver driver(game, services, out);
  // Pictures for a person to look at are not what the window draws.
  driver.addCommand("screenshot", [](const std::vector<std::string>&, std::string&) { return true; });

  // The window's own picture of the stage, and the texture it is uploaded to.
  const int w = static_cast<int>(std::ceil(art.width * scale)), h = static_cast<int>(std::ceil(art.height * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  std::vector<unsigned char> texture(static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * h);
  platform::DamageTracker damage;

  std::vector<double> times;
  std::vector<std::pair<std::string, double>> firstShows;
  std::string shown;
  std::size_t allocs = 0, uploadedPx = 0;
  const char* slowEnv = std::getenv("MAKEOVER_SLOW_MS");
  const double slowMs = slowEnv ? std::atof(slowEnv) : 0;
  driver.setFrameHook([&] {
    const std::size_t a0 = bench::allocations();
    const platform::Renderer::Stats s0 = renderer.stats();
    const Clock::time_point t0 = Clock::now();
    platform::DamageRegion area = damage.update(game.scene());
    area.add(renderer.unsettled());
    if (!area.empty()) {
      renderer.render(cr, game.scene(), scale, area);
      cairo_surface_flush(surface);
      // The upload: the changed rows of the changed columns of each box.
      const int stride = cairo_image_surface_get_stride(surface);
      const unsigned char* px = cairo_image_surface_get_data(surface);
      for (const eng::Rect& box : area.boxes()) {
        const platform::PixelBox b = platform::PixelBox::of(box, scale, 0, 0, w, h);
        if (b.empty()) continue;
        for (int y = b.y0; y < b.y1; ++y)
          std::memcpy(&texture[std::size_t(y) * stride + b.x0 * 4], px + std::size_t(y) * stride + b.x0 * 4,
                      (b.x1 - b.x0) * 4);
        uploadedPx += std::size_t(b.x1 - b.x0) * (b.y1 - b.y0);
      }
    }
    const double t = ms(Clock::now() - t0);
    allocs += bench::allocations() - a0;
    times.push_back(t);
    const double idleMs = std::max(0.0, 1000.0 / art.fps - t);
    renderer.preparing(std::chrono::microseconds(static_cast<long>(idleMs * 1000)));
    const std::string now = where(game);
    if (slowEnv && t > slowMs) {
      const eng::Rect b = area.bounds();
      const platform::Renderer::Stats s1 = renderer.stats();
      std::fprintf(stderr, "frame %zu (%s): %.2f ms, drew %zu boxes within %.0f,%.0f %.0fx%.0f, made %llu rasters (and took %llu made ahead), left out %zu hidden\n",
                   times.size(), now.c_str(), t, area.boxes().size(), b.x0, b.y0, b.width(), b.height(),
                   static_cast<unsigned long long>((s1.picturesRasterised - s1.picturesMadeAhead) -
                                                   (s0.picturesRasterised - s0.picturesMadeAhead)),
                   static_cast<unsigned long long>(s1.picturesMadeAhead - s0.picturesMadeAhead), s1.hiddenInLastFrame);
    }
    if (now != shown) {
      shown = now;
      const bool seen = std::any_of(firstShows.begin(), firstShows.end(), [&](const auto& f) { return f.first == now; });
      if (!seen) firstShows.push_back({now, t});
    }
  });
  game.start();
  const int rc = driver.run(script, argv[1]);
  if (rc != headless::kOk) {
    std::cerr << printed.str();
    return 1;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  double total = 0, worst = 0;
  int over16 = 0, over8 = 0;
  for (double t : times) {
    total += t;
    worst = std::max(worst, t);
    over16 += t > 16;
    over8 += t > 8;
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  const double frames = double(std::max<std::size_t>(1, times.size()));
  std::printf("{\"frames\": %zu, \"p50_ms\": %.4f, \"p99_ms\": %.4f, \"max_ms\": %.4f, \"over16\": %d, "
              "\"over8\": %d, \"total_ms\": %.3f, \"allocs_per_frame\": %.2f, \"c_allocs_counted\": %s, "
              "\"uploaded_share\": %.5f, \"rasterised\": %llu, \"made_ahead\": %llu, \"made_twice\": %llu, "
              "\"peak_mib\": %.1f, \"first_shows\": [",
              times.size(), percentile(times, 0.5), percentile(times, 0.99), worst, over16, over8, total,
              double(allocs) / frames, bench::countsCAllocations() ? "true" : "false",
              double(uploadedPx) / frames / (double(w) * h),
              static_cast<unsigned long long>(renderer.stats().picturesRasterised),
              static_cast<unsigned long long>(renderer.stats().picturesMadeAhead),
              static_cast<unsigned long long>(renderer.stats().picturesMadeTwice), ru.ru_maxrss / 1024.0);
  for (std::size_t i = 0; i < firstShows.size(); ++i)
    std::printf("%s[\"%s\", %.4f]", i ? ", " : "", firstShows[i].first.c_str(), firstShows[i].second);
  std::printf("]}\n");
  return 0;
}
