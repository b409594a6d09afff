/*
 * Reads numbers in three layers, each calling the one before: finite, then in range, then whole.
 * The first layer to fail writes the message.
 */
#include "script_numbers.h"

#include <cmath>
#include <cstdlib>

#include "engine/format.h"

namespace headless {

namespace {

std::string quoted(const std::string& word) { return "\"" + word + "\""; }

}  // namespace

bool scriptNumber(const std::string& word, double& value, std::string& error) {
  char* end = nullptr;
  value = word.empty() ? 0 : std::strtod(word.c_str(), &end);
  // strtod skips leading spaces and stops at the first character it cannot use, so " 5" and "5x"
  // are both refused here. value may have been overwritten even so.
  if (word.empty() || !end || *end != '\0' || std::isspace(static_cast<unsigned char>(word[0]))) {
    error = quoted(word) + " is not a number";
    return false;
  }
  if (!std::isfinite(value)) {
    error = quoted(word) + " is not a finite number";
    return false;
  }
  return true;
}

bool scriptNumberIn(const std::string& word, double min, double max, double& value, std::string& error) {
  if (!scriptNumber(word, value, error)) return false;
  if (value >= min && value <= max) return true;
  error = quoted(word) + " is out of range (" + eng::formatNumber(min) + " to " + eng::formatNumber(max) + ")";
  return false;
}

bool scriptWholeNumber(const std::string& word, long long min, long long max, long long& value, std::string& error) {
  double v = 0;
  // The range check comes before the cast below, since converting a double too large for long long
  // is undefined.
  if (!scriptNumberIn(word, static_cast<double>(min), static_cast<double>(max), v, error)) return false;
  // "1e3" passes as 1000, while "2.5" fails and leaves value untouched.
  if (v != std::trunc(v)) {
    error = quoted(word) + " is not a whole number";
    return false;
  }
  value = static_cast<long long>(v);
  return true;
}

}  // namespace headless
