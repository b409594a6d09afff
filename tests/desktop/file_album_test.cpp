// The album as files in a folder: the newest photo first, at most so many, and a damaged file
// left out while the others stay.
#include "platform/desktop/file_album.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene.h"
#include "platform/common/svg_decoder.h"

namespace fs = std::filesystem;

namespace {

class FileAlbumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("makeover-album-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    platform::SvgDecoder decoder;
    eng::LoadResult r = eng::loadArtPack(TEST_PACK_DIR, decoder);
    ASSERT_TRUE(r.pack);
    pack_ = std::make_unique<eng::ArtPack>(std::move(*r.pack));
    scene_ = std::make_unique<eng::Scene>(*pack_);
    disc_ = scene_->start().findPath("disc");
    ASSERT_TRUE(disc_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Keeps a photo with the disc at x; the photo is the stage at a quarter of its size.
  bool keep(platform::FileAlbum& album, double x, int keepAtMost) {
    disc_->setX(x);
    return album.keep(*scene_, 0.25, {0, 0, 800, 480}, keepAtMost);
  }
  // Where the disc is on photo `index` (stage units): the middle of the dark plum pixels on
  // the line through its centre.
  double discIn(platform::FileAlbum& album, int index) {
    double found = -1;
    album.picture(index, [&](std::unique_ptr<eng::Image> img) {
      if (!img) return;
      double sum = 0;
      int n = 0;
      for (int x = 0; x < img->width; ++x) {
        const unsigned char* p = &img->rgba[(static_cast<std::size_t>(25) * img->width + x) * 4];
        if (p[0] + p[1] + p[2] < 250) sum += x + 0.5, ++n;
      }
      if (n) found = sum / n * 4;
    });
    return found;
  }

  fs::path dir_;
  std::unique_ptr<eng::ArtPack> pack_;
  std::unique_ptr<eng::Scene> scene_;
  eng::Clip* disc_ = nullptr;
};

TEST_F(FileAlbumTest, NewestFirstAndTheOldestGoes) {
  platform::FileAlbum album(*pack_, dir_.string());
  EXPECT_EQ(album.count(), 0);
  for (double x : {100, 250, 400, 550, 700}) ASSERT_TRUE(keep(album, x, 3));
  EXPECT_EQ(album.count(), 3);
  EXPECT_NEAR(discIn(album, 0), 700, 8);
  EXPECT_NEAR(discIn(album, 2), 400, 8);
  EXPECT_FALSE(fs::exists(dir_ / "photo-000002.png")) << "the oldest files go";
  // The next run finds the same album.
  platform::FileAlbum again(*pack_, dir_.string());
  EXPECT_EQ(again.count(), 3);
  EXPECT_NEAR(discIn(again, 1), 550, 8);
}

TEST_F(FileAlbumTest, ADamagedPhotoIsLeftOutAndTheOthersStay) {
  {
    platform::FileAlbum album(*pack_, dir_.string());
    for (double x : {100, 400, 700}) ASSERT_TRUE(keep(album, x, 24));
  }
  for (const char* damage : {"not a picture", "\x89PNG\r\n\x1a\n"}) {
    SCOPED_TRACE(damage);
    std::ofstream(dir_ / "photo-000002.png", std::ios::binary) << damage;
    platform::FileAlbum album(*pack_, dir_.string());
    EXPECT_EQ(album.count(), 2);
    EXPECT_NEAR(discIn(album, 0), 700, 8);
    EXPECT_NEAR(discIn(album, 1), 100, 8);
    // and the next photo is kept after all of them
    ASSERT_TRUE(keep(album, 250, 24));
    EXPECT_EQ(album.count(), 3);
    EXPECT_NEAR(discIn(album, 0), 250, 8);
    fs::remove(dir_ / "photo-000004.png");
  }
}

}  // namespace
