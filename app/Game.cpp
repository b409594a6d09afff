#include "Game.h"

#include "AppModule.h"
#include "Main.h"
#include "makeover/MakeoverModule.h"
#include "paint/Panels.h"
#include "screens/ScreensModule.h"
#include "unlocks/UnlocksModule.h"

namespace {
eng::Services withBrowser(eng::Services s, eng::Browser& browser) {
  return {s.log, s.sound, browser, s.stores, s.system, s.ads, s.pictures, s.photos};
}
}  // namespace

Game::Game(const eng::ArtPack& art, eng::Services services, Settings settings)
    : scene_(art),
      gate_(services.browser),
      services_(settings.parentalGate ? withBrowser(services, gate_) : services),
      settings_(std::move(settings)),
      sfx_(services_.sound, scene_),
      customers_(services_.stores, scene_) {
  gate_.attach(scene_);
  app::registerClasses(scene_, *this);
  screens::registerClasses(scene_, *this);
  makeover::registerClasses(scene_, *this);
  paint::registerClasses(scene_, *this);
  unlocks::registerClasses(scene_);
}

Game::~Game() = default;

void Game::start() { scene_.start(); }

eng::ArtNeeds Game::artNeeds() {
  eng::ArtNeeds n = app::artNeeds();
  Sfx::declareArt(n);
  n.symbol(ParentalGate::kSymbol).element(ParentalGate::kSymbol, "hold_target", 1, 1, 2);
  n.add(screens::artNeeds());
  n.add(makeover::artNeeds());
  n.add(paint::artNeeds());
  n.add(unlocks::artNeeds());
  return n;
}

eng::Clip* Game::currentScreen() {
  Main* m = Main::getInstance();
  return m ? m->currentScreen() : nullptr;
}

std::vector<std::pair<std::string, std::string>> Game::describe() {
  Main* m = Main::getInstance();
  eng::Clip* screen = currentScreen();
  std::vector<std::pair<std::string, std::string>> out;
  out.push_back({"screen", screen ? screen->name() : "none"});
  if (screen && screen->name() == "Level_1") out.push_back({"stage", std::to_string(screen->currentFrame())});
  out.push_back({"music", !m || m->musicOn() ? "on" : "off"});
  out.push_back({"dialog", m && m->dialogShown() ? "shown" : "hidden"});
  out.push_back({"reclama_failed", std::to_string(m ? m->reclama_failed : 0)});
  out.push_back({"customer", std::to_string(customers_.chosen())});
  return out;
}
