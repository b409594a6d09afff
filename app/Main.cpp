#include "Main.h"

#include "BackKey.h"
#include "Config.h"
#include "Game.h"
#include "engine/soon_shown.h"

using eng::EventType;

// The screens the game can show, by identifier; each is the art symbol of the same name.
static bool isScreen(const std::string& id) {
  return id == Config::SPLASH_SCREEN || id == Config::LEVEL_SCREEN || id == Config::LEVEL_1 ||
         id == Config::ALBUM_SCREEN;
}

// The screens a screen's buttons lead to: they are made ready while it shows.
static std::vector<std::string> screensAfter(const std::string& id) {
  if (id == Config::SPLASH_SCREEN) return {Config::LEVEL_1, Config::LEVEL_SCREEN};
  if (id == Config::LEVEL_SCREEN) return {Config::LEVEL_1, Config::ALBUM_SCREEN, Config::SPLASH_SCREEN};
  if (id == Config::ALBUM_SCREEN) return {Config::LEVEL_SCREEN};
  return {};
}

// Start-up's last frame, where the screens and the music button are.
static constexpr int kShellFrame = 3;

Main::Main(eng::Clip& self, Game& game) : self_(self), game_(game) {
  instance_ = this;
  // While the intro plays: what start-up shows after it, the title screen and where it leads.
  if (const eng::SymbolDef* sym = self_.symbol()) {
    std::vector<eng::SoonShown> shell;
    eng::addFramePictures(*sym, kShellFrame, self_.worldMatrix(), game_.scene().variant(), shell);
    std::vector<std::string> screens = screensAfter(Config::SPLASH_SCREEN);
    screens.insert(screens.begin(), Config::SPLASH_SCREEN);
    prepareScreens(screens, std::move(shell));
  }
  self_.setFrameAction(1, eng::FrameAction::stopAndRun([this] {
                             forgetLastFrame();
                             eng::Clip& intro_2 = self_.at("intro_2");
                             intro_2.listen(EventType::Click, HANDLER(intro_2_fun));
                             intro_2.setHandCursor(true);
                           }));
  self_.setFrameAction(2, eng::FrameAction::run([this] {
                             forgetLastFrame();
                             IncarcaBanner(Config::INCARCABANNER);
                           }));
  self_.setFrameAction(3, eng::FrameAction::stopAndRun([this] {
                             game_.log("f2");
                             showSplash();
                           }));
}

Main::~Main() {
  game_.services().ads.events().remove(EventType::AdFailed, HANDLER(onAdFailed));
  game_.services().ads.events().remove(EventType::AdPresented, HANDLER(onAdPresented));
  if (instance_ == this) instance_ = nullptr;
}

// The screen container and the music button live on the last frame only: a move back to the
// start-up frames takes them away, with the screen inside, and the game goes on without them
// until the last frame makes them again.
void Main::forgetLastFrame() {
  container = nullptr;
  songs_btn = nullptr;
}

// The last frame may be set up more than once (the root moved back to the start-up frames): the
// new container gets the title screen, but the exit dialog, the music and the banner are the
// ones made the first time.
void Main::showSplash() {
  container = &self_.at("container");
  songs_btn = &self_.at("songs_btn");
  loadScreen(Config::SPLASH_SCREEN);
  playBgSound(Config::BGMUSIC1);
  if (!options_mc) {
    options_mc = &self_.addChild(game_.scene().instantiate("Exit_page", "options_mc"));
    options_mc->hide();
  }
  self_.listen(EventType::Key, HANDLER(checkKeypress));
  self_.listen(EventType::Deactivate, HANDLER(deactivate));
  self_.listen(EventType::Activate, HANDLER(activate));
}

void Main::loadScreen(const std::string& id) {
  unloadScreen();
  if (!isScreen(id) || !container) return;
  // Before the screen is made (it may then say for itself what comes next): it, and where it leads.
  std::vector<std::string> soon = screensAfter(id);
  soon.insert(soon.begin(), id);
  prepareScreens(soon);
  container->addChild(game_.scene().instantiate(id, id));
}

void Main::prepareScreens(const std::vector<std::string>& ids, std::vector<eng::SoonShown> first) {
  const eng::Matrix place = screenPlace();
  for (const std::string& id : ids)
    if (const eng::SymbolDef* sym = game_.scene().art().symbol(id))
      eng::addFramePictures(*sym, 1, place, game_.scene().variant(), first);
  game_.soonShown(std::move(first));
}

// Where a screen goes on the stage: in the container, or where the art will put the container.
eng::Matrix Main::screenPlace() const {
  if (container) return container->worldMatrix();
  if (const eng::SymbolDef* sym = self_.symbol())
    for (const eng::LayerDef& layer : sym->layers)
      for (const eng::SpanDef& span : layer.spans)
        if (span.name == "container" && span.covers(kShellFrame)) {
          const eng::Props p = span.propsAt(kShellFrame);
          return self_.worldMatrix() * eng::Matrix::of(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
        }
  return self_.worldMatrix();
}

void Main::unloadScreen() {
  if (container && container->numChildren() > 0) container->removeChild(container->childAt(0));
}

eng::Clip* Main::currentScreen() const {
  return container && container->numChildren() > 0 ? container->childAt(0) : nullptr;
}

void Main::describe(std::vector<std::pair<std::string, std::string>>& out) const {
  eng::Clip* screen = currentScreen();
  out.push_back({"screen", screen ? screen->name() : "none"});
  if (screen && screen->name() == Config::LEVEL_1) out.push_back({"stage", std::to_string(screen->currentFrame())});
  out.push_back({"music", musicOn() ? "on" : "off"});
  out.push_back({"dialog", dialogShown() ? "shown" : "hidden"});
  out.push_back({"reclama_failed", std::to_string(reclama_failed)});
}

bool Main::musicOn() const { return !songs_btn || songs_btn->currentFrame() == 1; }

// Music -----------------------------------------------------------------------------------------

// The music starts once; a new music button shows it as the player left it.
void Main::playBgSound(const std::string& name) {
  if (!musicStarted_) {
    musicStarted_ = true;
    bgSnd = game_.services().sound.create(name);
    channel1 = game_.services().sound.play(bgSnd, 0, 9999);
  } else if (musicStopped_) {
    songs_btn->showFrame(2);
  }
  songs_btn->listen(EventType::Click, HANDLER(songs_btn_fun));
  songs_btn->setHandCursor(true);
}

void Main::songs_btn_fun() {
  game_.sfx().play(sfx::kTap);
  musicStopped_ = songs_btn->currentFrame() == 1;
  if (musicStopped_) {
    songs_btn->showFrame(2);
    game_.services().sound.stop(channel1);
  } else {
    songs_btn->showFrame(1);
    channel1 = game_.services().sound.play(bgSnd, 0, 9999);
  }
}

// While the exit dialog shows, what the game asks for is kept for when it closes.
void Main::MuteSound(const std::string&) {
  songsHidden_ = true;
  if (reclama_failed == 0) bannerHidden_ = true;
  if (dialogShown()) return;
  if (songs_btn) songs_btn->hide();
  if (reclama_failed == 0) game_.services().ads.bannerSetVisible(false);
}

void Main::ResumeSound(const std::string&) {
  songsHidden_ = false;
  if (reclama_failed == 0) bannerHidden_ = false;
  if (dialogShown()) return;
  if (songs_btn) songs_btn->show();
  if (reclama_failed == 0) game_.services().ads.bannerSetVisible(true);
}

void Main::coverForDialog() {
  if (songs_btn) songs_btn->hide();
  // As MuteSound would: once an advert has failed the banner is left alone.
  dialogCoversBanner_ = reclama_failed == 0;
  if (dialogCoversBanner_) game_.services().ads.bannerSetVisible(false);
}

// What was hidden before the dialog opened (an advert break's trophy, the finished look) stays
// hidden; what showed comes back.
void Main::uncoverAfterDialog() {
  if (songs_btn) songs_btn->setVisible(!songsHidden_);
  if (dialogCoversBanner_) game_.services().ads.bannerSetVisible(!bannerHidden_);
  dialogCoversBanner_ = false;
}

// Banner ----------------------------------------------------------------------------------------

void Main::IncarcaBanner(const std::string&) {
  eng::AdClient& ads = game_.services().ads;
  if (bannerAsked_ || !ads.supported()) return;
  bannerAsked_ = true;  // once a run, as an advert client expects
  ads.bannerInit(game_.settings().bannerUnitId);
  ads.bannerShow();
  ads.events().add(EventType::AdFailed, HANDLER(onAdFailed));
  ads.events().add(EventType::AdPresented, HANDLER(onAdPresented));
}

// These hear every advert's events: the first failure of any advert marks the run.
void Main::onAdFailed() {
  game_.services().ads.events().remove(EventType::AdFailed, HANDLER(onAdFailed));
  reclama_failed = 1;
}

void Main::onAdPresented() {
  game_.services().ads.events().remove(EventType::AdPresented, HANDLER(onAdPresented));
}

// Links -----------------------------------------------------------------------------------------

void Main::intro_2_fun() {
  if (!game_.services().browser.open(game_.settings().makerSiteUrl)) game_.log("Error occurred!");
}

// Keys and the background -----------------------------------------------------------------------

void Main::deactivate() {
  game_.services().system.setIdleMode(eng::IdleMode::Normal);
  game_.services().sound.setVolume(0);
}

void Main::activate() {
  game_.services().sound.setVolume(1);
  game_.services().system.setIdleMode(eng::IdleMode::Awake);
}

void Main::checkKeypress(eng::Event& e) {
  switch (e.key) {
    case eng::Key::Back:
      e.preventDefault();
      // The key acts on what is on top: the gate for grown-ups, or a full-screen advert (one that
      // came up over an open gate, or one whose play button opened the gate over it).
      if (!game_.gate().covered() && game_.gate().takeBackKey()) {
        // the gate was on top of everything: it closed, and nothing else
      } else if (game_.services().ads.takeBackKey()) {
        // a full-screen advert covers the game: it closed, or it plays on
      } else if (game_.gate().takeBackKey()) {
        // the gate lay under something that does not take the key
      } else if (!options_mc->visible() && screenTakesBackKey()) {
        // the screen closed what it showed
      } else if (!options_mc->visible()) {
        coverForDialog();
        deactivate();
        options_mc->show();
        wireExitDialog();
      }
      game_.log("Back key is pressed.");
      break;
    case eng::Key::Menu:
      e.preventDefault();
      game_.log("Menu key is pressed.");
      break;
    case eng::Key::Search:
      game_.log("Search key is pressed.");
      // The dialog goes, but what it covered stays hidden until the game's next ResumeSound.
      if (options_mc->visible()) {
        songsHidden_ = true;
        if (dialogCoversBanner_) bannerHidden_ = true;
        dialogCoversBanner_ = false;
      }
      options_mc->hide();
      break;
    case eng::Key::Other:
      break;
  }
}

bool Main::screenTakesBackKey() {
  eng::Clip* screen = currentScreen();
  TakesBackKey* taker = screen ? screen->behaviour<TakesBackKey>() : nullptr;
  return taker && taker->takeBackKey();
}

void Main::wireExitDialog() {
  options_mc->at("Yes_btn").listen(EventType::Click, HANDLER(Yes_btn_fun));
  options_mc->at("No_btn").listen(EventType::Click, HANDLER(No_btn_fun));
  for (const char* name : {"moreGame1", "moreGame2", "moreGame3", "moreGame4"})
    options_mc->at(name).listen(EventType::Click, HANDLER(moreGame_fun));
}

void Main::Yes_btn_fun() {
  game_.sfx().play(sfx::kTap);
  game_.services().system.exit();
}

void Main::No_btn_fun() {
  game_.sfx().play(sfx::kTap);
  activate();
  options_mc->hide();
  uncoverAfterDialog();
}

void Main::moreGame_fun(eng::Event& e) {
  const std::string& name = e.currentTarget->name();  // moreGame1 .. moreGame4
  const int n = name.back() - '1';
  game_.sfx().play(sfx::kTap);
  game_.services().browser.open(game_.settings().moreGamesUrls[n]);
}
