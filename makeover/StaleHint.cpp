#include "StaleHint.h"

#include <array>

namespace makeover {

namespace {

// The hint frames each stage shows: the wash 2 to 6, the face care 3, 4 and 7 to 13.
constexpr std::array<int, 5> kWashHints = {2, 3, 4, 5, 6};
constexpr std::array<int, 9> kFaceCareHints = {3, 4, 7, 8, 9, 10, 11, 12, 13};

template <std::size_t N>
bool holds(const std::array<int, N>& frames, int frame) {
  for (int f : frames)
    if (f == frame) return true;
  return false;
}

}  // namespace

bool hintBelongsTo(int hintFrame, int stage) {
  if (hintFrame == 1) return true;
  if (stage == 1) return holds(kWashHints, hintFrame);
  if (stage == 2) return holds(kFaceCareHints, hintFrame);
  return false;
}

void clearStaleHint(eng::Clip& screen, int stage) {
  eng::Clip* hint = screen.find("hint_mc");
  if (hint && !hintBelongsTo(hint->currentFrame(), stage)) hint->showFrame(1);
}

}  // namespace makeover
