// Mouse and fingers drive the game's one pointer, on every target. The contact that last went
// down, or last moved, holds it: a finger that rests (a thumb, a palm) never takes it, so the
// finger that rubs or paints goes on counting beside it, and a tap beside a resting palm is a
// tap. When a contact takes the pointer from another still down, the other's press is
// cancelled (it clicks nothing) and the pointer goes down where the new one is. When the holder
// lifts, the next contact that moves carries on. The mouse hovers when nothing holds the pointer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "input_action.h"

namespace platform {

// What one contact's event means for the game: at most a cancel and a press, held in place so
// that a finger's move costs no allocation.
class PointerInputs {
 public:
  void push_back(const InputAction& a) { items_[count_++] = a; }
  const InputAction* begin() const { return items_.data(); }
  const InputAction* end() const { return items_.data() + count_; }
  const InputAction& operator[](std::size_t i) const { return items_[i]; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<InputAction, 2> items_{};
  std::size_t count_ = 0;
};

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

  // How far, in stage units, a contact that does not hold the pointer must move from where it
  // rests to take it: a resting palm trembles.
  static constexpr double kRestingSlop = 8;

  // Each returns the inputs for the game, in order.
  PointerInputs down(ContactId id, eng::Point p);
  PointerInputs move(ContactId id, eng::Point p);
  PointerInputs up(ContactId id, eng::Point p);
  // The system took the contact away: its press ends without a click.
  PointerInputs cancel(ContactId id);
  // Lets go of the pointer where it last was and forgets every contact (the window or page
  // lost the input).
  PointerInputs release();

  bool isDown() const { return holder_.has_value(); }

 private:
  struct Contact {
    ContactId id;
    eng::Point rest;  // where it was when it last went down or lost the pointer
  };
  Contact* find(ContactId id);
  void forget(ContactId id);
  // The pointer passes to contact c at p; an earlier holder's press is cancelled first.
  void take(Contact& c, eng::Point p, PointerInputs& out);

  std::vector<Contact> contacts_;  // every contact that is down
  std::optional<ContactId> holder_;
  eng::Point last_{};  // where the pointer is
};

}  // namespace platform
