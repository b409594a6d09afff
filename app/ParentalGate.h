// A gate for grown-ups in front of every address the game opens: three numbers written as words,
// to be tapped on a keypad of digits. A grown-up reads and taps them in a few seconds; a child
// who cannot yet read the words cannot pass, and guessing is over at the first wrong key. Each
// opening asks for new numbers. A wrong key, a press beside the panel or its close button
// closes the gate and opens nothing; nothing of a closed gate is left waiting.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/scene.h"
#include "engine/services/browser.h"

class ParentalGate : public eng::Browser {
 public:
  static constexpr const char* kSymbol = "parental_gate";
  static constexpr int kNumbers = 3;

  ParentalGate(eng::Browser& browser, std::uint32_t seed) : browser_(browser), random_(seed) {}
  void attach(eng::Scene& scene) { scene_ = &scene; }

  // Shows the gate; the address opens only once the gate is passed.
  bool open(const std::string& url) override;
  bool shown() const { return gate_ != nullptr; }
  // The back key closes a gate that shows, as a press beside it would; true when it did.
  bool takeBackKey();
  // Something shown after the gate lies over it (a full-screen advert that came up meanwhile):
  // the child sees that, not the gate.
  bool covered() const;

  // The question for three numbers, as the gate shows it: "Tap seven, two, five".
  static std::string question(const std::array<int, kNumbers>& numbers);

 private:
  void keyPressed(eng::Event& e);
  void pressedBeside(eng::Event& e);
  void close();

  eng::Browser& browser_;
  std::mt19937 random_;
  eng::Scene* scene_ = nullptr;
  eng::Clip* gate_ = nullptr;
  std::string url_;
  std::array<int, kNumbers> numbers_{};
  int entered_ = 0;
};
