/*
 * Reduces several contacts to the single pointer the game knows. At most one contact holds the
 * press; the others are remembered with a resting place and can take it over by pressing or by
 * moving far enough. Each call returns the inputs to pass on, in order.
 */
#include "pointer_arbiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

PointerArbiter::Contact* PointerArbiter::find(ContactId id) {
  for (Contact& c : contacts_)
    if (c.id == id) return &c;
  return nullptr;
}

void PointerArbiter::forget(ContactId id) {
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.id == id; }),
                  contacts_.end());
}

void PointerArbiter::take(Contact& c, eng::Point p, PointerInputs& out) {
  if (holder_) {
    out.push_back(InputAction::cancel());
    // Must come before last_ is overwritten: the old holder now rests where it was last seen.
    if (Contact* old = find(*holder_)) old->rest = last_;
  }
  holder_ = c.id;
  last_ = p;
  out.push_back(InputAction::down(p));
}

PointerInputs PointerArbiter::down(ContactId id, eng::Point p) {
  PointerInputs out;
  Contact* c = find(id);
  if (!c) {
    contacts_.push_back({id, p});
    c = &contacts_.back();
  }
  c->rest = p;
  take(*c, p, out);
  return out;
}

PointerInputs PointerArbiter::move(ContactId id, eng::Point p) {
  PointerInputs out;
  // A mouse with no button down may hover, but only while nobody holds the press.
  if (holder_ == id || (!holder_ && id == kMouse && !find(id))) {
    if (p.x == last_.x && p.y == last_.y) return out;
    last_ = p;
    out.push_back(InputAction::move(p));
    return out;
  }
  Contact* c = find(id);
  // Small jitter of a resting contact is ignored, so it cannot steal the press.
  if (c && std::hypot(p.x - c->rest.x, p.y - c->rest.y) > kRestingSlop) take(*c, p, out);
  return out;
}

PointerInputs PointerArbiter::up(ContactId id, eng::Point p) {
  PointerInputs out;
  // Forgotten even when it is not the holder, which then ends silently.
  forget(id);
  if (holder_ != id) return out;
  holder_.reset();
  last_ = p;
  out.push_back(InputAction::up(p));
  return out;
}

PointerInputs PointerArbiter::cancel(ContactId id) {
  PointerInputs out;
  forget(id);
  if (holder_ != id) return out;
  holder_.reset();
  out.push_back(InputAction::cancel());
  return out;
}

PointerInputs PointerArbiter::release() {
  PointerInputs out;
  contacts_.clear();
  if (!holder_) return out;
  holder_.reset();
  out.push_back(InputAction::up(last_));
  return out;
}

}  // namespace platform
