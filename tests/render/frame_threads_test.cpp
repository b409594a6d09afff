// The pictures a frame needs for the first time are made together on several threads, a large one
// in bands on several at once: the pixels are those of rasters made on the frame's own thread, a
// picture a worker is making ahead meanwhile is made once, one that cannot be read spoils none of
// the others, and no thread is left once the renderer goes.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dirent.h>
#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "platform/cairo/frame_rasters.h"
#include "platform/cairo/opaque_box.h"
#include "platform/cairo/picture_raster.h"
#include "platform/cairo/renderer.h"
#include "tests/pack_loader.h"
#include "tests/render/same_pixels.h"

namespace {

const eng::ArtPack& pack() {
  static const eng::ArtPack p = loadPackOrAbort(RENDER_PACK_DIR);
  return p;
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;


const double kScales[] = {1, 1.5, 2};
const char* const kPictures[] = {"pictures/backdrop.svg", "pictures/square.svg", "pictures/halves.svg",
                                 "pictures/disc.svg"};

TEST(RasterInBands, BandsDrawnOnThreadsOfTheirOwnInAnyOrderGiveThePixelsOfOneThread) {
  bool banded = false;
  // A window's scale need not be a round number: the bands' edges then fall between the picture's
  // own units.
  for (double scale : {1.0, 1.5, 2.0, 2.3333})
    for (const char* path : kPictures) {
      const eng::PictureAsset& pic = pack().pictures.at(path);
      platform::PictureRaster alone;
      ASSERT_EQ(platform::rasterisePicture(pic, scale, alone), platform::Rasterised::Made) << path << " at " << scale;
      platform::RasterInBands bands(pic, scale);
      banded |= bands.bands() > 1;
      std::vector<std::thread> threads;
      for (int b = bands.bands(); b-- > 0;) threads.emplace_back([&bands, b] { bands.draw(b); });
      for (std::thread& t : threads) t.join();
      platform::PictureRaster together;
      ASSERT_EQ(bands.finish(together), platform::Rasterised::Made) << path << " at " << scale;
      EXPECT_EQ(together.raster.width, alone.raster.width);
      EXPECT_EQ(together.raster.height, alone.raster.height);
      EXPECT_EQ(together.bytes, alone.bytes);
      EXPECT_TRUE(samePixels(together.surface.get(), alone.surface.get())) << path << " at " << scale;
    }
  EXPECT_TRUE(banded) << "the backdrop is large enough at 1.5x and 2x to be cut into bands";
}

TEST(RasterInBands, TextLibrsvgCannotReadIsUnreadableInEveryBand) {
  eng::PictureAsset pic = pack().pictures.at("pictures/backdrop.svg");
  pic.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 800 480\"><rect";
  platform::RasterInBands bands(pic, 2);
  for (int b = 0; b < bands.bands(); ++b) bands.draw(b);
  platform::PictureRaster out;
  EXPECT_EQ(bands.finish(out), platform::Rasterised::Unreadable);
  EXPECT_FALSE(out.surface);
}

// A raster the renderer will look into for its opaque part has it found by the thread that draws
// its last band, once every band is drawn: the box of the whole raster, as if measured afterwards.
TEST(FrameRasters, ARasterAskedForItsOpaqueBoxHasItFoundOnceAllItsBandsAreDrawn) {
  struct Case {
    const char* path;
    double scale;
    bool measure;
  };
  const Case cases[] = {
      {"pictures/backdrop.svg", 2, true},       // in bands, opaque throughout
      {"pictures/backdrop.svg", 2.3333, true},  // in bands that end between its own units
      {"pictures/square.svg", 2, true},         // one band
      {"pictures/backdrop.svg", 2, false},      // not asked: left to the frame
  };
  for (const Case& c : cases) {
    const eng::PictureAsset& pic = pack().pictures.at(c.path);
    platform::PictureRaster made;
    {
      platform::FrameRasters rasters(4);
      rasters.add(pic, c.scale, {}, c.measure);
      rasters.finish();
      ASSERT_EQ(rasters.take(0, made), platform::Rasterised::Made) << c.path << " at " << c.scale;
    }
    cairo_surface_t* surface = made.surface.get();
    EXPECT_EQ(platform::opaqueBoxMeasured(surface), c.measure) << c.path << " at " << c.scale;
    if (!c.measure) continue;
    const platform::OpaqueBox found = platform::opaqueBoxOf(surface);
    // The same pixels in a surface of their own, measured now.
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(copy.get());
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    const platform::OpaqueBox afresh = platform::opaqueBoxOf(copy.get());
    EXPECT_FALSE(afresh.empty()) << c.path;
    EXPECT_EQ(found.x0, afresh.x0) << c.path << " at " << c.scale;
    EXPECT_EQ(found.y0, afresh.y0) << c.path << " at " << c.scale;
    EXPECT_EQ(found.x1, afresh.x1) << c.path << " at " << c.scale;
    EXPECT_EQ(found.y1, afresh.y1) << c.path << " at " << c.scale;
  }
}

const eng::PictureAsset* picture(const std::string& path) { return &pack().pictures.at(path); }

// The stage of the small pack over the backdrop, with the halves once more, large: every picture
// missing in the first frame.
struct Stage {
  explicit Stage(const eng::ArtPack& art = pack()) : scene(art), root(scene.start()) {
    root.addChildAt(scene.instantiate("Backdrop", "backdrop"), 0);
    eng::Clip& extra = root.addChild(scene.instantiate("Halves", "extra"));
    extra.setPosition({150, 300});
    extra.setScale(1.5, 1.5);
  }
  eng::Scene scene;
  eng::Clip& root;

  SurfacePtr frame(platform::Renderer& r, double scale) {
    return SurfacePtr(r.renderToSurface(scene, scale), &cairo_surface_destroy);
  }
  // The first frame at `scale`, its pictures made on `threads` threads.
  SurfacePtr firstFrame(const eng::ArtPack& art, unsigned threads, double scale) {
    platform::Renderer r(art);
    r.rasteriseOnThreads(threads);
    return frame(r, scale);
  }
  // The backdrop and the large halves, shown or not.
  void showLarge(bool on) {
    for (const char* name : {"backdrop", "extra"}) on ? root.at(name).show() : root.at(name).hide();
  }
  std::vector<eng::SoonShown> largeSoon() {
    return {{picture("pictures/backdrop.svg"), root.at("backdrop").worldMatrix()},
            {picture("pictures/halves.svg"), root.at("extra").worldMatrix()}};
  }
  // The large pictures named soon and shown while the workers make them: the frame that shows
  // them, and the next one once the workers are done.
  std::pair<SurfacePtr, SurfacePtr> shownWhileMadeAhead(platform::Renderer& r, double scale) {
    r.soonShown(largeSoon());
    r.preparing();  // the workers begin
    showLarge(true);
    SurfacePtr shown = frame(r, scale);
    r.finishPreparing();
    SurfacePtr after = frame(r, scale);
    return {std::move(shown), std::move(after)};
  }
};

TEST(FrameThreads, AFirstFrameIsTheSameOnOneThreadAndOnSeveral) {
  Stage stage;
  for (double scale : kScales) {
    SurfacePtr one = stage.firstFrame(pack(), 1, scale);
    for (unsigned threads : {2u, 3u, 8u})
      EXPECT_TRUE(samePixels(one.get(), stage.firstFrame(pack(), threads, scale).get()))
          << threads << " threads at " << scale << "x";
  }
}

TEST(FrameThreads, APictureBeingMadeAheadIsMadeOnceAndDrawnTheSame) {
  Stage stage;
  for (double scale : kScales) {
    SurfacePtr exact = stage.firstFrame(pack(), 1, scale);
    // However far the workers have got when the frame comes (not begun, drawing, done), the
    // frame takes their raster or makes it, never both.
    for (int round = 0; round < 3; ++round) {
      platform::Renderer r(pack());
      stage.showLarge(false);
      stage.frame(r, scale);
      const auto [shown, after] = stage.shownWhileMadeAhead(r, scale);
      EXPECT_TRUE(samePixels(exact.get(), shown.get())) << scale << "x";
      EXPECT_TRUE(samePixels(exact.get(), after.get())) << scale << "x";
      EXPECT_EQ(r.stats().picturesMadeTwice, 0u) << scale << "x";
    }
  }
}

// A player's own account: no right to raise a thread from idle priority (no CAP_SYS_NICE while
// this lasts, and a nice limit of 0), so the renderer cannot hurry a worker it would wait for.
struct WithoutRightToRaise {
  __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
  rlimit savedNice{};
  WithoutRightToRaise() {
    syscall(SYS_capget, &head, saved);
    __user_cap_data_struct less[2] = {saved[0], saved[1]};
    less[CAP_TO_INDEX(CAP_SYS_NICE)].effective &= ~CAP_TO_MASK(CAP_SYS_NICE);
    syscall(SYS_capset, &head, less);
    getrlimit(RLIMIT_NICE, &savedNice);
    const rlimit none{0, savedNice.rlim_max};
    setrlimit(RLIMIT_NICE, &none);
  }
  ~WithoutRightToRaise() {
    setrlimit(RLIMIT_NICE, &savedNice);
    syscall(SYS_capset, &head, saved);
  }
  // Whether a thread at idle priority can be raised to normal priority from this one.
  static bool canRaise() {
    std::promise<void> lowered, release;
    std::thread idle([&] {
      const sched_param none{};
      pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
      lowered.set_value();
      release.get_future().wait();
    });
    lowered.get_future().wait();
    const sched_param normal{};
    const bool raised = pthread_setschedparam(idle.native_handle(), SCHED_OTHER, &normal) == 0;
    release.set_value();
    idle.join();
    return raised;
  }
};

TEST(FrameThreads, APictureAWorkerCannotHurryIsMadeByTheFrameAndKeptOnce) {
  Stage stage;
  const WithoutRightToRaise player;
  ASSERT_FALSE(WithoutRightToRaise::canRaise()) << "the test needs a thread it cannot raise";
  for (double scale : kScales) {
    // The rasters a renderer without workers keeps for the same frames.
    platform::Renderer plain(pack());
    stage.showLarge(false);
    SurfacePtr exactHidden = stage.frame(plain, scale);
    stage.showLarge(true);
    SurfacePtr exact = stage.frame(plain, scale);
    const std::uint64_t kept = plain.stats().picturesRasterised;
    // However far the workers have got when the frame comes, the frame never waits for one still
    // drawing at idle priority: one of the two copies is thrown away, the same pixels either way.
    for (int round = 0; round < 4; ++round) {
      platform::Renderer r(pack());
      stage.showLarge(false);
      EXPECT_TRUE(samePixels(exactHidden.get(), stage.frame(r, scale).get())) << scale << "x";
      const auto [shown, after] = stage.shownWhileMadeAhead(r, scale);
      EXPECT_TRUE(samePixels(exact.get(), shown.get())) << scale << "x";
      EXPECT_TRUE(samePixels(exact.get(), after.get())) << scale << "x";
      EXPECT_EQ(r.stats().picturesRasterised, kept) << scale << "x: each picture is in the cache once";
    }
  }
}

TEST(FrameThreads, APictureThatCannotBeReadSpoilsNoneOfTheOthers) {
  eng::ArtPack broken = loadPackOrAbort(RENDER_PACK_DIR);
  broken.pictures.at("pictures/halves.svg").svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><g";
  Stage stage(broken);
  for (double scale : kScales) {
    SurfacePtr one = stage.firstFrame(broken, 1, scale);
    EXPECT_TRUE(samePixels(one.get(), stage.firstFrame(broken, 8, scale).get())) << scale << "x";
    // The halves draw nothing, on whichever thread; everything else is drawn.
    stage.root.at("extra").hide();
    stage.root.at("tinted").hide();
    EXPECT_TRUE(samePixels(one.get(), stage.firstFrame(broken, 8, scale).get())) << scale << "x";
    stage.root.at("extra").show();
    stage.root.at("tinted").show();
  }
}

std::size_t threadsOfThisProcess() {
  std::size_t n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (const dirent* e = readdir(d)) n += e->d_name[0] != '.';
    closedir(d);
  }
  return n;
}

TEST(FrameThreads, NoThreadIsLeftOnceTheRendererGoesWhateverItWasDoing) {
  Stage stage;
  stage.showLarge(false);
  const std::size_t before = threadsOfThisProcess();
  ASSERT_GT(before, 0u);
  struct Case {
    const char* what;
    bool drawn;      // a frame drawn before it goes
    bool preparing;  // the workers set on the pictures shown soon, and not waited for
  };
  const Case cases[] = {
      {"made and gone", false, false},
      {"after a frame", true, false},
      {"while its workers make pictures ahead", true, true},
      {"told of pictures before any frame", false, true},
  };
  for (const Case& c : cases) {
    {
      platform::Renderer r(pack());
      r.soonShown(stage.largeSoon());
      if (c.drawn) stage.frame(r, 2);
      if (c.preparing) r.preparing();
    }
    EXPECT_EQ(threadsOfThisProcess(), before) << c.what;
  }
}

}  // namespace
