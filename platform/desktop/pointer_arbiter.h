// Mouse and fingers drive the game's one pointer. The newest contact that goes down is the
// pointer: an earlier finger still down is let go first, at its last position, so a finger
// resting on the screen never stops another from tapping. Contacts other than the pointer are
// then ignored until they lift. The mouse hovers when nothing is down.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "input_action.h"

namespace platform {

class PointerArbiter {
 public:
  // A finger of a touch device, or the mouse.
  struct ContactId {
    std::int64_t device = 0, finger = 0;
    bool mouse = false;
    bool operator==(const ContactId&) const = default;
  };
  static constexpr ContactId kMouse{0, 0, true};
  static ContactId finger(std::int64_t device, std::int64_t finger) { return {device, finger, false}; }

  // Each returns the inputs for the game, in order.
  std::vector<InputAction> down(ContactId id, eng::Point p);
  std::vector<InputAction> move(ContactId id, eng::Point p);
  std::vector<InputAction> up(ContactId id, eng::Point p);
  // Lets go of the pointer where it last was (the window lost the input focus).
  std::vector<InputAction> release();

  bool isDown() const { return active_.has_value(); }

 private:
  std::optional<ContactId> active_;
  eng::Point last_{};
};

}  // namespace platform
