// What every picture of an art pack must be, whoever decodes it: self-contained, with nothing it
// refers to fetched and nothing in it that runs. The text is judged by parsing it as XML (our own
// small parser, so the desktop and the browser judge alike), not by searching it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// False, with the reason, when the SVG text is not well-formed XML with one <svg> root, has a
// document type or entities other than the five of XML and character references, embeds images,
// scripts, event handlers or foreign objects, links anywhere but inside itself (href="#id",
// url(#id)) or imports style sheets.
bool svgIsSelfContained(const std::string& svg, std::string& why);

// One thing that parser meets between the picture's comments: a start tag <name ...> (`empty`
// for <name .../>), an end tag </name> (`closing`), or character data that is more than white
// space (`text`, with no name). Attribute values have their references resolved.
struct SvgTag {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string>> attrs;
  bool closing = false;
  bool empty = false;
  bool text = false;
  bool references = false;  // an attribute value spells a character or entity reference

  const std::string* attr(std::string_view key) const;
  // Whether every attribute is one of `known`.
  bool only(std::initializer_list<std::string_view> known) const;
};

// Parses `svg` as svgIsSelfContained does and hands `visit` each tag in turn, until `visit` says
// to stop (false): whether what was read is well-formed and self-contained.
bool readSvgTags(std::string_view svg, const std::function<bool(const SvgTag&)>& visit);

}  // namespace platform
