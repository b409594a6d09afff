// The makeover screen's classes and what it needs of the art.
#pragma once

#include "app/Module.h"

namespace makeover {
extern const GameModule kModule;
}  // namespace makeover
