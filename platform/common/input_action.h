// One input for the game, as the window hands it over and as a recording writes it down.
#pragma once

#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/scene.h"

namespace platform {

struct InputAction {
  enum class Kind { Move, Down, Up, Cancel, Key, Activate, Deactivate };
  Kind kind = Kind::Move;
  eng::Point at{};         // Move, Down, Up: in stage units
  eng::Key key = eng::Key::Other;

  static InputAction move(eng::Point p) { return {Kind::Move, p, eng::Key::Other}; }
  static InputAction down(eng::Point p) { return {Kind::Down, p, eng::Key::Other}; }
  static InputAction up(eng::Point p) { return {Kind::Up, p, eng::Key::Other}; }
  // The press ends where the pointer is, without a click.
  static InputAction cancel() { return {Kind::Cancel, {}, eng::Key::Other}; }
  static InputAction keyPress(eng::Key k) { return {Kind::Key, {}, k}; }
  static InputAction activate() { return {Kind::Activate, {}, eng::Key::Other}; }
  static InputAction deactivate() { return {Kind::Deactivate, {}, eng::Key::Other}; }
};

// Hands the input to the scene. For a key, returns whether the game prevented the system's own
// action; false for every other input.
bool deliver(eng::Scene& scene, const InputAction& a);

}  // namespace platform
