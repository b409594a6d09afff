#include "ParentalGate.h"

using eng::EventType;

bool ParentalGate::open(const std::string& url) {
  if (!scene_ || !scene_->root()) return false;
  close();
  url_ = url;
  gate_ = &scene_->root()->addChild(scene_->instantiate(kSymbol, "parental_gate"));
  gate_->listen(EventType::Down, HANDLER(pressedBeside));
  eng::Clip& target = gate_->at("hold_target");
  target.listen(EventType::Down, HANDLER(holdDown));
  target.listen(EventType::Up, HANDLER(letGo));
  target.listen(EventType::Out, HANDLER(letGo));
  return true;
}

void ParentalGate::holdDown() {
  gate_->at("hold_target").playFrom(2);  // the ring fills while it is held
  hold_ = scene_->setTimeout(kHoldMs, [this] {
    hold_ = 0;
    const std::string url = url_;
    close();
    browser_.open(url);
  });
}

void ParentalGate::pressedBeside() {
  // A press on the target bubbles here too; only a press beside it closes the gate.
  if (hold_ == 0) close();
}

void ParentalGate::letGo() { close(); }

void ParentalGate::close() {
  if (hold_) scene_->clearTimeout(hold_);
  hold_ = 0;
  if (gate_ && gate_->parent()) gate_->parent()->removeChild(gate_);
  gate_ = nullptr;
}
