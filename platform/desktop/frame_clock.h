// Turns real time into whole display frames of the timeline. The game clock only moves by
// whole frames, so input always falls between two frames, as in a recording of it. A long
// stall (a debugger, a suspended laptop) counts as at most kMaxGapMs.
#pragma once

namespace platform {

class FrameClock {
 public:
  static constexpr double kMaxGapMs = 250;

  explicit FrameClock(double fps) : interval_(1000.0 / fps) {}

  // Adds the real time passed since the previous call and returns how many frames are due.
  int due(double elapsedMs);
  // Real milliseconds until the next frame is due.
  double untilNext() const { return interval_ - owed_; }

 private:
  double interval_;
  double owed_ = 0;  // real time not yet spent on frames
};

}  // namespace platform
