/*
 * Maps each kind of input to one call on the scene; only a key press returns the scene's own
 * answer, while the others leave the switch and give false.
 */
#include "input_action.h"

namespace platform {

bool deliver(eng::Scene& scene, const InputAction& a) {
  switch (a.kind) {
    case InputAction::Kind::Move: scene.pointerMove(a.at); break;
    case InputAction::Kind::Down: scene.pointerDown(a.at); break;
    case InputAction::Kind::Up: scene.pointerUp(a.at); break;
    case InputAction::Kind::Cancel: scene.pointerCancel(); break;
    case InputAction::Kind::Key: return scene.keyDown(a.key);
    case InputAction::Kind::Activate: scene.activate(); break;
    case InputAction::Kind::Deactivate: scene.deactivate(); break;
  }
  return false;
}

}  // namespace platform
