/*
 * Registers the pop-up's behaviour under its symbol and lists the art needed, both exposed through
 * one module constant.
 */
#include "UnlocksModule.h"

#include "Lock.h"

namespace unlocks {

void registerClasses(eng::Scene& scene, Game&) {
  scene.registerClass(RewardPopup::kSymbol, [](eng::Clip& c) { return std::make_unique<RewardPopup>(c); });
}

eng::ArtNeeds artNeeds() {
  eng::ArtNeeds n;
  n.symbol(RewardPopup::kSymbol);
  // Lock::setUp looks up watchVideo and RewardPopup's frame action looks up close, so these names
  // must match theirs.
  n.elements(RewardPopup::kSymbol, {"watchVideo", "close"}, 1, 1);
  return n;
}

const GameModule kModule = {&registerClasses, &artNeeds};

}  // namespace unlocks
