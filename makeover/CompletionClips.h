// The progress animations of the first two stages. Each stops on its frames and announces its
// end with a named event; the art gives only the pictures, the game gives the frame actions.
#pragma once

#include <string>
#include <vector>

#include "engine/art_needs.h"
#include "engine/scene.h"

namespace makeover {

struct FrameSpan {
  int first, last;
};

struct CompletionClip {
  const char* symbol;    // the art symbol the actions go to
  const char* instance;  // its element on the makeover screen
  int stage;
  std::vector<FrameSpan> stops;
  std::vector<std::pair<int, const char*>> emits;  // frame, event (these frames stop too)
  int lastActionFrame() const;
};

const std::vector<CompletionClip>& completionClips();

// Gives every completion clip symbol its frame actions.
void registerCompletionClips(eng::Scene& scene);

// The symbols with their least frame counts, and the elements of `stage` on the screen.
void declareCompletionClips(eng::ArtNeeds& needs, int stage);

}  // namespace makeover
