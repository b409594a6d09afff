// Numbers as the driver prints them: at most three decimals, no trailing zeros.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace eng {

inline std::string formatNumber(double v) {
  if (std::fabs(v) < 5e-4) v = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace eng
