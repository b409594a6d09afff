// Loading art packs strictly, and checking a pack against what a game needs.
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/art_needs.h"
#include "test_pack.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A copy of the test pack in a fresh folder, to be broken by a test.
class BrokenPack : public ::testing::Test {
 protected:
  // The manifest is parsed into manifest_ so that a test can break single values in memory;
  // nothing reaches the copied folder until load() writes it back.
  void SetUp() override {
    dir_ = copyOfTestPack("makeover-pack-");
    std::ifstream in(dir_ / "manifest.json");
    manifest_ = json::parse(in);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Puts manifest_ back over the copy's manifest.json before loading, so edits to the JSON and to
  // the picture files both count. The unnamed stream is destroyed at the end of its statement,
  // which closes the file before the loader reads it.
  std::vector<std::string> load() {
    std::ofstream(dir_ / "manifest.json") << manifest_.dump(1);
    platform::SvgDecoder decoder;
    eng::LoadResult r = eng::loadArtPack(dir_.string(), decoder);
    EXPECT_EQ(r.pack.has_value(), r.errors.empty()) << "a pack loads whole or not at all";
    return r.errors;
  }
  // The first error, which must mention every one of `parts`.
  void expectError(const std::vector<std::string>& parts) {
    // Only the first error is examined, so nothing else may be reported ahead of the expected one.
    // With an empty list the assertion below leaves just this helper, before errors[0] is read;
    // the calling test goes on.
    const std::vector<std::string> errors = load();
    ASSERT_FALSE(errors.empty());
    for (const std::string& p : parts) EXPECT_NE(errors[0].find(p), std::string::npos) << errors[0];
  }
  // Reaches the first span of a layer, counted from 0. The non-const [] of the JSON library adds a
  // key that is not there, so a misspelt symbol would grow the manifest rather than fail here.
  json& span(const char* symbol, int layer) { return manifest_["symbols"][symbol]["layers"][layer]["spans"][0]; }

  fs::path dir_;
  json manifest_;
};

TEST_F(BrokenPack, TheTestPackItselfLoads) { EXPECT_TRUE(load().empty()); }

TEST_F(BrokenPack, MissingPictureNamesFileSymbolAndElement) {
  fs::remove(dir_ / "pictures/disc.svg");
  expectError({"pictures/disc.svg", "symbol Disc", "manifest.json"});
}

TEST_F(BrokenPack, ValueOfTheWrongType) {
  manifest_["symbols"]["Step"]["frames"] = "six";
  expectError({"symbol Step", "\"frames\" must be an integer"});
}

TEST_F(BrokenPack, UnknownSymbol) {
  span("Root", 2)["symbol"] = "Dsic";
  expectError({"symbol Root", "(disc)", "unknown symbol \"Dsic\""});
}

TEST_F(BrokenPack, SvgThatDoesNotParse) {
  std::ofstream(dir_ / "pictures/dot.svg") << "<svg viewBox='0 0 1 1'><circle r=";
  expectError({"pictures/dot.svg", "not a usable SVG"});
}

TEST_F(BrokenPack, SvgWithoutViewBox) {
  std::ofstream(dir_ / "pictures/dot.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><circle r='3'/></svg>";
  expectError({"pictures/dot.svg", "viewBox"});
}

TEST_F(BrokenPack, SvgThatReachesOutside) {
  // The reference sits on a plain element, on one with a prefixed name, and behind spaces around
  // the equals sign. Each is refused with the same message as markup that does not parse.
  for (const char* body : {"<use href='other.svg#x'/>", "<svg:image xlink:href='x.png'/>",
                           "<a xlink:href = \"https://x.example/\"><circle r='3'/></a>"}) {
    std::ofstream(dir_ / "pictures/dot.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "viewBox='0 0 9 9'>"
        << body << "</svg>";
    expectError({"pictures/dot.svg", "not a usable SVG"});
  }
}

TEST_F(BrokenPack, FrameRangeOutOfBounds) {
  // The braces make the JSON array [2, 9]: its start is within the symbol's 3 frames, its end is
  // not. The message counts layers from 1, so layers[1] appears as layer 2.
  manifest_["symbols"]["Pager"]["layers"][1]["spans"][0]["frames"] = {2, 9};
  expectError({"symbol Pager", "layer 2 (kid)", "(kid)", "[2, 9]", "3 frames"});
}

TEST_F(BrokenPack, PathLeavingThePack) {
  span("Disc", 0)["picture"] = "../../etc/passwd";
  expectError({"symbol Disc", "inside the pack"});
}

TEST_F(BrokenPack, ManifestThatIsNotJson) {
  std::ofstream(dir_ / "manifest.json") << "{ \"format\": 1, ";
  // load() would write the intact manifest_ over the broken text, so this test calls the loader
  // itself.
  platform::SvgDecoder decoder;
  const eng::LoadResult r = eng::loadArtPack(dir_.string(), decoder);
  ASSERT_FALSE(r.pack);
  EXPECT_NE(r.errors.at(0).find("not valid JSON"), std::string::npos);
}

TEST_F(BrokenPack, FaultyVariants) {
  struct Case {
    const char* what;
    std::function<void(json&, const fs::path&)> breakIt;
    std::vector<std::string> error;
  };
  const std::vector<Case> cases = {
      {"a substitute of another size",
       [](json& m, const fs::path&) { m["variants"]["blue"]["pictures/disc.svg"] = "pictures/dot.svg"; },
       {"variant blue", "pictures/disc.svg", "same view box"}},
      {"a substitute that is missing",
       [](json&, const fs::path& d) { fs::remove(d / "pictures/disc_blue.svg"); },
       {"variant blue", "pictures/disc_blue.svg", "cannot be read"}},
      {"a substitute that is not a path",
       [](json& m, const fs::path&) { m["variants"]["blue"]["pictures/disc.svg"] = 3; },
       {"variant blue", "must be a file path"}},
      {"a span naming no variant",
       [](json& m, const fs::path&) { m["symbols"]["Looks"]["layers"][2]["spans"][0]["variant"] = "red"; },
       {"symbol Looks", "(c)", "unknown variant \"red\""}},
      {"a variant that is not a table", [](json& m, const fs::path&) { m["variants"]["blue"] = "disc"; },
       {"variant blue", "must be an object"}},
  };
  const json good = manifest_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manifest_ = good;
    // Copying the pack again brings back files an earlier case removed, such as disc_blue.svg, as
    // the line above undoes the JSON edits. Without both, a case could meet an earlier one's error
    // first.
    fs::copy(TEST_PACK_DIR, dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.breakIt(manifest_, dir_);
    expectError(c.error);
  }
}

TEST_F(BrokenPack, EveryFaultIsListed) {
  manifest_["fps"] = 0;
  span("Root", 2)["symbol"] = "Nope";
  fs::remove(dir_ / "pictures/square.svg");
  EXPECT_GE(load().size(), 3u);
}

TEST(ArtNeeds, ListsEveryShortfallOfAnIncompletePack) {
  eng::ArtNeeds needs;
  needs.symbol("Root").symbol("Missing").symbol("Step", 10);
  needs.element("Root", "box", 1, 1, 2);       // fine
  needs.element("Root", "nothere", 1, 1);      // missing
  needs.element("Pager", "kid", 1, 3);         // missing on frame 1
  needs.element("Root", "tool.tip", 1, 1);     // fine, nested
  needs.element("Root", "tool.nozzle", 1, 1);  // missing child
  needs.text("Root", "count", 1, 1);           // fine
  needs.text("Root", "box", 1, 1);             // not a text field
  needs.sound("BgMusic");                      // the test pack has no sounds
  // The lines are compared whole and in the order the needs were stated. Pager.kid is asked for on
  // frames 1 to 3 but reported for frame 1 alone.
  const std::vector<std::string> lines = eng::checkArt(testPack(), needs);
  const std::vector<std::string> expected = {
      "symbol Missing is missing",
      "symbol Step has 6 frames, needs at least 10",
      "Root.nothere is missing on frame 1",
      "Pager.kid is missing on frame 1",
      "Root.tool.nozzle is missing (no child nozzle on frame 1 of symbol Tool)",
      "Root.box must be a text field",
      "sound BgMusic is missing",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
