// What every picture of an art pack must be, whoever decodes it: self-contained, with nothing it
// refers to fetched and nothing in it that runs. The text is judged by parsing it as XML (our own
// small parser, so the desktop and the browser judge alike), not by searching it.
#pragma once

#include <string>

namespace platform {

// False, with the reason, when the SVG text is not well-formed XML with one <svg> root, has a
// document type or entities other than the five of XML and character references, embeds images,
// scripts, event handlers or foreign objects, links anywhere but inside itself (href="#id",
// url(#id)) or imports style sheets.
bool svgIsSelfContained(const std::string& svg, std::string& why);

}  // namespace platform
