// Opens addresses in the system browser.
#pragma once

#include <string>

namespace eng {

class Browser {
 public:
  virtual ~Browser() = default;
  // False when the address could not be opened. Only http and https addresses are opened.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace eng
