/*
 * Builds the parts the game shares and answers questions about its state, asking the Shell for
 * whatever concerns the current screen. With the gate on, everything that takes its browser from
 * services() gets the gate instead.
 */
#include "Game.h"

#include <random>

#include "Shell.h"

namespace {
eng::Services withBrowser(eng::Services s, eng::Browser& browser) {
  return {s.log, s.sound, browser, s.stores, s.system, s.ads, s.pictures, s.photos, s.album, s.hints};
}
}  // namespace

// Members are built in the order the class declares them: gate_ before services_, which may refer
// to it, and settings_ after the last read of the parameter it is moved from. The gate gets the
// platform's own browser, so a passed gate does not ask itself again.
Game::Game(const eng::ArtPack& art, eng::Services services, Settings settings)
    : scene_(art),
      gate_(services.browser, settings.gateSeed ? settings.gateSeed : std::random_device{}()),
      services_(settings.parentalGate ? withBrowser(services, gate_) : services),
      settings_(std::move(settings)),
      sfx_(services_.sound, scene_),
      customers_(services_.stores, scene_) {
  gate_.attach(scene_);
}

// The screens go first, while the settings, the sounds and the customers they use still stand.
Game::~Game() { scene_.tearDown(); }

void Game::start() { scene_.start(); }

eng::Clip* Game::currentScreen() {
  Shell* shell = Shell::getInstance();
  return shell ? shell->currentScreen() : nullptr;
}

std::vector<std::pair<std::string, std::string>> Game::describe() {
  std::vector<std::pair<std::string, std::string>> out;
  // Without a root there is no shell to ask, so fixed values keep these keys present.
  if (Shell* shell = Shell::getInstance()) shell->describe(out);
  else out = {{"screen", "none"}, {"music", "on"}, {"dialog", "hidden"}, {"reclama_failed", "0"}};
  out.push_back({"gate", gate_.shown() ? "shown" : "hidden"});
  out.push_back({"customer", std::to_string(customers_.chosen())});
  out.push_back({"album", std::to_string(services_.album ? services_.album->count() : 0)});
  return out;
}
