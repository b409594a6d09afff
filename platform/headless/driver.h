// The headless driver: plays the game from a script of commands, one per line, on a virtual
// clock, printing what the game does and checking what the script expects.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/application.h"
#include "headless_services.h"
#include "platform/common/house_ads.h"
#include "platform/common/pointer_arbiter.h"

namespace headless {

// The services of one headless run.
struct HeadlessServices {
  explicit HeadlessServices(Output& out, const std::string& dataDir)
      : log(out), sound(out), browser(out), system(out), ads(out), pictures(out), stores(dataDir) {}
  Log log;
  Sound sound;
  Browser browser;
  System system;
  ScriptedAds ads;
  RemotePictures pictures;
  platform::FileStoreService stores;
  // The advert client the game gets: the scripted one, unless a run chooses another
  // (--ads house|none|fail), which then answers by itself.
  eng::AdClient* chosenAds = &ads;
  platform::HouseAds houseAds;
  platform::NoAds noAds;
  platform::FailingAds failingAds;
  bool chooseAds(const std::string& mode);
  eng::Services view() { return {log, sound, browser, stores, system, *chosenAds, pictures}; }
};

// Exit codes of a run.
enum : int { kOk = 0, kExpectFailed = 1, kScriptError = 2 };

class Driver {
 public:
  Driver(eng::Application& app, HeadlessServices& services, Output& out);

  // A command of another module (screenshot, paint). It returns false with a message when its
  // arguments are wrong.
  using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
  void addCommand(const std::string& name, Command c);
  // Called after every display frame the script runs (`frames`, `wait`), as a window would
  // draw it; measurements draw the stage here.
  void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

  // Runs every line of `in`; `source` names it in messages.
  int run(std::istream& in, const std::string& source);

  // What `get` prints of a clip, as name=value pairs in order.
  static std::vector<std::pair<std::string, std::string>> describeClip(const eng::Clip& c);
  eng::Clip* resolve(const std::string& path);

 private:
  int runLine(const std::vector<std::string>& words, std::string& error);
  // The driver's own commands: each takes the words of its line, the command first.
  using Builtin = int (Driver::*)(const std::vector<std::string>& words, std::string& error);
  static const std::map<std::string, Builtin>& builtins();
  bool arity(const std::vector<std::string>& words, std::size_t n, std::string& error) const;
  int clockCommand(const std::vector<std::string>& words, std::string& error);
  int pointerCommand(const std::vector<std::string>& words, std::string& error);
  int cancelCommand(const std::vector<std::string>& words, std::string& error);
  int pictureCommand(const std::vector<std::string>& words, std::string& error);
  int tapCommand(const std::vector<std::string>& words, std::string& error);
  int dragCommand(const std::vector<std::string>& words, std::string& error);
  int keyCommand(const std::vector<std::string>& words, std::string& error);
  int appCommand(const std::vector<std::string>& words, std::string& error);
  int adCommand(const std::vector<std::string>& words, std::string& error);
  int getCommand(const std::vector<std::string>& words, std::string& error);
  int showCommand(const std::vector<std::string>& words, std::string& error);
  int placeCommand(const std::vector<std::string>& words, std::string& error);
  int paintCommand(const std::vector<std::string>& words, std::string& error);
  int hitCommand(const std::vector<std::string>& words, std::string& error);
  int controlsCommand(const std::vector<std::string>& words, std::string& error);
  int stateCommand(const std::vector<std::string>& words, std::string& error);
  int repeatCommand(const std::vector<std::string>& words, std::string& error);
  int runRepeated(const std::vector<std::vector<std::string>>& cmds, long long times, std::string& error);
  // How long a line runs: its commands, with every repeat expanded, and the display frames of its
  // `frames` and `wait`, counting no further than one past kMaxLineSteps.
  long long lineSteps(const std::vector<std::string>& words) const;
  std::vector<std::pair<std::string, std::string>> stateFields();
  int expect(const std::vector<std::string>& words, std::string& error);
  bool point(const std::string& path, eng::Point& p, std::string& error);
  int touch(const std::vector<std::string>& words, std::string& error);

  eng::Application& app_;
  HeadlessServices& services_;
  Output& out_;
  std::map<std::string, Command> extra_;
  std::function<void()> frameHook_;
  int repeatDepth_ = 0;  // how many repeats the running command lies within
  platform::PointerArbiter fingers_;  // the `touch` command's fingers, as a touch screen gives them
};

// Splits a script line into words; "quoted text" is one word, without its quotes, and `#`
// starts a comment outside quotes.
std::vector<std::string> splitScriptLine(const std::string& line, bool& ok);

}  // namespace headless
