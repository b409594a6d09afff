#include "svg_shapes.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// One tag of the text: <name a="v" ...>, <name .../> or </name>.
struct Tag {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> attrs;
  bool closing = false;
  bool empty = false;  // <name .../>

  std::optional<std::string_view> attr(std::string_view key) const {
    for (const auto& [k, v] : attrs)
      if (k == key) return v;
    return std::nullopt;
  }
  // Whether every attribute is one of `known`.
  bool only(std::initializer_list<std::string_view> known) const {
    return std::all_of(attrs.begin(), attrs.end(), [&](const auto& a) {
      return std::find(known.begin(), known.end(), a.first) != known.end();
    });
  }
};

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.'; }

// Reads the tags of an SVG text one by one; stops (false) at its end or at anything it does not
// know: text between tags, entities, processing instructions past the declaration, CDATA.
class TagReader {
 public:
  explicit TagReader(std::string_view s) : s_(s) {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
  }

  bool next(Tag& t) {
    for (;;) {
      while (at_ < s_.size() && space(s_[at_])) ++at_;
      if (at_ >= s_.size() || s_[at_] != '<') return false;
      if (s_.substr(at_, 4) == "<!--") {
        const std::size_t end = s_.find("-->", at_ + 4);
        if (end == std::string_view::npos) return false;
        at_ = end + 3;
        continue;
      }
      if (s_.substr(at_, 5) == "<?xml" && !declared_) {
        const std::size_t end = s_.find("?>", at_);
        if (end == std::string_view::npos) return false;
        at_ = end + 2;
        declared_ = true;
        continue;
      }
      declared_ = true;
      return tag(t);
    }
  }

 private:
  bool tag(Tag& t) {
    t = Tag{};
    ++at_;  // '<'
    if (at_ < s_.size() && s_[at_] == '/') {
      t.closing = true;
      ++at_;
    }
    const std::size_t start = at_;
    while (at_ < s_.size() && nameChar(s_[at_])) ++at_;
    t.name = s_.substr(start, at_ - start);
    if (t.name.empty()) return false;
    for (;;) {
      while (at_ < s_.size() && space(s_[at_])) ++at_;
      if (at_ >= s_.size()) return false;
      if (s_[at_] == '>') {
        ++at_;
        return true;
      }
      if (s_[at_] == '/' && !t.closing) {
        if (s_.substr(at_, 2) != "/>") return false;
        at_ += 2;
        t.empty = true;
        return true;
      }
      if (t.closing) return false;
      const std::size_t key = at_;
      while (at_ < s_.size() && nameChar(s_[at_])) ++at_;
      if (at_ == key) return false;
      const std::string_view k = s_.substr(key, at_ - key);
      while (at_ < s_.size() && space(s_[at_])) ++at_;
      if (at_ >= s_.size() || s_[at_] != '=') return false;
      ++at_;
      while (at_ < s_.size() && space(s_[at_])) ++at_;
      if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) return false;
      const char quote = s_[at_++];
      const std::size_t end = s_.find(quote, at_);
      if (end == std::string_view::npos) return false;
      const std::string_view v = s_.substr(at_, end - at_);
      if (v.find('&') != std::string_view::npos) return false;  // entities: not read here
      t.attrs.emplace_back(k, v);
      at_ = end + 1;
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
  bool declared_ = false;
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

// Reads `<rect .../>` or `<rect ...></rect>`: the tag, or nullopt.
std::optional<Tag> wholeRect(TagReader& r, const Tag& t) {
  if (t.name != "rect" || t.closing) return std::nullopt;
  if (t.empty) return t;
  Tag end;
  if (!r.next(end) || !end.closing || end.name != "rect") return std::nullopt;
  return t;
}

}  // namespace

std::optional<FlatFill> flatFillOf(std::string_view svg) {
  if (styled(svg)) return std::nullopt;
  TagReader r(svg);
  Tag t;
  if (!r.next(t) || !plainRoot(t)) return std::nullopt;
  if (!r.next(t)) return std::nullopt;
  const auto rect = wholeRect(r, t);
  if (!rect || !rect->only({"x", "y", "width", "height", "fill", "fill-opacity", "opacity", "id"})) return std::nullopt;
  const auto box = rectBox(*rect);
  const auto fill = rect->attr("fill") ? hexColour(*rect->attr("fill")) : std::nullopt;
  const auto fillOpacity = opacity(*rect, "fill-opacity"), shapeOpacity = opacity(*rect, "opacity");
  if (!box || !fill || !fillOpacity || !shapeOpacity) return std::nullopt;
  Tag end;
  if (!r.next(end) || !end.closing || end.name != "svg" || r.next(end)) return std::nullopt;
  return FlatFill{*box, *fill, *fillOpacity * *shapeOpacity};
}

bool paintsViewBoxOpaque(std::string_view svg) {
  if (styled(svg)) return false;
  TagReader r(svg);
  Tag t;
  if (!r.next(t)) return false;
  const auto vb = plainRoot(t);
  if (!vb) return false;
  // The gradients defined before the first shape: whether each has stops, all of them opaque.
  enum class Stops { none, opaque, translucent };
  std::vector<std::pair<std::string, Stops>> gradients;
  std::string open;  // the gradient whose stops are read now
  int depth = 0;     // inside <defs>
  while (r.next(t)) {
    if (t.name == "defs" && !t.empty) {
      depth += t.closing ? -1 : 1;
      if (depth < 0) return false;
      continue;
    }
    if (t.name == "linearGradient" || t.name == "radialGradient") {
      if (t.closing) {
        open.clear();
        continue;
      }
      // A gradient that takes its stops from another, or has none, is not known to be opaque.
      const auto id = t.attr("id");
      if (!id || t.empty || !open.empty() || t.attr("href") || t.attr("xlink:href") || t.attr("style")) return false;
      open = std::string(*id);
      gradients.emplace_back(open, Stops::none);
      continue;
    }
    if (t.name == "stop") {
      if (open.empty() || t.closing || !t.only({"offset", "stop-color", "stop-opacity", "id"})) return false;
      const auto c = t.attr("stop-color");
      const auto o = numberOr(t, "stop-opacity", 1);
      Stops& stops = gradients.back().second;
      if (!c || !hexColour(*c) || !o || *o < 1) stops = Stops::translucent;
      else if (stops == Stops::none) stops = Stops::opaque;
      if (!t.empty) {
        Tag end;
        if (!r.next(end) || !end.closing || end.name != "stop") return false;
      }
      continue;
    }
    if (depth > 0 || !open.empty()) return false;  // anything else in the definitions
    const auto rect = wholeRect(r, t);
    if (!rect || !rect->only({"x", "y", "width", "height", "fill", "id"})) return false;
    const auto box = rectBox(*rect);
    if (!box || box->x0 > vb->x0 || box->y0 > vb->y0 || box->x1 < vb->x1 || box->y1 < vb->y1) return false;
    const auto fill = rect->attr("fill");
    if (!fill) return false;
    if (hexColour(*fill)) return true;
    if (fill->substr(0, 5) != "url(#" || fill->back() != ')') return false;
    const std::string_view id = fill->substr(5, fill->size() - 6);
    return std::any_of(gradients.begin(), gradients.end(),
                       [&](const auto& g) { return g.first == id && g.second == Stops::opaque; });
  }
  return false;
}

}  // namespace platform
