// A gate in front of every address the game opens, for parents who want one: a small target to
// hold for three seconds, which young children rarely manage and adults pass at once. Letting
// go early, or pressing beside it, closes the gate and opens nothing.
#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/services/browser.h"

class ParentalGate : public eng::Browser {
 public:
  static constexpr double kHoldMs = 3000;
  static constexpr const char* kSymbol = "parental_gate";

  explicit ParentalGate(eng::Browser& browser) : browser_(browser) {}
  void attach(eng::Scene& scene) { scene_ = &scene; }

  // Shows the gate; the address opens only once the gate is passed.
  bool open(const std::string& url) override;

 private:
  void holdDown();
  void letGo();
  void pressedBeside();
  void close();

  eng::Browser& browser_;
  eng::Scene* scene_ = nullptr;
  eng::Clip* gate_ = nullptr;
  std::string url_;
  eng::Scene::TimerId hold_ = 0;
};
