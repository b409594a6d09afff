// The menu screens' classes and what they need of the art.
#pragma once

#include "app/Module.h"

namespace screens {
extern const GameModule kModule;
}  // namespace screens
