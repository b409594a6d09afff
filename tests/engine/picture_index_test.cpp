// The pack's index of picture measures: the game takes from it exactly what the decoder would
// measure, never the measures of a picture that changed, and sets a damaged index aside.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/picture_index.h"
#include "test_pack.h"

namespace fs = std::filesystem;

namespace {

// Each byte gives two digits, high nibble first, so 0x0a becomes "0a". The unsigned type keeps b
// >> 4 within 0..15, the range of digits.
std::string hex(const eng::Sha256& h) {
  std::string out;
  for (unsigned char b : h) {
    const char* digits = "0123456789abcdef";
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

TEST(Sha256, KnownDigests) {
  // SHA-256 pads with at least 9 bytes, a marker byte and an 8-byte length, and works on blocks of
  // 64. So 55 bytes is the most that one block can hold: 56 and 64 both need a second, and 1000
  // makes 15 full blocks with 40 bytes left over, which fit the sixteenth with their padding.
  const struct { std::string text, digest; } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the length no longer fits the last block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const auto& c : cases) EXPECT_EQ(hex(eng::sha256(c.text)), c.digest) << c.text.size() << " bytes";
}

// Equal sizes plus a lookup of each path of a in b prove that both packs hold the same paths; at()
// throws on a missing one, which fails the test. Numbers are compared exactly, so an index that
// rounded a measure would fail here. The ASSERT leaves only this helper, not the calling test.
void expectSameMeasures(const eng::ArtPack& a, const eng::ArtPack& b) {
  ASSERT_EQ(a.pictures.size(), b.pictures.size());
  for (const auto& [path, p] : a.pictures) {
    const eng::PictureAsset& q = b.pictures.at(path);
    EXPECT_EQ(p.viewBox.x0, q.viewBox.x0) << path;
    EXPECT_EQ(p.viewBox.y0, q.viewBox.y0) << path;
    EXPECT_EQ(p.viewBox.x1, q.viewBox.x1) << path;
    EXPECT_EQ(p.viewBox.y1, q.viewBox.y1) << path;
    EXPECT_EQ(p.cellSize, q.cellSize) << path;
    EXPECT_EQ(p.cellsX, q.cellsX) << path;
    EXPECT_EQ(p.cellsY, q.cellsY) << path;
    EXPECT_TRUE(p.coverage == q.coverage) << path;
    EXPECT_EQ(p.paintedBounds.x0, q.paintedBounds.x0) << path;
    EXPECT_EQ(p.paintedBounds.y0, q.paintedBounds.y0) << path;
    EXPECT_EQ(p.paintedBounds.x1, q.paintedBounds.x1) << path;
    EXPECT_EQ(p.paintedBounds.y1, q.paintedBounds.y1) << path;
  }
}

eng::LoadResult load(const fs::path& dir, eng::PackIndex index = eng::PackIndex::Use, const std::string& file = "") {
  platform::SvgDecoder decoder;
  return eng::loadArtPack(dir.string(), decoder, index, file);
}

// The index the build makes of the default pack gives what librsvg measures of each picture.
TEST(PictureIndex, TheDefaultPacksIndexHoldsTheDecodersMeasures) {
  const eng::LoadResult indexed = load(MAKEOVER_ART_DIR, eng::PackIndex::Use, MAKEOVER_ART_INDEX);
  const eng::LoadResult measured = load(MAKEOVER_ART_DIR, eng::PackIndex::Ignore);
  ASSERT_TRUE(indexed.pack && measured.pack);
  // The comparison below is not enough alone: the decoder measures what the index does not serve,
  // so an index that served nothing would give equal measures too.
  EXPECT_EQ(indexed.indexError, "");
  EXPECT_TRUE(indexed.unindexed.empty()) << "the index serves the whole pack";
  expectSameMeasures(*indexed.pack, *measured.pack);
}

// A copy of the test pack with an index of its own.
class IndexedPack : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = copyOfTestPack("makeover-index-");
    // Ignoring any index here makes the new one depend on the copied pictures alone. If this load
    // fails, gtest skips the test body but still runs TearDown, so the copy is deleted.
    eng::LoadResult r = load(dir_, eng::PackIndex::Ignore);
    ASSERT_TRUE(r.pack);
    writeIndex(eng::PictureIndex::write(r.pack->pictures));
  }
  void TearDown() override { fs::remove_all(dir_); }
  void writeIndex(const std::string& bytes) {
    std::ofstream(dir_ / eng::kPictureIndexFile, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string readIndex() {
    std::ifstream in(dir_ / eng::kPictureIndexFile, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
};

TEST_F(IndexedPack, EveryPictureComesFromTheIndexAsTheDecoderMeasuresIt) {
  const eng::LoadResult r = load(dir_);
  ASSERT_TRUE(r.pack);
  EXPECT_TRUE(r.unindexed.empty());
  expectSameMeasures(*r.pack, testPack());
}

TEST_F(IndexedPack, APictureThatChangedIsMeasuredAgain) {
  // The index from SetUp still describes the former dot.svg, so the loader has to notice that the
  // file differs. The new square fills 0 to 20 on both axes of a view box from -20 to 20: {10, 10}
  // is painted, {-10, -10} is not, and the painted bounds start at 0, not -20.
  std::ofstream(dir_ / "pictures/dot.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-20 -20 40 40'><rect x='0' y='0' width='20' height='20'/></svg>";
  const eng::LoadResult r = load(dir_);
  ASSERT_TRUE(r.pack);
  EXPECT_EQ(r.unindexed, std::vector<std::string>{"pictures/dot.svg"});
  const eng::PictureAsset& dot = r.pack->pictures.at("pictures/dot.svg");
  EXPECT_EQ(dot.viewBox.x0, -20);
  EXPECT_TRUE(dot.covers({10, 10}));
  EXPECT_FALSE(dot.covers({-10, -10}));
  EXPECT_EQ(dot.paintedBounds.x0, 0);
  EXPECT_EQ(dot.paintedBounds.y1, 20);
}

// The index never vouches for a picture it did not measure: the loader stays strict.
TEST_F(IndexedPack, AChangedPictureThatIsBrokenIsStillRefused) {
  // The first text breaks off inside a tag; the second is well formed but refers to another file.
  for (const char* svg : {"<svg viewBox='0 0 1 1'><circle r=",
                          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><use href='x.svg#a'/></svg>"}) {
    std::ofstream(dir_ / "pictures/dot.svg") << svg;
    const eng::LoadResult r = load(dir_);
    EXPECT_FALSE(r.pack) << svg;
    ASSERT_FALSE(r.errors.empty());
    EXPECT_NE(r.errors[0].find("pictures/dot.svg"), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find("not a usable SVG"), std::string::npos) << r.errors[0];
  }
}

TEST_F(IndexedPack, ADamagedIndexIsSetAsideAndThePicturesMeasured) {
  const std::string good = readIndex();
  // Entries that do not fit their own view box, made from a pack with wrong measures.
  auto wrongly = [](auto spoil) {
    platform::SvgDecoder decoder;
    // Each case loads a fresh pack, so spoiled measures never pile up. Only the first picture in
    // the map is spoiled; the other entries stay true.
    eng::LoadResult r = eng::loadArtPack(TEST_PACK_DIR, decoder, eng::PackIndex::Ignore);
    spoil(r.pack->pictures.begin()->second);
    return eng::PictureIndex::write(r.pack->pictures);
  };
  // The other-format case replaces the first 25 bytes with a line of 25 bytes, so what follows is
  // unchanged. The coverage cases keep cellsX and cellsY and change only the length.
  const struct { const char* what; std::string bytes; } cases[] = {
      {"empty", ""},
      {"another format", "makeover picture index 9\n" + good.substr(25)},
      {"cut short", good.substr(0, good.size() - 3)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"a grid that is not its view box's", wrongly([](eng::PictureAsset& p) { p.cellsX += 1; })},
      {"coverage short of its grid", wrongly([](eng::PictureAsset& p) { p.coverage.resize(p.coverage.size() / 2); })},
      {"coverage past its grid", wrongly([](eng::PictureAsset& p) { p.coverage.resize(p.coverage.size() * 2, 1); })},
      {"no cells", wrongly([](eng::PictureAsset& p) { p.cellsX = 0; p.coverage.clear(); })},
  };
  for (const auto& c : cases) {
    writeIndex(c.bytes);
    const eng::LoadResult r = load(dir_);
    ASSERT_TRUE(r.pack) << c.what;
    EXPECT_NE(r.indexError, "") << c.what;
    // One bad entry costs the whole index: every picture counts as unindexed, not just the spoiled
    // one, yet the pack loads with the right measures.
    EXPECT_EQ(r.unindexed.size(), r.pack->pictures.size()) << c.what;
    expectSameMeasures(*r.pack, testPack());
  }
}

}  // namespace
