/*
 * Banks real time and spends it in whole frames: at 25 fps, 100 ms gives two and leaves 20 ms
 * owed.
 */
#include "frame_clock.h"

#include <algorithm>

namespace platform {

int FrameClock::due(double elapsedMs) {
  owed_ += std::clamp(elapsedMs, 0.0, kMaxGapMs);
  int n = 0;
  while (owed_ >= interval_) {
    owed_ -= interval_;
    ++n;
  }
  return n;
}

}  // namespace platform
