// The one rule for addresses the game hands to a browser or fetches a picture from, the same on
// every target: http:// or https://, with no spaces or control characters anywhere.
#pragma once

#include <string>

namespace platform {

inline bool isWebAddress(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace platform
