// What every part of the game works with: the scene made from the art, the services of the
// platform it runs on, the settings and the touch sounds. The game's classes are registered
// on it by the composition root (game/MakeoverGame), which platforms create and feed input.
#pragma once

#include <memory>

#include "Customers.h"
#include "ParentalGate.h"
#include "Settings.h"
#include "Sfx.h"
#include "engine/application.h"
#include "engine/scene.h"
#include "engine/services/services.h"

class Game : public eng::Application {
 public:
  Game(const eng::ArtPack& art, eng::Services services, Settings settings);
  ~Game() override;

  // Creates the root; start-up runs from its first frame.
  void start();

  eng::Scene& scene() override { return scene_; }
  eng::Clip* currentScreen() override;
  std::vector<std::pair<std::string, std::string>> describe() override;

  eng::Services& services() { return services_; }
  const Settings& settings() const { return settings_; }
  void log(std::string_view line) { services_.log.write(line); }
  // Tells the platform which pictures come next, the nearest first, so they are ready in time.
  void soonShown(std::vector<eng::SoonShown> pictures) {
    if (services_.hints) services_.hints->soonShown(std::move(pictures));
  }
  Sfx& sfx() { return sfx_; }
  Customers& customers() { return customers_; }
  ParentalGate& gate() { return gate_; }

 private:
  eng::Scene scene_;
  ParentalGate gate_;  // in front of the platform's browser unless the setting turns it off
  eng::Services services_;
  Settings settings_;
  Sfx sfx_;
  Customers customers_;
};
