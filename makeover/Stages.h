// The stage set-ups of the makeover screen, by stage number.
#pragma once

#include <memory>

#include "Stage.h"

std::unique_ptr<Stage> createStage(int n, MakeoverScreen& screen);
