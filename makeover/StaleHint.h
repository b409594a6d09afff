// The hint clip speaks only for the wash and the face care: each of its frames names a tool of
// one of those stages. A hint left standing when the screen moves to another stage would point
// at a tool that is not there, so a stage starts without any hint but its own.
#pragma once

#include "engine/clip.h"

namespace makeover {

// Whether the hint on `hintFrame` of the hint clip belongs to `stage` (frame 1, no hint, belongs
// to every stage).
bool hintBelongsTo(int hintFrame, int stage);

// On entering `stage`: takes away a hint of another stage from the makeover screen `screen`.
void clearStaleHint(eng::Clip& screen, int stage);

}  // namespace makeover
