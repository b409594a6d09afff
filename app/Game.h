// The game as a whole: the scene made from the art, the services of the platform it runs on,
// and the settings. Platforms create one Game and feed it input.
#pragma once

#include <memory>

#include "Customers.h"
#include "ParentalGate.h"
#include "Settings.h"
#include "Sfx.h"
#include "engine/application.h"
#include "engine/art_needs.h"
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
  Sfx& sfx() { return sfx_; }
  Customers& customers() { return customers_; }

  // Everything the game needs of an art pack: the tables of all its modules.
  static eng::ArtNeeds artNeeds();

 private:
  eng::Scene scene_;
  ParentalGate gate_;  // in front of the platform's browser when the setting asks for it
  eng::Services services_;
  Settings settings_;
  Sfx sfx_;
  Customers customers_;
};
