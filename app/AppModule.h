// The application shell's classes and what it needs of the art.
#pragma once

#include "app/Module.h"

namespace app {
extern const GameModule kModule;
}  // namespace app
