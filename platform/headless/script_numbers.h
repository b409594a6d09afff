// The numbers of driver scripts: each command takes only values the game can hold, so a script
// that asks for a wait of 1e300 ms or frame 3333333333333333333333337 is a script error, not a
// hang or an overflow.
#pragma once

#include <string>

namespace headless {

// The longest a single `wait` or `frames` may run, and the most a `repeat` may run its commands.
inline constexpr double kMaxWaitMs = 3600.0 * 1000;  // an hour of the game's clock
inline constexpr long long kMaxFrames = 100000;
inline constexpr long long kMaxRepeat = 100000;
// The most one line may run in all, its commands and display frames, with repeats inside repeats
// multiplied out: about ten of the longest `frames`.
inline constexpr long long kMaxLineSteps = 1000000;
// Pointer and clip positions, far beyond the stage on every side.
inline constexpr double kMaxCoordinate = 100000;

// A finite number; false with a message otherwise.
bool scriptNumber(const std::string& word, double& value, std::string& error);
// A finite number from min to max.
bool scriptNumberIn(const std::string& word, double min, double max, double& value, std::string& error);
// A whole number from min to max.
bool scriptWholeNumber(const std::string& word, long long min, long long max, long long& value, std::string& error);

}  // namespace headless
