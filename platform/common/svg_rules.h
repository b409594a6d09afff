// What every picture of an art pack must be, whoever decodes it: self-contained, with nothing it
// refers to fetched and nothing in it that runs.
#pragma once

#include <string>

namespace platform {

// False, with the reason, when the SVG text embeds images, scripts or foreign objects, or links
// anywhere but inside itself (href="#id").
bool svgIsSelfContained(const std::string& svg, std::string& why);

}  // namespace platform
