// The locks' classes and what they need of the art.
#pragma once

#include "engine/art_needs.h"
#include "engine/scene.h"

namespace unlocks {
void registerClasses(eng::Scene& scene);
eng::ArtNeeds artNeeds();
}  // namespace unlocks
