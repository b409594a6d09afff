#include "svg_shapes.h"

#include "svg_rules.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Tag = SvgTag;

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The picture's first tags, read as the art pack's check reads them, up to the one after which
// `enough` says no more are needed; nullopt when the text is not sound up to there.
std::optional<std::vector<Tag>> firstTags(std::string_view svg, const std::function<bool(const Tag&)>& enough) {
  std::vector<Tag> tags;
  bool referenced = false;
  const bool sound = readSvgTags(svg, [&](const Tag& t) {
    tags.push_back(t);
    referenced = referenced || t.references;
    return !enough(t);
  });
  if (!sound || referenced) return std::nullopt;  // a value spelled with references is not read here
  return tags;
}

// Steps through tags read by firstTags.
class TagReader {
 public:
  explicit TagReader(const std::vector<Tag>& tags) : tags_(tags) {}
  const Tag* next() { return at_ < tags_.size() ? &tags_[at_++] : nullptr; }

 private:
  const std::vector<Tag>& tags_;
  std::size_t at_ = 0;
};

// A plain decimal number ("12", "-0.5", "800px"); nullopt for exponents, percentages and the rest.
std::optional<double> number(std::string_view v) {
  while (!v.empty() && space(v.front())) v.remove_prefix(1);
  while (!v.empty() && space(v.back())) v.remove_suffix(1);
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  double sign = 1;
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
    if (v.front() == '-') sign = -1;
    v.remove_prefix(1);
  }
  double whole = 0, scale = 1;
  bool digits = false, point = false;
  for (char c : v) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (point) scale /= 10;
      whole = whole * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return sign * whole * (point ? scale : 1);
}

std::optional<double> numberOr(const Tag& t, std::string_view key, double otherwise) {
  const auto v = t.attr(key);
  return v ? number(*v) : std::optional<double>(otherwise);
}

// "#RGB" or "#RRGGBB"; nullopt for anything else (names, "#RRGGBBAA", rgba()).
std::optional<std::uint32_t> hexColour(std::string_view v) {
  if (v.empty() || v.front() != '#' || (v.size() != 4 && v.size() != 7)) return std::nullopt;
  std::uint32_t c = 0;
  for (char ch : v.substr(1)) {
    const int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                  : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                               : -1;
    if (d < 0) return std::nullopt;
    c = c << 4 | d;
    if (v.size() == 4) c = c << 4 | d;
  }
  return c;
}

std::optional<double> opacity(const Tag& t, std::string_view key) {
  const auto v = numberOr(t, key, 1);
  if (!v) return std::nullopt;
  return std::clamp(*v, 0.0, 1.0);
}

// The view box of an <svg> root whose attributes change nothing of how it is drawn.
std::optional<eng::Rect> plainRoot(const Tag& root) {
  if (root.name != "svg" || root.closing || root.empty ||
      !root.only({"xmlns", "xmlns:xlink", "viewBox", "width", "height", "version"}))
    return std::nullopt;
  const auto vb = root.attr("viewBox");
  if (!vb) return std::nullopt;
  double v[4];
  std::string_view rest = *vb;
  for (double& n : v) {
    while (!rest.empty() && (space(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest.size() && !space(rest[end]) && rest[end] != ',') ++end;
    const auto parsed = number(rest.substr(0, end));
    if (!parsed) return std::nullopt;
    n = *parsed;
    rest.remove_prefix(end);
  }
  while (!rest.empty() && (space(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
  if (!rest.empty() || !(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return eng::Rect{v[0], v[1], v[0] + v[2], v[1] + v[3]};
}

// A rectangle's box; nullopt when it has no area or a number the reader does not know.
std::optional<eng::Rect> rectBox(const Tag& t) {
  const auto x = numberOr(t, "x", 0), y = numberOr(t, "y", 0);
  // A missing or unreadable size is no area.
  const double w = t.attr("width") ? number(*t.attr("width")).value_or(0) : 0;
  const double h = t.attr("height") ? number(*t.attr("height")).value_or(0) : 0;
  if (!x || !y || !(w > 0) || !(h > 0)) return std::nullopt;
  return eng::Rect{*x, *y, *x + w, *y + h};
}

// A style sheet may change any shape, however plain its attributes.
bool styled(std::string_view svg) {
  std::string lower(svg);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("<style") != std::string::npos;
}

// Reads `<rect .../>` or `<rect ...></rect>`: the tag, or null.
const Tag* wholeRect(TagReader& r, const Tag* t) {
  if (!t || t->name != "rect" || t->closing) return nullptr;
  if (t->empty) return t;
  const Tag* end = r.next();
  return end && end->closing && end->name == "rect" ? t : nullptr;
}

bool isDefinition(const Tag& t) {
  return t.name == "svg" || t.name == "defs" || t.name == "linearGradient" || t.name == "radialGradient" || t.name == "stop";
}

}  // namespace

std::optional<FlatFill> flatFillOf(std::string_view svg) {
  if (styled(svg)) return std::nullopt;
  // <svg><rect/></svg> or <svg><rect></rect></svg>: one tag more is one too many.
  std::size_t read = 0;
  const auto tags = firstTags(svg, [&](const Tag&) { return ++read == 5; });
  if (!tags) return std::nullopt;
  TagReader r(*tags);
  const Tag* root = r.next();
  if (!root || !plainRoot(*root)) return std::nullopt;
  const Tag* rect = wholeRect(r, r.next());
  if (!rect || !rect->only({"x", "y", "width", "height", "fill", "fill-opacity", "opacity", "id"})) return std::nullopt;
  const auto box = rectBox(*rect);
  const auto fill = rect->attr("fill") ? hexColour(*rect->attr("fill")) : std::nullopt;
  const auto fillOpacity = opacity(*rect, "fill-opacity"), shapeOpacity = opacity(*rect, "opacity");
  if (!box || !fill || !fillOpacity || !shapeOpacity) return std::nullopt;
  const Tag* end = r.next();
  if (!end || !end->closing || end->name != "svg" || r.next()) return std::nullopt;
  return FlatFill{*box, *fill, *fillOpacity * *shapeOpacity};
}

bool paintsViewBoxOpaque(std::string_view svg) {
  if (styled(svg)) return false;
  // The definitions, then the first thing drawn (and its end tag).
  bool drawn = false;
  const auto tags = firstTags(svg, [&](const Tag& t) {
    if (drawn) return true;
    drawn = !isDefinition(t);
    return drawn && (t.empty || t.text);
  });
  if (!tags) return false;
  TagReader r(*tags);
  const Tag* t = r.next();
  if (!t) return false;
  const auto vb = plainRoot(*t);
  if (!vb) return false;
  // The gradients defined before the first shape: whether each has stops, all of them opaque.
  enum class Stops { none, opaque, translucent };
  std::vector<std::pair<std::string, Stops>> gradients;
  std::string open;  // the gradient whose stops are read now
  int depth = 0;     // inside <defs>
  while ((t = r.next())) {
    if (t->name == "defs" && !t->empty) {
      depth += t->closing ? -1 : 1;
      if (depth < 0) return false;
      continue;
    }
    if (t->name == "linearGradient" || t->name == "radialGradient") {
      if (t->closing) {
        open.clear();
        continue;
      }
      // A gradient that takes its stops from another, or has none, is not known to be opaque.
      const std::string* id = t->attr("id");
      if (!id || t->empty || !open.empty() || t->attr("href") || t->attr("xlink:href") || t->attr("style")) return false;
      open = *id;
      gradients.emplace_back(open, Stops::none);
      continue;
    }
    if (t->name == "stop") {
      if (open.empty() || t->closing || !t->only({"offset", "stop-color", "stop-opacity", "id"})) return false;
      const std::string* c = t->attr("stop-color");
      const auto o = numberOr(*t, "stop-opacity", 1);
      Stops& stops = gradients.back().second;
      if (!c || !hexColour(*c) || !o || *o < 1) stops = Stops::translucent;
      else if (stops == Stops::none) stops = Stops::opaque;
      if (!t->empty) {
        const Tag* end = r.next();
        if (!end || !end->closing || end->name != "stop") return false;
      }
      continue;
    }
    if (depth > 0 || !open.empty()) return false;  // anything else in the definitions
    const Tag* rect = wholeRect(r, t);
    if (!rect || !rect->only({"x", "y", "width", "height", "fill", "id"})) return false;
    const auto box = rectBox(*rect);
    if (!box || box->x0 > vb->x0 || box->y0 > vb->y0 || box->x1 < vb->x1 || box->y1 < vb->y1) return false;
    const std::string* fillAttr = rect->attr("fill");
    if (!fillAttr) return false;
    const std::string_view fill = *fillAttr;
    if (hexColour(fill)) return true;
    if (fill.substr(0, 5) != "url(#" || fill.back() != ')') return false;
    const std::string_view id = fill.substr(5, fill.size() - 6);
    return std::any_of(gradients.begin(), gradients.end(),
                       [&](const auto& g) { return g.first == id && g.second == Stops::opaque; });
  }
  return false;
}

}  // namespace platform
