#include "svg_rules.h"

namespace platform {

bool svgIsSelfContained(const std::string& svg, std::string& why) {
  for (const char* tag : {"<image", ":image", "<script", ":script", "<foreignObject", ":foreignObject"}) {
    if (svg.find(tag) != std::string::npos) {
      why = "embedded images, scripts and foreign objects are not allowed";
      return false;
    }
  }
  for (std::size_t at = svg.find("href"); at != std::string::npos; at = svg.find("href", at + 4)) {
    const std::size_t q = svg.find_first_not_of(" \t\r\n=", at + 4);
    if (q == std::string::npos || (svg[q] != '"' && svg[q] != '\'') || q + 1 >= svg.size() || svg[q + 1] != '#') {
      why = "it refers to something outside itself (only href=\"#id\" is allowed)";
      return false;
    }
  }
  return true;
}

}  // namespace platform
