/*
 * Reads a script line by line, splits each line into words and hands them to a built-in or added
 * command, which acts on the scene or the services and returns an exit code. The first code other
 * than kOk stops the run and becomes its result, while a request to exit ends it early with kOk.
 * Elements are named by paths that resolve() turns into clips, and the printing and checking
 * commands read the same name=value lists, so what get or state shows can be copied into an
 * expect. Commands share the scene, the services, the touch fingers and the repeat depth from line
 * to line.
 */
#include "driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <istream>
#include <sstream>

#include <limits>

#include "engine/format.h"
#include "script_numbers.h"

namespace headless {

using eng::formatNumber;

// Walks the characters with two flags: quoted, which lets spaces and # through, and inWord, which
// says that a word exists even when it has no characters. So text="a b" becomes the one word
// text=a b, and "" becomes an empty word. There is no escape, so a word cannot contain a quote
// character.
std::vector<std::string> splitScriptLine(const std::string& line, bool& ok) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false, quoted = false;
  ok = true;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') quoted = false;
      else cur += c;
      continue;
    }
    // A # ends the line even in the middle of a word: for tap a#b the words are tap and a, the
    // last one pushed after the loop.
    if (c == '#') break;
    if (c == '"') {
      quoted = true;
      inWord = true;
      continue;
    }
    // isspace is undefined for negative values, which a plain char can have for bytes beyond
    // ASCII, hence the cast.
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (inWord) words.push_back(cur);
      cur.clear();
      inWord = false;
      continue;
    }
    cur += c;
    inWord = true;
  }
  // The words gathered so far are still returned; the caller has to look at ok before using them.
  if (quoted) ok = false;
  if (inWord) words.push_back(cur);
  return words;
}

// An empty mode means the scripted client. An unknown mode returns false and leaves the earlier
// choice in place. Choose before calling view(), which takes the client that chosenAds points to
// at that moment.
bool HeadlessServices::chooseAds(const std::string& mode) {
  if (mode.empty() || mode == "script") chosenAds = &ads;
  else if (mode == "house") chosenAds = &houseAds;
  else if (mode == "none") chosenAds = &noAds;
  else if (mode == "fail") chosenAds = &failingAds;
  else return false;
  return true;
}

// All three are kept as references, so they must outlive the driver.
Driver::Driver(eng::Application& app, HeadlessServices& services, Output& out)
    : app_(app), services_(services), out_(out) {}

// Adding a name again replaces the earlier command. runLine looks among the built-in commands
// first, so an added command with a built-in's name is not reached.
void Driver::addCommand(const std::string& name, Command c) { extra_[name] = std::move(c); }

// Main is the root and Main.hall.door looks up hall.door from the root; a path without that prefix
// starts at the current screen. The result is null when there is no current screen or nothing has
// that path, and callers turn that into a script error.
eng::Clip* Driver::resolve(const std::string& path) {
  if (path == "Main") return app_.scene().root();
  if (path.rfind("Main.", 0) == 0) return app_.scene().root()->findPath(path.substr(5));
  eng::Clip* screen = app_.currentScreen();
  if (path == ".") return screen;  // the screen itself
  return screen ? screen->findPath(path) : nullptr;
}

// The order is what get prints. The text, look and behaviour fields are present only for clips
// that have them, so expecting one of them on another clip is a script error and not a failed
// check.
std::vector<std::pair<std::string, std::string>> Driver::describeClip(const eng::Clip& c) {
  const eng::Rect b = c.bounds();
  std::vector<std::pair<std::string, std::string>> f = {
      {"visible", c.visible() ? "1" : "0"},
      {"frame", std::to_string(c.currentFrame())},
      {"frames", std::to_string(c.totalFrames())},
      {"alpha", formatNumber(c.alpha())},
      {"x", formatNumber(c.x())},
      {"y", formatNumber(c.y())},
      {"playing", c.isPlaying() ? "1" : "0"},
      {"following", c.isFollowing() ? "1" : "0"},
      {"hand", c.handCursor() ? "1" : "0"},
      {"bounds", formatNumber(b.x0) + "," + formatNumber(b.y0) + "," + formatNumber(b.x1) + "," +
                     formatNumber(b.y1)},
  };
  char tint[16] = "none";
  if (c.tint()) std::snprintf(tint, sizeof tint, "0x%06X", *c.tint());
  f.push_back({"tint", tint});
  if (c.kind() == eng::Clip::Kind::Text) f.push_back({"text", c.text()});
  if (c.variant()) f.push_back({"look", c.variant()->name});
  // The behaviour adds its fields last. expect takes the first field with a matching name, so a
  // behaviour field that reuses a name from above would be printed but not checked.
  if (const eng::Behaviour* b = c.behaviourBase()) b->describe(f);
  return f;
}

// The game's own values are put in a map first, so the order of the output is fixed here and does
// not follow app_.describe(). A name the game does not report is left out; volume, idle and banner
// come from the services and are present on every call.
std::vector<std::pair<std::string, std::string>> Driver::stateFields() {
  std::map<std::string, std::string> game;
  for (auto& [k, v] : app_.describe()) game[k] = v;
  std::vector<std::pair<std::string, std::string>> f;
  auto fromGame = [&](const char* k) {
    auto it = game.find(k);
    if (it != game.end()) f.push_back({k, it->second});
  };
  fromGame("screen");
  fromGame("stage");
  fromGame("music");
  f.push_back({"volume", formatNumber(services_.sound.volume())});
  f.push_back({"idle", services_.system.idle() == eng::IdleMode::Awake ? "awake" : "normal"});
  fromGame("dialog");
  // Asks the client the game was given, which need not be the scripted one.
  f.push_back({"banner", services_.chosenAds->bannerState()});
  fromGame("reclama_failed");
  fromGame("gate");
  fromGame("customer");
  fromGame("album");
  return f;
}

// Only the value of text gets quotes, as it may contain spaces; quotes inside it are not escaped.
static std::string joinFields(const std::vector<std::pair<std::string, std::string>>& f) {
  std::string s;
  for (const auto& [k, v] : f) {
    if (!s.empty()) s += ' ';
    const bool quote = k == "text";
    s += k + "=" + (quote ? "\"" + v + "\"" : v);
  }
  return s;
}

// The whole string has to be a number: 12px and the empty string are not. strtod also reads
// hexadecimal, so a tint such as 0x00FF00 counts as a number.
static bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

// Two numbers match when they differ by less than 0.001, so 1 matches 1.0 and 0.5 matches 0.5004,
// and the script need not repeat the printed digits. If either side is not a number, the texts
// must be identical.
static bool sameValue(const std::string& actual, const std::string& wanted) {
  double a, w;
  if (parseNumber(actual, a) && parseNumber(wanted, w)) return std::fabs(a - w) < 1e-3;
  return actual == wanted;
}

// Gives the middle of the clip's bounds: a box from 10,20 to 30,60 is pressed at 20,40. It does
// not check that the clip is visible or uncovered, so the press may reach another clip; the hit
// command shows which. An empty box is refused, as it has no middle to press.
bool Driver::point(const std::string& path, eng::Point& p, std::string& error) {
  eng::Clip* c = resolve(path);
  if (!c) {
    error = "no element " + path;
    return false;
  }
  const eng::Rect b = c->bounds();
  if (b.empty()) {
    error = path + " has nothing to press";
    return false;
  }
  p = {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
  return true;
}

static bool coordinate(const std::string& s, double& v, std::string& error) {
  return scriptNumberIn(s, -kMaxCoordinate, kMaxCoordinate, v, error);
}

// A value that differs gives kExpectFailed; a check that cannot be made, such as an unknown
// element, an unknown name or a word without =, gives kScriptError. Pairs are checked from left to
// right and the first problem ends the command. With an element and no pairs, it checks just that
// the element exists.
int Driver::expect(const std::vector<std::string>& w, std::string& error) {
  if (w.size() < 2) {
    error = "expect needs what to check";
    return kScriptError;
  }
  if (w[1] == "log" || w[1] == "nolog" || w[1] == "output" || w[1] == "nooutput") {
    if (w.size() != 3) {
      error = "expect " + w[1] + " needs one \"quoted line\"";
      return kScriptError;
    }
    if (w[1] == "output" || w[1] == "nooutput") {
      // The check passes when what was found equals what was wanted. For nooutput the wanted value
      // is false, so finding the line fails, with the message that names the line as printed.
      const bool printed = out_.printedSinceLastCheck(w[2], w[1] == "output");
      if (printed == (w[1] == "output")) return kOk;
      error = (printed ? "the output line \"" : "no output line \"") + w[2] + "\" since the previous expect output";
      return kExpectFailed;
    }
    const bool written = services_.log.writtenSinceLastCheck(w[2], w[1] == "log");
    if (written == (w[1] == "log")) return kOk;
    error = written ? "the developer log has the line \"" + w[2] + "\" since the previous expect log"
                    : "the developer log has no line \"" + w[2] + "\" since the previous expect log";
    return kExpectFailed;
  }
  std::vector<std::pair<std::string, std::string>> fields;
  if (w[1] == "state") {
    fields = stateFields();
  } else {
    eng::Clip* c = resolve(w[1]);
    if (!c) {
      error = "no element " + w[1];
      return kScriptError;
    }
    fields = describeClip(*c);
  }
  for (std::size_t i = 2; i < w.size(); ++i) {
    const std::size_t eq = w[i].find('=');
    if (eq == std::string::npos) {
      error = "\"" + w[i] + "\" is not name=value";
      return kScriptError;
    }
    // Splits at the first =, so the wanted value may itself contain one: text=a=b expects a=b.
    const std::string key = w[i].substr(0, eq), wanted = w[i].substr(eq + 1);
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == key; });
    if (it == fields.end()) {
      error = w[1] + " has no value " + key;
      return kScriptError;
    }
    if (!sameValue(it->second, wanted)) {
      error = w[1] + " " + key + "=" + it->second + ", expected " + wanted;
      return kExpectFailed;
    }
  }
  return kOk;
}

// touch ID down|move|up X Y, touch ID cancel: one of several fingers, given to the game as the
// window and the page give theirs.
int Driver::touch(const std::vector<std::string>& w, std::string& error) {
  // The two valid shapes are three words ending in cancel and five words with a position, so w[3]
  // and w[4] are read only when they exist.
  const bool cancel = w.size() == 3 && w[2] == "cancel";
  double id = 0, x = 0, y = 0;
  if (!cancel && w.size() != 5) {
    error = "touch takes ID down|move|up X Y, or ID cancel";
    return kScriptError;
  }
  if (!scriptNumber(w[1], id, error)) return kScriptError;
  // The range is tested before the cast, which keeps the conversion to long within bounds;
  // comparing back then refuses a fraction such as 1.5.
  if (id < 0 || id > 1e6 || id != static_cast<double>(static_cast<long>(id))) {
    error = "touch: the finger is a whole number from 0 to 1000000, not " + w[1];
    return kScriptError;
  }
  const auto finger = platform::PointerArbiter::finger(0, static_cast<long>(id));
  platform::PointerInputs actions;
  if (cancel) {
    actions = fingers_.cancel(finger);
  } else {
    if (!coordinate(w[3], x, error) || !coordinate(w[4], y, error)) return kScriptError;
    if (w[2] == "down") actions = fingers_.down(finger, {x, y});
    else if (w[2] == "move") actions = fingers_.move(finger, {x, y});
    else if (w[2] == "up") actions = fingers_.up(finger, {x, y});
    else {
      error = "touch: a finger goes down, moves, goes up or is cancelled, not " + w[2];
      return kScriptError;
    }
  }
  // The scene receives what the arbiter makes of the fingers, in its order, whereas down, move and
  // up call the scene directly. fingers_ lasts between lines, so a finger put down on one line can
  // be moved or lifted on a later one.
  for (const platform::InputAction& a : actions) platform::deliver(app_.scene(), a);
  return kOk;
}

// n leaves out the command word: place takes 3 arguments, so its line has 4 words. Handlers call
// this first, because it is what makes their later w[1], w[2] and so on valid.
bool Driver::arity(const std::vector<std::string>& w, std::size_t n, std::string& error) const {
  if (w.size() == n + 1) return true;
  error = w[0] + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
  return false;
}

// Serves both frames N and wait MS. Negative values are caught first to give them their own
// message, then each command applies its own limit. Without a frame hook the scene gets the whole
// amount in one call; with one, time is cut up so that the hook can run after each display frame.
int Driver::clockCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  double a = 0;
  if (!arity(w, 1, error) || !scriptNumber(w[1], a, error)) return kScriptError;
  if (a < 0) {
    error = w[0] + " cannot go back in time";
    return kScriptError;
  }
  long long n = 0;
  if (w[0] == "frames") {
    if (!scriptWholeNumber(w[1], 0, kMaxFrames, n, error)) return kScriptError;
  } else if (!scriptNumberIn(w[1], 0, kMaxWaitMs, a, error)) {
    return kScriptError;
  }
  if (!frameHook_) {
    if (w[0] == "frames") scene.runFrames(static_cast<int>(n));
    else scene.advance(a);
    return kOk;
  }
  if (w[0] == "frames") {
    for (long long i = 0; i < n; ++i) {
      scene.runFrames(1);
      frameHook_();
    }
    return kOk;
  }
  // Steps no longer than a frame: at most one frame falls within each.
  for (double left = a; left > 0;) {
    const double step = std::min(left, scene.frameInterval());
    const std::uint64_t before = scene.framesRun();
    scene.advance(step);
    left -= step;
    if (scene.framesRun() != before) frameHook_();
  }
  return kOk;
}

int Driver::pointerCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  double a = 0, b = 0;
  if (!arity(w, 2, error) || !coordinate(w[1], a, error) || !coordinate(w[2], b, error)) return kScriptError;
  if (w[0] == "down") scene.pointerDown({a, b});
  else if (w[0] == "move") scene.pointerMove({a, b});
  else scene.pointerUp({a, b});
  return kOk;
}

int Driver::cancelCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  if (!arity(w, 0, error)) return kScriptError;
  scene.pointerCancel();
  return kOk;
}

// picture W H: the size of the remote pictures the driver answers with from now on.
int Driver::pictureCommand(const std::vector<std::string>& w, std::string& error) {
  double a = 0, b = 0;
  if (!arity(w, 2, error) || !scriptNumber(w[1], a, error) || !scriptNumber(w[2], b, error)) return kScriptError;
  // The range is tested before the casts to int, so these cannot overflow. The range is written as
  // a negated condition so that a value that compares false with everything is refused too.
  if (!(a >= 1 && b >= 1 && a <= 4096 && b <= 4096) || a != static_cast<int>(a) || b != static_cast<int>(b)) {
    error = "picture takes a width and a height in whole pixels from 1 to 4096";
    return kScriptError;
  }
  services_.pictures.setSize(static_cast<int>(a), static_cast<int>(b));
  return kOk;
}

// tap and hover share this: both move the pointer to the middle of the element, and hover stops
// there. The move comes before the press so that the scene knows the pointer's position by then.
int Driver::tapCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  eng::Point p;
  if (!arity(w, 1, error) || !point(w[1], p, error)) return kScriptError;
  scene.pointerMove(p);
  if (w[0] == "tap") {
    scene.pointerDown(p);
    scene.pointerUp(p);
  }
  return kOk;
}

// Both ends are worked out before the press, so the target stays where it was even if the drag
// moves or changes clips. The way is cut into 8 equal moves: from x 0 to x 80 the pointer passes
// 10, 20 and so on up to 80, and is released there.
int Driver::dragCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  eng::Point p, q;
  if (!arity(w, 2, error) || !point(w[1], p, error) || !point(w[2], q, error)) return kScriptError;
  scene.pointerMove(p);
  scene.pointerDown(p);
  for (int i = 1; i <= 8; ++i)
    scene.pointerMove({p.x + (q.x - p.x) * i / 8, p.y + (q.y - p.y) * i / 8});
  scene.pointerUp(q);
  return kOk;
}

int Driver::keyCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  if (!arity(w, 1, error)) return kScriptError;
  eng::Key k;
  if (w[1] == "back") k = eng::Key::Back;
  else if (w[1] == "menu") k = eng::Key::Menu;
  else if (w[1] == "search") k = eng::Key::Search;
  else {
    error = "key is back, menu or search";
    return kScriptError;
  }
  // keyDown tells whether the game handled the key itself. If it did not, back requests an exit,
  // and the run ends after this command.
  const bool prevented = scene.keyDown(k);
  // The system's own action for the back key closes the application.
  if (!prevented && k == eng::Key::Back) services_.system.exit();
  return kOk;
}

int Driver::appCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  if (!arity(w, 1, error)) return kScriptError;
  if (w[1] == "deactivate") scene.deactivate();
  else if (w[1] == "activate") scene.activate();
  else {
    error = "app is deactivate or activate";
    return kScriptError;
  }
  return kOk;
}

int Driver::adCommand(const std::vector<std::string>& w, std::string& error) {
  eng::Scene& scene = app_.scene();
  if (!arity(w, 2, error)) return kScriptError;
  if (w[1] == "supported" || w[1] == "ready") {
    if (w[2] != "on" && w[2] != "off") {
      error = "ad " + w[1] + " is on or off";
      return kScriptError;
    }
    // These settings and the events below act on the scripted client, whichever client chosenAds
    // points to.
    if (w[1] == "supported") services_.ads.setSupported(w[2] == "on");
    else services_.ads.setReady(w[2] == "on");
    return kOk;
  }
  if (w[1] == "event") {
    static const std::map<std::string, eng::EventType> events = {
        {"presented", eng::EventType::AdPresented}, {"dismissed", eng::EventType::AdDismissed},
        {"failed", eng::EventType::AdFailed},       {"rewarded", eng::EventType::AdRewarded},
        {"closed", eng::EventType::AdClosed}};
    auto it = events.find(w[2]);
    if (it == events.end()) {
      error = "ad event is presented, dismissed, failed, rewarded or closed";
      return kScriptError;
    }
    scene.turn([&] { services_.ads.inject(it->second); });
    return kOk;
  }
  error = "ad takes supported, ready or event";
  return kScriptError;
}

int Driver::getCommand(const std::vector<std::string>& w, std::string& error) {
  if (!arity(w, 1, error)) return kScriptError;
  eng::Clip* c = resolve(w[1]);
  if (!c) {
    error = "no element " + w[1];
    return kScriptError;
  }
  out_.line(w[1] + " " + joinFields(describeClip(*c)));
  return kOk;
}

int Driver::showCommand(const std::vector<std::string>& w, std::string& error) {
  // Shows a frame of any clip, as the game's code would: tests reach a stage or an art
  // frame directly with it.
  eng::Scene& scene = app_.scene();
  long long frame = 0;
  // The frame is read with the limits of int, so the cast below cannot change its value; the frame
  // is not compared with the clip's own count here.
  if (!arity(w, 2, error) ||
      !scriptWholeNumber(w[2], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), frame, error))
    return kScriptError;
  eng::Clip* c = resolve(w[1]);
  if (!c) {
    error = "no element " + w[1];
    return kScriptError;
  }
  scene.turn([&] { c->showFrame(static_cast<int>(frame)); });
  return kOk;
}

int Driver::placeCommand(const std::vector<std::string>& w, std::string& error) {
  // Moves a clip as the game's code would, for tests that need a tool away from the pointer.
  double a = 0, b = 0;
  if (!arity(w, 3, error) || !coordinate(w[2], a, error) || !coordinate(w[3], b, error)) return kScriptError;
  eng::Clip* c = resolve(w[1]);
  if (!c) {
    error = "no element " + w[1];
    return kScriptError;
  }
  c->setPosition({a, b});
  return kOk;
}

int Driver::paintCommand(const std::vector<std::string>& w, std::string& error) {
  // What a paint panel holds: its strokes, its style, whether a stroke is in progress.
  if (!arity(w, 1, error)) return kScriptError;
  eng::Clip* c = resolve(w[1]);
  if (!c || !c->behaviourBase()) {
    error = c ? w[1] + " is not a paint panel" : "no element " + w[1];
    return kScriptError;
  }
  // Prints the behaviour's own fields alone, where get puts them after those of the clip.
  std::vector<std::pair<std::string, std::string>> f;
  c->behaviourBase()->describe(f);
  out_.line(w[1] + " " + joinFields(f));
  return kOk;
}

int Driver::hitCommand(const std::vector<std::string>& w, std::string& error) {
  // Which clip a press at X Y would reach: for finding what covers a control.
  eng::Scene& scene = app_.scene();
  double a = 0, b = 0;
  if (!arity(w, 2, error) || !coordinate(w[1], a, error) || !coordinate(w[2], b, error)) return kScriptError;
  eng::Clip* c = scene.targetAt({a, b});
  // The root has an empty path, so it is printed as Main, the name resolve() accepts for it.
  out_.line("hit " + w[1] + " " + w[2] + ": " + (c ? (c->path().empty() ? std::string("Main") : c->path()) : "nothing"));
  return kOk;
}

// The controls a press can reach (shown, taking the pointer, with their ancestors) whose box
// meets `area`: clips that listen for a press, a release or a click themselves, except the
// veils and screens that cover the whole stage to take the presses that miss the controls.
static void controlsMeeting(eng::Clip& c, const eng::Rect& area, const eng::Rect& stage,
                            std::vector<std::string>& found) {
  // Returning here skips the whole subtree, since a child of a hidden clip or of one that ignores
  // the pointer cannot be pressed.
  if (!c.visible() || !c.takesPointer()) return;
  const eng::Dispatcher& events = c.events();
  const bool listens = events.hasAny(eng::EventType::Down) || events.hasAny(eng::EventType::Up) ||
                       events.hasAny(eng::EventType::Click);
  const eng::Rect box = c.bounds();
  // On a stage of 800 by 600, a box from -10,0 to 800,600 covers all of it and is left out. Its
  // children are still searched below, so the buttons on a full-stage screen are found.
  const bool wholeStage = box.x0 <= stage.x0 && box.y0 <= stage.y0 && box.x1 >= stage.x1 && box.y1 >= stage.y1;
  if (listens && !wholeStage && box.intersects(area)) found.push_back(c.path().empty() ? "Main" : c.path());
  for (std::size_t i = 0; i < c.numChildren(); ++i) controlsMeeting(*c.childAt(i), area, stage, found);
}

// The four numbers are two corners, left, top, right and bottom, not a position and a size. Paths
// are listed parent first, in child order, and none stands for an empty list.
int Driver::controlsCommand(const std::vector<std::string>& w, std::string& error) {
  // Which controls lie in an area of the stage: for keeping them clear of the advert banner.
  double r[4] = {};
  if (!arity(w, 4, error)) return kScriptError;
  for (int i = 0; i < 4; ++i)
    if (!coordinate(w[i + 1], r[i], error)) return kScriptError;
  std::vector<std::string> found;
  const eng::ArtPack& art = app_.scene().art();
  if (eng::Clip* root = app_.scene().root())
    controlsMeeting(*root, {r[0], r[1], r[2], r[3]}, {0, 0, art.width, art.height}, found);
  std::string line = "controls " + w[1] + " " + w[2] + " " + w[3] + " " + w[4] + ":";
  if (found.empty()) line += " none";
  for (const std::string& path : found) line += " " + path;
  out_.line(line);
  return kOk;
}

int Driver::stateCommand(const std::vector<std::string>& w, std::string& error) {
  if (!arity(w, 0, error)) return kScriptError;
  out_.line(joinFields(stateFields()));
  return kOk;
}

namespace {

// The commands of `repeat N cmd args ; cmd args ...`, from the word after the count.
std::vector<std::vector<std::string>> repeatedCommands(const std::vector<std::string>& w) {
  // Starts with one empty command, so back() is valid from the first word. The ; has to be a word
  // of its own, with spaces around it. An inner repeat ends at the next ; as well, because the
  // outer one splits the line first.
  std::vector<std::vector<std::string>> cmds(1);
  for (std::size_t i = 2; i < w.size(); ++i) {
    if (w[i] == ";") cmds.emplace_back();
    else cmds.back().push_back(w[i]);
  }
  return cmds;
}

}  // namespace

long long Driver::lineSteps(const std::vector<std::string>& w) const {
  // Counted without running anything; a word that is no number counts as one step, and the run
  // then reports it where it stands.
  std::string ignored;
  if (w.empty()) return 0;
  if (w[0] == "frames") {
    long long n = 0;
    return w.size() == 2 && scriptWholeNumber(w[1], 0, kMaxFrames, n, ignored) ? 1 + n : 1;
  }
  if (w[0] == "wait") {
    double ms = 0;
    if (w.size() != 2 || !scriptNumberIn(w[1], 0, kMaxWaitMs, ms, ignored)) return 1;
    // The command itself counts as one and a part of a frame as a whole one: with an interval of
    // 40, wait 100 counts 1 + 3 = 4.
    return 1 + static_cast<long long>(std::ceil(ms / app_.scene().frameInterval()));
  }
  long long times = 0;
  if (w[0] != "repeat" || w.size() < 3 || !scriptWholeNumber(w[1], 0, kMaxRepeat, times, ignored)) return 1;
  // Each count stops at one past the bound, so a product of nested counts cannot overflow.
  long long once = 0;
  for (const auto& c : repeatedCommands(w)) once = std::min(once + lineSteps(c), kMaxLineSteps + 1);
  // For repeat 2 frames 3 ; tap a, one round is 4 + 1 = 5 steps, so the line counts 1 + 2 * 5 =
  // 11. The cap leaves at most kMaxLineSteps + 1, which is just enough for repeatCommand to refuse
  // the line.
  return 1 + std::min(times * once, kMaxLineSteps);
}

int Driver::repeatCommand(const std::vector<std::string>& w, std::string& error) {
  // repeat N cmd args ; cmd args ; ...  runs the commands N times, in order.
  long long times = 0;
  if (w.size() < 3 || !scriptWholeNumber(w[1], 0, kMaxRepeat, times, error)) {
    // The number check is skipped when words are missing, which leaves error empty; this message
    // is for that case.
    if (error.empty()) error = "repeat takes a count and commands";
    return kScriptError;
  }
  // A repeat inside a repeat multiplies: the whole line is bounded before any of it runs.
  if (repeatDepth_ == 0 && lineSteps(w) > kMaxLineSteps) {
    error = "repeat would run more than " + std::to_string(kMaxLineSteps) + " commands and frames";
    return kScriptError;
  }
  // A depth above 0 tells inner repeats that the outer line has already been counted. The result
  // is held in rc so that the depth goes down again after a failure too.
  ++repeatDepth_;
  const int rc = runRepeated(repeatedCommands(w), times, error);
  --repeatDepth_;
  return rc;
}

int Driver::runRepeated(const std::vector<std::vector<std::string>>& cmds, long long times, std::string& error) {
  for (long long n = 0; n < times; ++n) {
    for (const auto& c : cmds) {
      // A trailing ; or two in a row leave an empty command. It must be skipped because runLine
      // reads the first word without checking.
      if (c.empty()) continue;
      const int rc = runLine(c, error);
      if (rc != kOk) return rc;
      // An exit ends the remaining commands and rounds here; run() then sees the same flag and
      // ends the script.
      if (services_.system.exited()) return kOk;
    }
  }
  return kOk;
}

// The driver's own commands, by their first word.
const std::map<std::string, Driver::Builtin>& Driver::builtins() {
  // Built once, on first use. Several names share a handler, which looks at w[0] to tell them
  // apart, so a new name for an existing handler needs a branch there as well.
  static const std::map<std::string, Builtin> table = {
      {"frames", &Driver::clockCommand},
      {"wait", &Driver::clockCommand},
      {"down", &Driver::pointerCommand},
      {"move", &Driver::pointerCommand},
      {"up", &Driver::pointerCommand},
      {"touch", &Driver::touch},
      {"cancel", &Driver::cancelCommand},
      {"picture", &Driver::pictureCommand},
      {"tap", &Driver::tapCommand},
      {"hover", &Driver::tapCommand},
      {"drag", &Driver::dragCommand},
      {"key", &Driver::keyCommand},
      {"app", &Driver::appCommand},
      {"ad", &Driver::adCommand},
      {"get", &Driver::getCommand},
      {"show", &Driver::showCommand},
      {"place", &Driver::placeCommand},
      {"paint", &Driver::paintCommand},
      {"hit", &Driver::hitCommand},
      {"controls", &Driver::controlsCommand},
      {"state", &Driver::stateCommand},
      {"repeat", &Driver::repeatCommand},
      {"expect", &Driver::expect},
  };
  return table;
}

// Needs at least one word. Added commands get the words without the command name, and since they
// return only true or false, their failures count as script errors, not as failed checks.
int Driver::runLine(const std::vector<std::string>& w, std::string& error) {
  const auto& table = builtins();
  if (auto it = table.find(w[0]); it != table.end()) return (this->*it->second)(w, error);
  auto it = extra_.find(w[0]);
  if (it != extra_.end()) {
    const std::vector<std::string> rest(w.begin() + 1, w.end());
    return it->second(rest, error) ? kOk : kScriptError;
  }
  error = "unknown command " + w[0];
  return kScriptError;
}

// Returns the code of the first line that fails, or kOk at the end of the input. Blank and comment
// lines give no words and run nothing, but they are counted, so the numbers in messages match the
// script.
int Driver::run(std::istream& in, const std::string& source) {
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    bool ok = true;
    const std::vector<std::string> words = splitScriptLine(line, ok);
    std::string error;
    int rc = kOk;
    if (!ok) {
      error = "a quote is not closed";
      rc = kScriptError;
    } else if (!words.empty()) {
      rc = runLine(words, error);
    }
    if (rc != kOk) {
      // stderr gets the source name and the line's text for whoever runs the script, while the
      // output gets a shorter message among the game's own lines.
      std::cerr << source << ":" << lineNo << ": " << (rc == kExpectFailed ? "expect failed: " : "") << error
                << "\n    " << line << "\n";
      out_.line("error at line " + std::to_string(lineNo) + ": " + error);
      return rc;
    }
    // Looked at after each line, so the lines below an exit do not run, their expects included,
    // and the run still counts as a success.
    if (services_.system.exited()) return kOk;
  }
  return kOk;
}

}  // namespace headless
