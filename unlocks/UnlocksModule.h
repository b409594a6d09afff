// The locks' classes and what they need of the art.
#pragma once

#include "app/Module.h"

namespace unlocks {
extern const GameModule kModule;
}  // namespace unlocks
