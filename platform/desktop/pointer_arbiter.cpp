/*
 * Merges mouse and finger contacts into one stream of inputs, where last_ lets move() drop repeats
 * and release() lift in place.
 */
#include "pointer_arbiter.h"

namespace platform {

std::vector<InputAction> PointerArbiter::down(ContactId id, eng::Point p) {
  // With one finger down at (5, 5), another at (9, 9) gives up (5, 5), then down (9, 9).
  std::vector<InputAction> out = release();
  active_ = id;
  last_ = p;
  out.push_back(InputAction::down(p));
  return out;
}

std::vector<InputAction> PointerArbiter::move(ContactId id, eng::Point p) {
  const bool hover = !active_ && id == kMouse;
  if (!hover && active_ != id) return {};
  if (p.x == last_.x && p.y == last_.y) return {};
  last_ = p;
  return {InputAction::move(p)};
}

std::vector<InputAction> PointerArbiter::up(ContactId id, eng::Point p) {
  if (active_ != id) return {};
  active_.reset();
  last_ = p;
  return {InputAction::up(p)};
}

std::vector<InputAction> PointerArbiter::release() {
  if (!active_) return {};
  active_.reset();
  return {InputAction::up(last_)};
}

}  // namespace platform
