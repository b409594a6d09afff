// The headless driver against the small test pack: commands, output and exit codes.
#include <cstdint>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/headless/driver.h"
#include "test_pack.h"

namespace {

// The smallest application: the test pack's root is the screen.
class TestApp : public eng::Application {
 public:
  // The scene is built but not started: play() calls start() before it looks up any clip.
  TestApp() : scene_(testPack()) {}
  eng::Scene& scene() override { return scene_; }
  eng::Clip* currentScreen() override { return scene_.root(); }
  // Supplies four of the pairs the state command prints. The volume, idle and banner values in the
  // expected state line do not come from here.
  std::vector<std::pair<std::string, std::string>> describe() override {
    return {{"screen", "Root"}, {"music", "on"}, {"dialog", "hidden"}, {"reclama_failed", "0"}};
  }

 private:
  eng::Scene scene_;
};

// Counts clicks on the box and writes them into the text field.
struct Counter {
  eng::Clip* text;
  eng::DevLog* log;
  int n = 0;
  void on() {
    // The count goes up before it is shown, so the first click writes 1.
    text->setText(std::to_string(++n));
    log->write("box clicked");
  }
};

struct ScriptRun {
  int code;
  std::string out;
  std::uint64_t frames;  // display frames run
};

// `hook`, if any, is called after every display frame with the frames run so far.
ScriptRun play(const std::string& script, const std::function<void(std::uint64_t)>& hook = {}) {
  std::ostringstream out;
  headless::Output o(out);
  headless::HeadlessServices services(o, ::testing::TempDir());
  TestApp app;
  app.scene().start();
  // The counter borrows the text clip and the log, and the handler below keeps the address of this
  // local, so it has to live until the script has run.
  Counter counter{app.scene().root()->findPath("count"), &services.log};
  app.scene().root()->at("box").listen(eng::EventType::Click, eng::Handler::of<&Counter::on>(&counter));
  headless::Driver driver(app, services, o);
  // The driver's hook takes no arguments; the wrapper reads framesRun() at each call, so the
  // test's hook gets the count as it stands then. An empty hook is not installed, as calling an
  // empty std::function throws.
  if (hook) driver.setFrameHook([&] { hook(app.scene().framesRun()); });
  std::istringstream in(script);
  const int code = driver.run(in, "test");
  return {code, out.str(), app.scene().framesRun()};
}

TEST(Driver, PlaysAScriptAndChecksWhatItExpects) {
  // Each tap clicks the box once, so the text goes from 1 to 2. The clicks change the counter, not
  // the box, which keeps its place and frame.
  const ScriptRun r = play(R"(# a comment line
tap box
tap box   # two clicks
expect count text="2"
expect log "box clicked"
expect box visible=1 frame=1 frames=2 alpha=1 x=100 y=100
get box
state
)");
  EXPECT_EQ(r.code, headless::kOk) << r.out;
  EXPECT_NE(r.out.find("log: box clicked"), std::string::npos);
  EXPECT_NE(r.out.find("box visible=1 frame=1 frames=2 alpha=1 x=100 y=100 playing=0 following=0 hand=0 "
                       "bounds=100,100,200,200 tint=none"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("screen=Root music=on volume=1 idle=normal dialog=hidden banner=none reclama_failed=0"),
            std::string::npos)
      << r.out;
}

struct ScriptCase {
  const char* name;
  const char* script;
  int code;
  const char* inOutput;
};
// GoogleTest finds this overload by argument-dependent lookup and prints a case by its name
// instead of its raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }


class DriverCodes : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DriverCodes, ExitsAsExpected) {
  const ScriptCase& c = GetParam();
  const ScriptRun r = play(c.script);
  EXPECT_EQ(r.code, c.code) << r.out;
  EXPECT_NE(r.out.find(c.inOutput), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverCodes,
    ::testing::Values(
        ScriptCase{"WrongValueFailsWithOne", "tap box\nexpect count text=\"5\"\n", headless::kExpectFailed,
                   "error at line 2: count text=1, expected 5"},
        ScriptCase{"LogLineNotWritten", "expect log \"box clicked\"\n", headless::kExpectFailed, "error at line 1"},
        ScriptCase{"LogLineCountsOnce", "tap box\nexpect log \"box clicked\"\nexpect log \"box clicked\"\n",
                   headless::kExpectFailed, "error at line 3"},
        ScriptCase{"UnknownCommand", "frames 1\njump 3\n", headless::kScriptError, "error at line 2: unknown command"},
        ScriptCase{"PathThatDoesNotExist", "get box.lid\n", headless::kScriptError, "no element box.lid"},
        ScriptCase{"BadNumber", "frames many\n", headless::kScriptError, "not a number"},
        ScriptCase{"UnclosedQuote", "expect log \"open\n", headless::kScriptError, "quote"},
        ScriptCase{"BackKeyNotHandledClosesTheApp", "key back\nframes 1\n", headless::kOk, "exit"},
        ScriptCase{"ShowFrameThenExpect", "show pager 2\nexpect pager.kid x=340\n", headless::kOk, ""},
        // Numbers the game cannot hold: each would overflow a conversion or never end.
        ScriptCase{"FrameBeyondAnInt", "frames 1\nshow . 3333333333333333333333337\n", headless::kScriptError,
                   "error at line 2: \"3333333333333333333333337\" is out of range"},
        ScriptCase{"PointerFarOffTheStage", "move 10 10\nmove 1e300 1e300\n", headless::kScriptError,
                   "error at line 2: \"1e300\" is out of range"},
        ScriptCase{"PlaceFarOffTheStage", "place box -1e20 0\n", headless::kScriptError, "is out of range"},
        ScriptCase{"HitAtInfinity", "hit -inf 0\n", headless::kScriptError, "\"-inf\" is not a finite number"},
        ScriptCase{"EndlessWait", "wait inf\n", headless::kScriptError, "error at line 1: \"inf\" is not a finite number"},
        ScriptCase{"WaitOfNoLength", "wait nan\n", headless::kScriptError, "not a finite number"},
        ScriptCase{"WaitLongerThanAnHour", "wait 1e300\n", headless::kScriptError, "\"1e300\" is out of range"},
        ScriptCase{"FramesBeyondWhatRuns", "frames 1e10\n", headless::kScriptError, "\"1e10\" is out of range"},
        ScriptCase{"PartOfAFrame", "frames 2.5\n", headless::kScriptError, "\"2.5\" is not a whole number"},
        ScriptCase{"RepeatBeyondWhatRuns", "repeat 1e12 frames 1\n", headless::kScriptError, "is out of range"},
        ScriptCase{"HourLongWaitRuns", "wait 3600000\nexpect state screen=Root\n", headless::kOk, ""},
        // The controls in an area of the stage: the box listens for clicks, the rest does not.
        ScriptCase{"ControlInAnArea", "controls 150 150 300 300\n", headless::kOk, "controls 150 150 300 300: box\n"},
        ScriptCase{"ControlMovedIntoAnArea", "place box 500 400\ncontrols 0 430 800 480\n", headless::kOk,
                   "controls 0 430 800 480: box\n"},
        ScriptCase{"NoControlInAnArea", "controls 0 430 800 480\n", headless::kOk, "controls 0 430 800 480: none\n"},
        ScriptCase{"ControlsOfNoArea", "controls 0 430 800\n", headless::kScriptError, "error at line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A repeat inside a repeat multiplies; the whole line is bounded before any of it runs, so a line
// beyond the bound runs nothing and names itself.
TEST(Driver, RepeatsInsideRepeatsAreBoundedAsAWhole) {
  struct Case {
    const char* script;
    int code;
    std::uint64_t frames;  // display frames run in all
  };
  // The outer repeat takes the rest of its line, the inner one a single command: 3 * (4 + 1) gives
  // 15 frames. Commands and frames count together towards the bound of 1000000, so 10 times frames
  // 100000 is refused although its frames alone only reach it. 100000 times 100000 is already
  // beyond 32 bits, so the count must not wrap round to a small number.
  const Case cases[] = {
      {"repeat 3 repeat 4 frames 1 ; frames 1\n", headless::kOk, 3 * (4 + 1)},  // the inner repeat takes one command
      {"repeat 1000 repeat 100 frames 1\n", headless::kOk, 100000},
      {"frames 1\nrepeat 100000 repeat 100000 frames 1\n", headless::kScriptError, 1},
      {"frames 1\nrepeat 100000 repeat 100000 repeat 100000 tap box\n", headless::kScriptError, 1},
      {"frames 1\nrepeat 2 frames 1 ; repeat 100000 repeat 11 tap box\n", headless::kScriptError, 1},
      {"frames 1\nrepeat 10 frames 100000\n", headless::kScriptError, 1},
      {"frames 1\nrepeat 100 wait 3600000\n", headless::kScriptError, 1},
  };
  for (const Case& c : cases) {
    const ScriptRun r = play(c.script);
    EXPECT_EQ(r.code, c.code) << c.script << r.out;
    EXPECT_EQ(r.frames, c.frames) << c.script;
    if (c.code == headless::kScriptError) {
      EXPECT_NE(r.out.find("error at line 2: repeat would run more than 1000000 commands and frames"), std::string::npos)
          << c.script << r.out;
    }
  }
}

TEST(Driver, MovesWithoutFramesFallInOneDisplayFrame) {
  // The step clip serves as the clock: three moves leave it on frame 1, frames 1 takes it to 2,
  // and the wait of 100 ms takes it three further, to 5.
  const ScriptRun r = play(R"(move 10 10
move 20 20
move 30 30
expect step frame=1
frames 1
expect step frame=2
wait 100
expect step frame=5
)");
  EXPECT_EQ(r.code, headless::kOk) << r.out;
}

TEST(ScriptLines, SplitIntoWords) {
  bool ok = true;
  // Quotes hold a word together and are dropped, even in the middle of a word, so text="0" becomes
  // text=0. Inside them spaces and # are ordinary characters; outside, # starts a comment.
  EXPECT_EQ(headless::splitScriptLine("expect log \"a b # c\"  # note", ok),
            (std::vector<std::string>{"expect", "log", "a b # c"}));
  EXPECT_TRUE(ok);
  EXPECT_EQ(headless::splitScriptLine("expect nr_rec text=\"0\"", ok),
            (std::vector<std::string>{"expect", "nr_rec", "text=0"}));
  EXPECT_TRUE(headless::splitScriptLine("   # only a comment", ok).empty());
}

TEST(Driver, AFrameHookSeesEveryDisplayFrameOnceAndChangesNothing) {
  const std::string script = "frames 3\nwait 100\nmove 10 10\nwait 10\nframes 1\nwait 1000\n";
  // Played without a hook first, as the reference for the frame count and the output of the hooked
  // run.
  const ScriptRun plain = play(script);
  std::vector<std::uint64_t> seen;
  const ScriptRun hooked = play(script, [&](std::uint64_t frames) { seen.push_back(frames); });
  ASSERT_EQ(hooked.code, headless::kOk) << hooked.out;
  EXPECT_EQ(hooked.frames, plain.frames) << "the same frames run";
  EXPECT_EQ(hooked.out, plain.out);
  ASSERT_EQ(seen.size(), plain.frames);
  // The counts must run 1, 2, 3 and so on: a frame missed, a call made twice or a call made before
  // its frame would break the row.
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i + 1) << "one call after each frame";
}

}  // namespace

namespace {

// The driver gives a browser and the picture loader the addresses the desktop would, and no other.
TEST(DriverLinks, FollowTheDesktopsRule) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/a", true}, {"http://example.com", true},  {"https://x y", false},
      {"https://x\ty", false},         {"https://x\x7f", false},      {"ftp://example.com", false},
      {"javascript:alert(1)", false},  {" https://example.com", false}, {"HTTPS://example.com", false},
  };
  for (const auto& [url, ok] : cases) {
    std::ostringstream out;
    headless::Output o(out);
    headless::Browser browser(o);
    EXPECT_EQ(browser.open(url), ok) << url;
    // Compared before the picture loader below is given the same Output, so the text holds the
    // browser's line alone.
    EXPECT_EQ(out.str(), std::string(ok ? "open: " : "open refused: ") + url + "\n");
    headless::RemotePictures pictures(o);
    bool answered = false, gotPicture = false;
    // For a refused address the callback has to come, with a null picture, before load() returns,
    // because answered is read right after it. The desktop loader's test asks the opposite:
    // nothing may be answered inside load(). For an accepted address this test asks nothing of the
    // callback.
    pictures.load(url, [&](std::unique_ptr<eng::Image> img) {
      answered = true;
      gotPicture = img != nullptr;
    });
    EXPECT_TRUE(ok || (answered && !gotPicture)) << url << ": a refused address gives no picture";
  }
}

}  // namespace
