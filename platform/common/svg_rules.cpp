/*
 * Judges SVG text in a single forward pass, with a stack of open element names to match the
 * closing tags. Character data and attribute values are decoded first and checked afterwards, so a
 * rule sees the characters a reference stands for and not its spelling. The first broken rule ends
 * the pass with a reason. The same pass can hand each tag to a visitor, which may end it early;
 * the plain check is that pass without a visitor.
 */
#include "svg_rules.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Counted after a start tag is read and an empty element is popped again: 256 elements may be open
// at once, and the 257th is refused.
constexpr std::size_t kMaxDepth = 256;

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Drops the namespace prefix, so "xlink:href" is judged as "href" and "svg:script" as "script".
std::string_view localName(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Bytes from 0x80 up count as name characters, which keeps names in UTF-8 whole without decoding
// them.
bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// The caller keeps cp within 0x10FFFF, so four bytes suffice. For example 0xE9 takes the second
// branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Style sheet text: every url() points inside the picture, nothing is imported, and no escape
// can spell either in disguise.
bool styleIsSelfContained(std::string_view css, std::string& why) {
  const std::string text = lower(css);
  // CSS would read "u\72l(" as "url(", which the searches below would miss, so any backslash is
  // refused.
  if (text.find('\\') != std::string::npos) {
    why = "escapes in style text are not allowed";
    return false;
  }
  if (text.find("@import") != std::string::npos) {
    why = "@import is not allowed: a picture imports no style sheet";
    return false;
  }
  for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 4)) {
    // Skips blanks and an opening quote, so url('#a') passes and url(a.png) does not. A "url("
    // with nothing after it is refused too.
    std::size_t q = text.find_first_not_of(" \t\r\n\"'", at + 4);
    if (q == std::string::npos || text[q] != '#') {
      why = "url(...) must point inside the picture (url(#id))";
      return false;
    }
  }
  return true;
}

// Good for one run: the position, the open elements and the stop flag are not reset.
class SvgChecker {
 public:
  // `visit`, if any, is handed each tag as it is read, and may stop the reading.
  explicit SvgChecker(std::string_view s, const std::function<bool(const SvgTag&)>* visit = nullptr)
      : s_(s), visit_(visit) {}

  bool run(std::string& why) {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    bool sawRoot = false;
    while (at_ < s_.size() && !stopped_) {
      if (s_[at_] != '<') {
        // The references are already resolved in this text, so "&#64;import" inside a style
        // element is met as "@import".
        std::string text;
        if (!readText(text)) return fail(why);
        if (open_.empty()) {
          if (text.find_first_not_of(" \t\r\n") != std::string::npos) return fail(why, "text outside the <svg> element");
        } else if (inStyle() && !styleIsSelfContained(text, why_)) {
          return fail(why);
        } else if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
          handText();
        }
        continue;
      }
      if (starts("<!--")) {
        // The search starts after the opening four characters, so the dashes of "<!-->" cannot
        // serve as the end as well.
        const std::size_t end = s_.find("-->", at_ + 4);
        if (end == std::string_view::npos) return fail(why, "a comment is not closed");
        at_ = end + 3;
      } else if (starts("<![CDATA[")) {
        if (open_.empty()) return fail(why, "character data outside the <svg> element");
        const std::size_t end = s_.find("]]>", at_ + 9);
        if (end == std::string_view::npos) return fail(why, "character data is not closed");
        // Passed on as it stands, since XML resolves no references inside character data sections.
        if (inStyle() && !styleIsSelfContained(s_.substr(at_ + 9, end - at_ - 9), why_)) return fail(why);
        at_ = end + 3;
        handText();
      } else if (starts("<!")) {
        // Comments and character data also begin with "<!", so they have to be tested before this
        // branch.
        return fail(why, "a document type or declaration is not allowed (no DTD, no entities)");
      } else if (starts("<?")) {
        // Only the XML declaration, first thing in the file; a style sheet instruction would fetch.
        const std::size_t end = s_.find("?>", at_ + 2);
        // Position 3 counts as the start only when a byte order mark fills the first three bytes.
        const bool first = at_ == 0 || (at_ == 3 && s_.substr(0, 3) == "\xEF\xBB\xBF");
        // The white space after "xml" is required, which tells the declaration from
        // "<?xml-stylesheet".
        const bool declaration = s_.size() > at_ + 5 && s_.substr(at_ + 2, 3) == "xml" &&
                                 std::isspace(static_cast<unsigned char>(s_[at_ + 5]));
        if (end == std::string_view::npos || !first || !declaration)
          return fail(why, "processing instructions other than the XML declaration are not allowed");
        at_ = end + 2;
      } else if (starts("</")) {
        at_ += 2;
        const std::string_view name = readName();
        skipSpace();
        if (name.empty() || at_ >= s_.size() || s_[at_] != '>') return fail(why, "a closing tag is malformed");
        ++at_;
        // Names are compared as written, with prefix and case: </SVG> does not close <svg>.
        if (open_.empty() || open_.back() != name) return fail(why, "</" + std::string(name) + "> does not close the open element");
        open_.pop_back();
        if (visit_) {
          SvgTag t;
          t.name = name;
          t.closing = true;
          hand(t);
        }
      } else {
        if (open_.empty() && sawRoot) return fail(why, "more than one root element");
        bool empty = false;
        if (!readStartTag(empty)) return fail(why);
        // readStartTag has pushed the element, even an empty one, so the root is on the stack here
        // and can be checked before the pop below.
        if (open_.size() == 1 && !sawRoot) {
          sawRoot = true;
          if (lower(localName(open_[0])) != "svg") return fail(why, "the root element must be <svg>");
        }
        // An empty element has no closing tag to pop it. After a root of <svg/> the stack is empty
        // again, and sawRoot alone keeps a second root out.
        if (empty) open_.pop_back();
        if (open_.size() > kMaxDepth) return fail(why, "elements nest too deeply");
        if (visit_) {
          tag_.empty = empty;
          hand(tag_);
        }
      }
    }
    // A visitor's stop is a success although elements are still open; the text after that point
    // has not been judged.
    if (stopped_) return true;
    if (!open_.empty()) return fail(why, "<" + open_.back() + "> is not closed");
    if (!sawRoot) return fail(why, "there is no <svg> element");
    return true;
  }

 private:
  // A reason given by the caller wins, then the one a helper left in why_, then the general one.
  bool fail(std::string& why, const std::string& what = "") {
    why = !what.empty() ? what : !why_.empty() ? why_ : "not well-formed XML";
    return false;
  }
  bool starts(std::string_view p) const { return s_.substr(at_, p.size()) == p; }
  void skipSpace() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  std::string_view readName() {
    const std::size_t from = at_;
    while (at_ < s_.size() && isNameChar(s_[at_])) ++at_;
    return s_.substr(from, at_ - from);
  }
  bool inStyle() const { return !open_.empty() && lower(localName(open_.back())) == "style"; }
  // Needs a visitor; callers test visit_ first.
  void hand(const SvgTag& t) { stopped_ = !(*visit_)(t); }
  void handText() {
    if (!visit_) return;
    SvgTag t;
    t.text = true;
    hand(t);
  }

  // One reference after '&': the five of XML and character references; anything else would need
  // a document type to define it.
  bool readReference(std::string& out) {
    // at_ is on the '&'. The length limit keeps a stray '&' from pairing with a ';' far on in the
    // text.
    const std::size_t end = s_.find(';', at_);
    if (end == std::string_view::npos || end - at_ > 12) {
      why_ = "a '&' that starts no reference";
      return false;
    }
    const std::string_view ref = s_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
    static const std::pair<const char*, char> named[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [name, c] : named)
      if (ref == name) {
        out += c;
        return true;
      }
    if (ref.size() >= 2 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      unsigned long cp = 0;
      bool ok = !digits.empty();
      // "#x41" gives 4 * 16 + 1 = 65, the letter A. Once ok is false it stays false, so a number
      // that has passed 0x10FFFF is refused whatever later digits make of cp.
      for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : hex && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                           : -1;
        if (d < 0) ok = false;
        else cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        if (cp > 0x10FFFF) ok = false;
      }
      if (ok && cp != 0) {
        appendUtf8(out, cp);
        return true;
      }
      why_ = "a character reference that names no character";
      return false;
    }
    why_ = "the entity &" + std::string(ref) + "; is not allowed (no DTD, no entities)";
    return false;
  }

  // Appends decoded text up to the next '<' or the end of the input, and leaves at_ there.
  bool readText(std::string& out) {
    while (at_ < s_.size() && s_[at_] != '<') {
      if (s_[at_] == '&') {
        if (!readReference(out)) return false;
      } else {
        out += s_[at_++];
      }
    }
    return true;
  }

  // Starts on the '<'. On success at_ is past the '>' and the name is on open_, also when `empty`
  // is set; the caller pops it then.
  bool readStartTag(bool& empty) {
    ++at_;
    const std::string_view name = readName();
    if (name.empty()) {
      why_ = "a '<' that starts no element";
      return false;
    }
    // Prefix and case are dropped before the comparison, so "svg:feImage" matches "feimage".
    const std::string element = lower(localName(name));
    static const char* const banned[] = {"script", "foreignobject", "image", "feimage", "iframe", "embed",
                                         "object", "audio", "video", "canvas", "handler", "listener"};
    for (const char* b : banned)
      if (element == b) {
        why_ = "embedded images, scripts and foreign objects are not allowed (<" + std::string(name) + ">)";
        return false;
      }
    open_.emplace_back(name);
    if (visit_) {
      tag_ = SvgTag{};
      tag_.name = name;
    }
    std::vector<std::string_view> seen;
    for (;;) {
      // Remembers whether white space came before the next attribute: a="1"b="2" is refused. The
      // tag's end needs none, so both endings are tested before this is.
      const std::size_t before = at_;
      skipSpace();
      if (at_ >= s_.size()) {
        why_ = "<" + std::string(name) + "> is not closed";
        return false;
      }
      if (s_[at_] == '>') {
        ++at_;
        return true;
      }
      if (starts("/>")) {
        at_ += 2;
        empty = true;
        return true;
      }
      if (at_ == before) {
        why_ = "attributes of <" + std::string(name) + "> are not separated";
        return false;
      }
      const std::string_view attr = readName();
      skipSpace();
      if (attr.empty() || at_ >= s_.size() || s_[at_] != '=') {
        why_ = "an attribute of <" + std::string(name) + "> is malformed";
        return false;
      }
      ++at_;
      skipSpace();
      if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) {
        why_ = "attribute " + std::string(attr) + " of <" + std::string(name) + "> has no quoted value";
        return false;
      }
      const char quote = s_[at_++];
      std::string value;
      // Only the quote that opened the value ends it; the other kind is plain text inside.
      while (at_ < s_.size() && s_[at_] != quote) {
        if (s_[at_] == '<') {
          why_ = "a '<' inside attribute " + std::string(attr);
          return false;
        }
        if (s_[at_] == '&') {
          if (!readReference(value)) return false;
          tag_.references = true;
        } else {
          value += s_[at_++];
        }
      }
      if (at_ >= s_.size()) {
        why_ = "attribute " + std::string(attr) + " is not closed";
        return false;
      }
      ++at_;
      if (std::find(seen.begin(), seen.end(), attr) != seen.end()) {
        why_ = "attribute " + std::string(attr) + " appears twice";
        return false;
      }
      seen.push_back(attr);
      // Judged in decoded form, and before the value is moved into the tag on the next line.
      if (!attributeIsSafe(name, attr, value)) return false;
      if (visit_) tag_.attrs.emplace_back(attr, std::move(value));
    }
  }

  bool attributeIsSafe(std::string_view element, std::string_view attr, const std::string& value) {
    const std::string a = lower(localName(attr));
    // A prefix test, so every attribute whose local name begins with "on" is refused, whether or
    // not it is a known event.
    if (a.rfind("on", 0) == 0) {
      why_ = "event handler " + std::string(attr) + " on <" + std::string(element) + "> is not allowed: no scripts";
      return false;
    }
    if (a == "href" || a == "src") {
      // The first character that is not blank must be '#', so an empty href is refused as well.
      const std::size_t first = value.find_first_not_of(" \t\r\n");
      if (first == std::string::npos || value[first] != '#') {
        why_ = "<" + std::string(element) + "> refers to something outside itself (only href=\"#id\" is allowed)";
        return false;
      }
    }
    if (lower(attr).rfind("xmlns", 0) == 0) return true;  // a namespace name, never fetched
    // Run on all other attributes and not just "style", because fill, filter or clip-path can hold
    // a url() too.
    if (!styleIsSelfContained(value, why_)) {
      why_ = "attribute " + std::string(attr) + " of <" + std::string(element) + ">: " + why_;
      return false;
    }
    return true;
  }

  // A view of the caller's text. Tag names and attribute keys point into it, so that text must
  // outlive any tag a visitor keeps.
  std::string_view s_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  std::string why_;
  const std::function<bool(const SvgTag&)>* visit_;
  SvgTag tag_;  // the start tag being read, for `visit_`
  bool stopped_ = false;
};

}  // namespace

// Matches the key as spelled, prefix and case included: "href" does not find "xlink:href". The
// pointer is into this tag's own list.
const std::string* SvgTag::attr(std::string_view key) const {
  for (const auto& [k, v] : attrs)
    if (k == key) return &v;
  return nullptr;
}

// True for a tag without attributes.
bool SvgTag::only(std::initializer_list<std::string_view> known) const {
  return std::all_of(attrs.begin(), attrs.end(), [&](const auto& a) {
    return std::find(known.begin(), known.end(), a.first) != known.end();
  });
}

bool svgIsSelfContained(const std::string& svg, std::string& why) { return SvgChecker(svg).run(why); }

// The reason for a failure is dropped. Tags handed over before the failure have already reached
// `visit`, so a caller must look at the result before relying on them.
bool readSvgTags(std::string_view svg, const std::function<bool(const SvgTag&)>& visit) {
  std::string why;
  return SvgChecker(svg, &visit).run(why);
}

}  // namespace platform
