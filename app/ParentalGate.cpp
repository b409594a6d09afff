/*
 * Takes the place of the platform's browser: open() keeps the address and shows the panel,
 * keyPressed() checks the digits in order, and the last right one sends the address on. Every
 * other way out runs through close(), which forgets the address and the progress.
 */
#include "ParentalGate.h"

using eng::EventType;

namespace {
constexpr const char* kWords[10] = {"zero", "one", "two",   "three", "four",
                                    "five", "six", "seven", "eight", "nine"};
}

std::string ParentalGate::question(const std::array<int, kNumbers>& numbers) {
  std::string q = "Tap";
  for (int i = 0; i < kNumbers; ++i) q += std::string(i ? ", " : " ") + kWords[numbers[i]];
  return q;
}

// True means that the gate is showing, not that the address has opened.
bool ParentalGate::open(const std::string& url) {
  // An address no browser would open is refused at once, as without the gate: no grown-up is
  // asked for nothing.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  if (!scene_ || !scene_->root()) return false;
  // A second request replaces a gate still showing, along with its address.
  close();
  url_ = url;
  // New numbers each time, never the same three as before.
  const std::array<int, kNumbers> before = numbers_;
  // numbers_ starts as three zeros, so the first question is never "zero, zero, zero".
  do {
    for (int& n : numbers_) n = static_cast<int>(random_() % 10);
  } while (numbers_ == before);
  entered_ = 0;
  gate_ = &scene_->root()->addChild(scene_->instantiate(kSymbol, "parental_gate"));
  gate_->at("question").setText(question(numbers_));
  gate_->at("entered").showFrame(1);
  gate_->at("veil").listen(EventType::Down, HANDLER(pressedBeside));
  gate_->at("close_btn").listen(EventType::Click, HANDLER(pressedBeside));
  for (int d = 0; d < 10; ++d) gate_->at("key" + std::to_string(d)).listen(EventType::Click, HANDLER(keyPressed));
  return true;
}

void ParentalGate::keyPressed(eng::Event& e) {
  if (!gate_) return;
  const int digit = e.currentTarget->name().back() - '0';
  // For 7, 2, 5 a first tap on 7 moves entered_ to 1; tapping 5 next fails against the 2.
  if (digit != numbers_[entered_]) {
    close();
    return;
  }
  ++entered_;
  gate_->at("entered").showFrame(entered_ + 1);
  if (entered_ < kNumbers) return;
  // Copied first, because close() clears url_.
  const std::string url = url_;
  close();
  browser_.open(url);
}

void ParentalGate::pressedBeside(eng::Event&) { close(); }

bool ParentalGate::takeBackKey() {
  if (!gate_) return false;
  close();
  return true;
}

// Later children are drawn above earlier ones, so only visible siblings after the gate count.
bool ParentalGate::covered() const {
  const eng::Clip* parent = gate_ ? gate_->parent() : nullptr;
  const int at = parent ? parent->childIndex(gate_) : -1;
  if (at < 0) return false;
  for (std::size_t i = static_cast<std::size_t>(at) + 1; i < parent->numChildren(); ++i)
    if (parent->childAt(i)->visible()) return true;
  return false;
}

void ParentalGate::close() {
  if (gate_ && gate_->parent()) gate_->parent()->removeChild(gate_);
  gate_ = nullptr;
  entered_ = 0;
  url_.clear();
}
