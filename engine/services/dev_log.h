// The developer log: diagnostic lines the player never sees.
#pragma once

#include <string_view>

namespace eng {

class DevLog {
 public:
  virtual ~DevLog() = default;
  virtual void write(std::string_view line) = 0;
};

}  // namespace eng
