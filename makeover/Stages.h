// The stage set-ups of the makeover screen, by stage number.
#pragma once

#include <memory>
#include <string>

#include "Stage.h"

// The set-up of stage n, as its row of the stage table says.
std::unique_ptr<Stage> createStage(int n, MakeoverScreen& screen);
// Whether a row may name this set-up.
bool knownSetUp(const std::string& name);
