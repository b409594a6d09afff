/*
 * Turns a pack folder into a linked ArtPack of symbols, pictures, sounds and variants, and answers
 * lookups on it, including a span's tweened properties at a frame. A load passes through one
 * Loader: the index if asked for, the manifest text, its JSON, the top-level fields, the names and
 * then the contents of the symbols, the variants, and last the nesting check. Faults gather in
 * errors_, so one load can report many, and the pack is handed out only when there are none. Spans
 * and variants hold plain pointers into the pack's own tables.
 */
#include "art_pack.h"

#include "picture_index.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

using json = nlohmann::json;

// Walks the keys in order and carries the properties forward, since a key names only what it
// changes. Between two keys all six values are mixed linearly, and after the last key its values
// hold. For a span starting on frame 1 with x 0 and a key on frame 5 with x 100, frame 3 gives t =
// 2/4 and x = 50. The keys must ascend by frame, which readSpan enforces.
Props SpanDef::propsAt(int frame) const {
  Props p = props;
  if (keys.empty() || frame <= first) return p;
  Props from = props;
  int fromFrame = first;
  for (const TweenKey& k : keys) {
    Props to = from;
    if (k.x) to.x = *k.x;
    if (k.y) to.y = *k.y;
    if (k.scaleX) to.scaleX = *k.scaleX;
    if (k.scaleY) to.scaleY = *k.scaleY;
    if (k.rotation) to.rotation = *k.rotation;
    if (k.alpha) to.alpha = *k.alpha;
    if (frame <= k.frame) {
      // A key on the very frame already reached would divide by zero, so it counts as fully
      // arrived.
      const double t = k.frame == fromFrame ? 1.0 : double(frame - fromFrame) / (k.frame - fromFrame);
      auto mix = [t](double a, double b) { return a + (b - a) * t; };
      // The values are given by position, so their order must follow the order of the members of
      // Props.
      return {mix(from.x, to.x), mix(from.y, to.y), mix(from.scaleX, to.scaleX),
              mix(from.scaleY, to.scaleY), mix(from.rotation, to.rotation), mix(from.alpha, to.alpha)};
    }
    from = to;
    fromFrame = k.frame;
  }
  return from;
}

bool SymbolDef::stopsOn(int frame) const {
  return std::find(stops.begin(), stops.end(), frame) != stops.end();
}

const SymbolDef* ArtPack::symbol(const std::string& name) const {
  auto it = symbols.find(name);
  return it == symbols.end() ? nullptr : &it->second;
}

const VariantDef* ArtPack::variant(const std::string& name) const {
  auto it = variants.find(name);
  return it == variants.end() ? nullptr : &it->second;
}

// A picture without a substitute stands for itself, so a variant lists only what differs. The
// match is by address, so p must be a picture of the same pack.
const PictureAsset* VariantDef::resolve(const PictureAsset* p) const {
  auto it = pictures.find(p);
  return it == pictures.end() ? p : it->second;
}

namespace {

namespace fs = std::filesystem;

// What a pack may hold. Far beyond the game's own art, and small enough that no pack can make
// loading slow or large: files are looked at before they are read, numbers before they are used.
constexpr std::uintmax_t kMaxManifestBytes = 16 * 1024 * 1024;
constexpr std::uintmax_t kMaxPictureBytes = 1024 * 1024;
constexpr std::uintmax_t kMaxSoundBytes = 32 * 1024 * 1024;
constexpr std::uintmax_t kMaxIndexBytes = 64 * 1024 * 1024;
// Small enough for an int, so frame numbers can be cast to int once they have passed the range
// checks.
constexpr std::int64_t kMaxFrames = 100000;
constexpr double kMaxPosition = 100000;  // x, y and text boxes, in stage pixels
constexpr double kMaxScale = 1000;
constexpr double kMaxRotation = 100000;  // degrees
constexpr double kMaxTextSize = 1000;

// Collects faults with the place they were found in.
class Loader {
 public:
  // One Loader serves one load: its faults, bad pictures and nesting marks are not reset between
  // runs. The decoder is held by reference and must outlive it.
  Loader(std::string dir, PictureDecoder& decoder) : dir_(std::move(dir)), decoder_(decoder) {}

  // Takes the pack's index when it has one; a damaged index is set aside and the pictures are
  // measured instead.
  void readIndex(const std::string& file, LoadResult& result) {
    std::string text;
    if (file.empty()) {
      // The pack's own index is a file of the pack like any other: not a FIFO, not a device.
      std::string why;
      if (!readPackFile(kPictureIndexFile, kMaxIndexBytes, &text, why)) return;
    } else {
      // A file named by the caller need not lie in the pack, so it is opened as given. When it
      // does not open, the load goes on without an index.
      std::ifstream in(file, std::ios::binary);
      if (!in) return;
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
    }
    index_ = PictureIndex::parse(text, result.indexError);
  }

  LoadResult run(PackIndex useIndex, const std::string& indexFile) {
    LoadResult result;
    // Without this step index_ stays empty, and each picture is decoded in full and listed as
    // unindexed.
    if (useIndex == PackIndex::Use) readIndex(indexFile, result);
    ArtPack pack;
    pack.dir = dir_;
    const std::string manifestPath = dir_ + "/manifest.json";
    std::string why, text;
    if (!readPackFile("manifest.json", kMaxManifestBytes, &text, why)) {
      errors_.push_back(manifestPath + ": " + why);
      result.errors = errors_;
      return result;
    }
    json doc;
    try {
      doc = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
      errors_.push_back(manifestPath + ": not valid JSON: " + e.what());
      result.errors = errors_;
      return result;
    }
    // From here on fail() puts the manifest's path in front of each message; the faults raised
    // above spell it out themselves.
    where_ = manifestPath;
    if (!doc.is_object()) {
      fail("", "the manifest must be a JSON object");
      result.errors = errors_;
      return result;
    }
    readTop(doc, pack);
    // First the names of symbols and variants, so spans can refer to them wherever they stand.
    const bool variants = doc.contains("variants") && doc["variants"].is_object();
    if (variants)
      for (auto& [name, _] : doc["variants"].items()) pack.variants[name].name = name;
    if (doc.contains("symbols") && doc["symbols"].is_object()) {
      for (auto& [name, _] : doc["symbols"].items()) pack.symbols[name].name = name;
      // The entries made by the loop above are filled in place, not replaced, because spans
      // already read may point to them.
      for (auto& [name, js] : doc["symbols"].items()) readSymbol(name, js, pack);
    }
    readVariants(doc, pack);
    if (!pack.root.empty() && !pack.symbol(pack.root))
      fail("", "root symbol \"" + pack.root + "\" is not defined");
    // Runs once all symbols are read, since the search follows span pointers into other symbols,
    // whatever their place in the manifest.
    for (const auto& [name, sym] : pack.symbols) checkNesting(sym);
    // Spans point into the tables being moved here, so the containers for symbols, pictures and
    // variants must keep their elements in place when moved, as std::map does.
    if (errors_.empty()) result.pack = std::move(pack);
    result.errors = errors_;
    result.unindexed = std::move(unindexed_);
    return result;
  }

 private:
  // An empty place leaves out the middle part of the message, for faults of the manifest as a
  // whole.
  void fail(const std::string& place, const std::string& what) {
    errors_.push_back(where_ + (place.empty() ? "" : ": " + place) + ": " + what);
  }

  // True only when the key is there and passes ok, after which the caller may read the value as
  // that type. An absent optional key is silent and the field keeps its default, but a value of
  // the wrong type is a fault even when the key is optional. The typeName completes a sentence, so
  // it carries its own article, as in "a number".
  template <class Pred>
  bool want(const json& obj, const char* key, Pred ok, const char* typeName,
            const std::string& place, bool required) {
    if (!obj.contains(key)) {
      if (required) fail(place, std::string("missing \"") + key + "\" (" + typeName + ")");
      return false;
    }
    if (!ok(obj[key])) {
      fail(place, std::string("\"") + key + "\" must be " + typeName);
      return false;
    }
    return true;
  }
  static bool isNum(const json& j) { return j.is_number(); }
  // A whole number, of any size JSON can write.
  static std::optional<std::int64_t> whole(const json& j) {
    // The unsigned case comes first, because is_number_integer is true for unsigned numbers too. A
    // value above INT64_MAX is held at INT64_MAX, so the range checks of the callers see a huge
    // number and not one wrapped to a negative.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : j.get<std::int64_t>();
    if (j.is_number_integer()) return j.get<std::int64_t>();
    return std::nullopt;
  }
  // A number for `key` from lo to hi, or a fault naming both.
  bool numberIn(const json& obj, const char* key, double lo, double hi, const std::string& place, double& out) {
    // The out value changes only on success, so an absent or faulty key leaves the default that
    // the caller put there.
    if (!want(obj, key, isNum, "a number", place, false)) return false;
    const double v = obj[key].get<double>();
    // Written as a negated range so that a NaN, which fails every comparison, would also count as
    // outside.
    if (!(v >= lo && v <= hi)) {
      fail(place, std::string("\"") + key + "\" must lie between " + formatLimit(lo) + " and " + formatLimit(hi));
      return false;
    }
    out = v;
    return true;
  }
  static std::string formatLimit(double v) {
    std::ostringstream ss;
    ss << v;
    return ss.str();
  }

  // A file of the pack, looked at before anything is read: a regular file (a link may point to
  // one inside the pack), no larger than `cap`. Read into `text` when given.
  bool readPackFile(const std::string& rel, std::uintmax_t cap, std::string* text, std::string& why) {
    const fs::path full = fs::path(dir_) / rel;
    std::error_code ec;
    // This looks at the link itself, not its target, so a dangling link passes here and is caught
    // by the status check further down.
    const fs::file_status link = fs::symlink_status(full, ec);
    if (ec || !fs::exists(link)) {
      why = "cannot be read (missing file?)";
      return false;
    }
    // Through any link on the way, the file must lie inside the pack.
    const std::string target = fs::weakly_canonical(full, ec).string();
    const std::string& inside = packRoot();
    // The prefix ends in the '/' that packRoot adds, so a pack in /art/pack does not take in
    // /art/pack2/a.svg. An empty root, left when the folder cannot be resolved, refuses every
    // file.
    if (ec || inside.empty() || target.compare(0, inside.size(), inside) != 0) {
      why = "is a link out of the pack";
      return false;
    }
    // Unlike symlink_status above, status follows links, so the tests of kind below are about the
    // file that would really be read.
    const fs::file_status st = fs::status(full, ec);
    if (ec || !fs::exists(st)) {
      why = "cannot be read (missing file?)";
      return false;
    }
    if (fs::is_directory(st)) {
      why = "is a folder, not a file";
      return false;
    }
    // Opening a FIFO for reading can wait for a writer without end, so the kind is settled before
    // the file is opened.
    if (!fs::is_regular_file(st)) {
      why = "is not a regular file (a FIFO, a device or a socket)";
      return false;
    }
    const std::uintmax_t size = fs::file_size(full, ec);
    if (ec || size > cap) {
      why = "is larger than " + std::to_string(cap) + " bytes";
      return false;
    }
    // Sounds are only looked at: readTop passes null and needs just the verdict.
    if (!text) return true;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
      why = "cannot be read";
      return false;
    }
    // No more than the size measured above is read, so the cap holds even if the file grows in the
    // meantime. A file that shrank leaves a shorter text, while even one further byte is a fault.
    text->assign(static_cast<std::size_t>(size), '\0');
    in.read(text->data(), static_cast<std::streamsize>(size));
    text->resize(static_cast<std::size_t>(in.gcount()));
    if (in.peek() != std::char_traits<char>::eof()) {
      why = "grew while it was read";
      return false;
    }
    return true;
  }
  // The pack's folder as links resolve, with a trailing '/'.
  const std::string& packRoot() {
    // Resolved on first use and then kept, since each file of the pack is compared with it.
    if (root_.empty()) {
      std::error_code ec;
      const fs::path r = fs::canonical(dir_, ec);
      if (!ec) root_ = r.string() + "/";
    }
    return root_;
  }
  static bool isInt(const json& j) { return j.is_number_integer(); }
  static bool isStr(const json& j) { return j.is_string(); }
  static bool isBool(const json& j) { return j.is_boolean(); }

  // Judges only the spelling of the path: an empty or absolute path, a backslash, a ".." part or
  // an empty part as in "a//b" is refused. Where links lead is settled later by readPackFile.
  static bool safeRelative(const std::string& p) {
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
    std::stringstream ss(p);
    std::string part;
    while (std::getline(ss, part, '/'))
      if (part == ".." || part.empty()) return false;
    return true;
  }

  std::optional<Colour> colour(const json& j, const std::string& place, const char* key) {
    if (!j.is_string()) {
      fail(place, std::string("\"") + key + "\" must be a colour \"#RRGGBB\"");
      return std::nullopt;
    }
    const std::string s = j.get<std::string>();
    if (s.size() != 7 || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
      fail(place, std::string("\"") + key + "\" must be a colour \"#RRGGBB\", not \"" + s + "\"");
      return std::nullopt;
    }
    // The test above leaves exactly six hex digits, so stoul cannot throw here: "#FF8000" gives
    // 0xFF8000, which is 16744448.
    return static_cast<Colour>(std::stoul(s.substr(1), nullptr, 16));
  }

  void readTop(const json& doc, ArtPack& pack) {
    if (want(doc, "format", isInt, "an integer", "", true) && doc["format"] != 1)
      fail("", "\"format\" must be 1");
    if (want(doc, "stage", [](const json& j) { return j.is_object(); }, "an object", "", true)) {
      const json& st = doc["stage"];
      if (want(st, "width", isNum, "a number", "stage", true)) pack.width = st["width"];
      if (want(st, "height", isNum, "a number", "stage", true)) pack.height = st["height"];
      if (pack.width <= 0 || pack.height <= 0) fail("stage", "width and height must be positive");
      else if (pack.width > kMaxPosition || pack.height > kMaxPosition)
        fail("stage", "width and height must be at most " + formatLimit(kMaxPosition));
    }
    if (want(doc, "fps", isNum, "a number", "", true)) {
      pack.fps = doc["fps"];
      if (pack.fps < 1 || pack.fps > 120) fail("", "\"fps\" must lie between 1 and 120");
    }
    if (want(doc, "root", isStr, "a string", "", true)) pack.root = doc["root"];
    if (doc.contains("sounds")) {
      if (!doc["sounds"].is_object()) {
        fail("", "\"sounds\" must be an object");
      } else {
        for (auto& [name, js] : doc["sounds"].items()) {
          const std::string place = "sound " + name;
          if (!js.is_string()) { fail(place, "must be a file path"); continue; }
          const std::string rel = js.get<std::string>();
          if (!safeRelative(rel)) { fail(place, "path \"" + rel + "\" must stay inside the pack"); continue; }
          const std::string full = dir_ + "/" + rel;
          std::string why;
          // The file's contents are not loaded; the pack keeps only the full path.
          if (!readPackFile(rel, kMaxSoundBytes, nullptr, why)) { fail(place, "file " + full + " " + why); continue; }
          pack.sounds[name] = full;
        }
      }
    }
    // The result is not used, because run() tests the type again before it walks the symbols; this
    // call only reports a missing or wrong one.
    want(doc, "symbols", [](const json& j) { return j.is_object(); }, "an object", "", true);
  }

  void readVariants(const json& doc, ArtPack& pack) {
    if (!doc.contains("variants")) return;
    if (!doc["variants"].is_object()) {
      fail("", "\"variants\" must be an object");
      return;
    }
    for (auto& [name, vj] : doc["variants"].items()) {
      const std::string place = "variant " + name;
      // Finds the entry that run() made before the symbols were read, the same one that spans
      // naming this variant already point to.
      VariantDef& v = pack.variants[name];
      if (!vj.is_object()) {
        fail(place, "must be an object of picture -> substitute picture");
        continue;
      }
      for (auto& [from, to] : vj.items()) {
        const std::string pplace = place + ", picture " + from;
        if (!to.is_string()) {
          fail(pplace, "the substitute must be a file path");
          continue;
        }
        // Both paths go through the shared table, so the key stored below is the very address a
        // span holds for that picture, which is what resolve looks up. A picture that no span
        // places is loaded here as well.
        const PictureAsset* a = picture(from, pplace, pack);
        const PictureAsset* b = picture(to.get<std::string>(), pplace, pack);
        if (!a || !b) continue;
        if (!(a->viewBox == b->viewBox)) {
          fail(pplace, "the substitute " + b->path + " must have the same view box");
          continue;
        }
        v.pictures[a] = b;
      }
    }
  }

  // Each path is loaded once, and later requests get the same address in the pack's table. A path
  // that failed is remembered too, so its fault is reported only at the first place that used it,
  // and later users get null without a second message.
  const PictureAsset* picture(const std::string& rel, const std::string& place, ArtPack& pack) {
    auto it = pack.pictures.find(rel);
    if (it != pack.pictures.end()) return &it->second;
    if (badPictures_.count(rel)) return nullptr;
    if (!safeRelative(rel)) {
      fail(place, "picture path \"" + rel + "\" must stay inside the pack");
      badPictures_.insert({rel, true});
      return nullptr;
    }
    const std::string full = dir_ + "/" + rel;
    PictureAsset pic;
    std::string why;
    if (!readPackFile(rel, kMaxPictureBytes, &pic.svg, why)) {
      fail(place, "picture " + full + " " + why);
      badPictures_.insert({rel, true});
      return nullptr;
    }
    pic.path = rel;
    // The path and the SVG text are set before this, as the picture is all that fill is given to
    // work from. When there is no index or fill fails, the path is noted as unindexed and the
    // picture takes the full decode instead of accept.
    const bool indexed = index_ && index_->fill(pic);
    if (!indexed) unindexed_.push_back(rel);
    if (!(indexed ? decoder_.accept(pic, why) : decoder_.decode(pic, why))) {
      fail(place, "picture " + full + " is not a usable SVG: " + why);
      badPictures_.insert({rel, true});
      return nullptr;
    }
    return &pack.pictures.emplace(rel, std::move(pic)).first->second;
  }

  void readSymbol(const std::string& name, const json& js, ArtPack& pack) {
    SymbolDef& sym = pack.symbols[name];
    const std::string place = "symbol " + name;
    if (!js.is_object()) { fail(place, "must be an object"); return; }
    // The frame count comes before the stops and layers, because both are checked against
    // sym.frames.
    if (want(js, "frames", isInt, "an integer", place, true)) {
      const std::int64_t frames = *whole(js["frames"]);
      if (frames < 1) fail(place, "\"frames\" must be at least 1");
      else if (frames > kMaxFrames) fail(place, "\"frames\" must be at most " + std::to_string(kMaxFrames));
      // Even a faulty count is brought into range, so the checks below have a usable number: 0
      // becomes 1 and 200000 becomes 100000. The fault is already recorded, so the pack is refused
      // all the same.
      sym.frames = static_cast<int>(std::clamp<std::int64_t>(frames, 1, kMaxFrames));
    }
    if (js.contains("stops")) {
      if (!js["stops"].is_array()) {
        fail(place, "\"stops\" must be an array of frame numbers");
      } else {
        for (const json& f : js["stops"]) {
          // Empty for anything but a whole number, so 2.5 or "2" is reported just like a frame out
          // of range.
          const std::optional<std::int64_t> stop = whole(f);
          if (!stop || *stop < 1 || *stop > sym.frames)
            fail(place, "stop " + f.dump() + " is not a frame of this symbol (1.." +
                            std::to_string(sym.frames) + ")");
          else
            sym.stops.push_back(static_cast<int>(*stop));
        }
      }
    }
    if (!want(js, "layers", [](const json& j) { return j.is_array(); }, "an array", place, true))
      return;
    int li = 0;
    for (const json& lj : js["layers"]) {
      ++li;
      LayerDef layer;
      std::string lplace = place + ", layer " + std::to_string(li);
      if (!lj.is_object()) { fail(lplace, "must be an object"); continue; }
      if (lj.contains("name") && lj["name"].is_string()) {
        layer.name = lj["name"];
        lplace += " (" + layer.name + ")";
      }
      if (!want(lj, "spans", [](const json& j) { return j.is_array(); }, "an array", lplace, true))
        continue;
      // Starting at 0 lets the first span begin on frame 1. Only spans that were read successfully
      // move lastFrame on.
      int si = 0, lastFrame = 0;
      for (const json& sj : lj["spans"]) {
        ++si;
        SpanDef span;
        // Both ends of a span are inclusive, so the next one must start later than the last frame:
        // [1, 5] followed by [5, 9] is a fault, while [1, 5] followed by [7, 9] just leaves frame
        // 6 of the layer empty. Spans in different layers may share frames.
        if (readSpan(sj, lplace + ", span " + std::to_string(si), sym, span, pack)) {
          if (span.first <= lastFrame)
            fail(lplace + ", span " + std::to_string(si), "overlaps the span before it or is out of order");
          lastFrame = span.last;
          layer.spans.push_back(std::move(span));
        }
      }
      sym.layers.push_back(std::move(layer));
    }
  }

  // Goes on after a fault where it can, so that one load reports more of them. False keeps the
  // span out of its layer; a fault in a lesser field, such as a number or the tint, is recorded
  // but still gives true. The place is taken by value because the span's name is added to it.
  bool readSpan(const json& sj, std::string place, const SymbolDef& sym, SpanDef& span, ArtPack& pack) {
    if (!sj.is_object()) { fail(place, "must be an object"); return false; }
    if (sj.contains("name") && sj["name"].is_string()) {
      span.name = sj["name"];
      place += " (" + span.name + ")";
    } else if (sj.contains("name")) {
      fail(place, "\"name\" must be a string");
    }
    bool ok = true;
    if (want(sj, "frames", [](const json& j) {
          return j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer();
        }, "[first, last] frame numbers", place, true)) {
      const std::int64_t first = *whole(sj["frames"][0]), last = *whole(sj["frames"][1]);
      if (first < 1 || last > sym.frames || first > last) {
        fail(place, "frame range [" + std::to_string(first) + ", " + std::to_string(last) +
                        "] is out of bounds (the symbol has " + std::to_string(sym.frames) + " frames)");
        ok = false;
      } else {
        span.first = static_cast<int>(first);
        span.last = static_cast<int>(last);
      }
    } else {
      ok = false;
    }
    // Each contains() adds 0 or 1, so both a span that places nothing and one that places several
    // things are refused.
    const int kinds = sj.contains("picture") + sj.contains("symbol") + sj.contains("text");
    if (kinds != 1) {
      fail(place, "must place exactly one of \"picture\", \"symbol\" or \"text\"");
      return false;
    }
    if (sj.contains("picture")) {
      span.kind = SpanDef::Kind::Picture;
      if (!want(sj, "picture", isStr, "a file path", place, true)) return false;
      span.picture = picture(sj["picture"], place, pack);
      if (!span.picture) ok = false;
    } else if (sj.contains("symbol")) {
      span.kind = SpanDef::Kind::Symbol;
      if (!want(sj, "symbol", isStr, "a symbol name", place, true)) return false;
      span.symbolName = sj["symbol"];
      // The symbol may not have been read yet, or may be the one being read, so only its address
      // is taken here.
      span.symbol = pack.symbol(span.symbolName);
      if (!span.symbol) {
        fail(place, "unknown symbol \"" + span.symbolName + "\"");
        ok = false;
      }
    } else {
      span.kind = SpanDef::Kind::Text;
      ok = readText(sj["text"], place, span.text) && ok;
    }
    numberIn(sj, "x", -kMaxPosition, kMaxPosition, place, span.props.x);
    numberIn(sj, "y", -kMaxPosition, kMaxPosition, place, span.props.y);
    double scale = 1;
    numberIn(sj, "scale", -kMaxScale, kMaxScale, place, scale);
    // The common scale goes to both axes first, so scaleX or scaleY overrides it for its own axis:
    // scale 2 with scaleY 3 gives 2 and 3.
    span.props.scaleX = span.props.scaleY = scale;
    numberIn(sj, "scaleX", -kMaxScale, kMaxScale, place, span.props.scaleX);
    numberIn(sj, "scaleY", -kMaxScale, kMaxScale, place, span.props.scaleY);
    numberIn(sj, "rotation", -kMaxRotation, kMaxRotation, place, span.props.rotation);
    numberIn(sj, "alpha", 0, 1, place, span.props.alpha);
    if (want(sj, "visible", isBool, "true or false", place, false)) span.visible = sj["visible"];
    if (want(sj, "pointer", isBool, "true or false", place, false)) span.pointer = sj["pointer"];
    if (sj.contains("tint")) span.tint = colour(sj["tint"], place, "tint");
    if (want(sj, "variant", isStr, "a variant name", place, false)) {
      span.variant = pack.variant(sj["variant"]);
      if (!span.variant) fail(place, "unknown variant \"" + sj["variant"].get<std::string>() + "\"");
    }
    if (sj.contains("keys")) {
      if (!sj["keys"].is_array()) {
        fail(place, "\"keys\" must be an array");
      } else {
        // The span's own properties already describe its first frame, so keys start at least one
        // frame later and must strictly ascend. In a span [10, 20] a key on 10 or 21 is refused
        // and one on 15 is taken. The interpolation in propsAt relies on this order.
        int prev = span.first;
        for (const json& kj : sj["keys"]) {
          TweenKey k;
          if (!kj.is_object() || !kj.contains("frame") || !kj["frame"].is_number_integer()) {
            fail(place, "each tween key needs an integer \"frame\"");
            continue;
          }
          const std::int64_t frame = *whole(kj["frame"]);
          if (frame <= prev || frame > span.last) {
            fail(place, "tween key frame " + std::to_string(frame) +
                            " must come after frame " + std::to_string(prev) + " and within the span");
            continue;
          }
          k.frame = static_cast<int>(frame);
          prev = k.frame;
          // An absent or faulty property stays empty, which propsAt reads as unchanged since the
          // key before.
          auto opt = [&](const char* key, double limit, std::optional<double>& out) {
            if (!kj.contains(key)) return;
            if (!kj[key].is_number()) {
              fail(place, std::string("tween key \"") + key + "\" must be a number");
              return;
            }
            const double v = kj[key].get<double>();
            // Alpha runs from 0 up to its limit; the other properties may go equally far to either
            // side of zero.
            const double lo = std::string(key) == "alpha" ? 0 : -limit;
            if (!(v >= lo && v <= limit))
              fail(place, std::string("tween key \"") + key + "\" must lie between " + formatLimit(lo) + " and " +
                              formatLimit(limit));
            else
              out = v;
          };
          opt("x", kMaxPosition, k.x);
          opt("y", kMaxPosition, k.y);
          opt("scaleX", kMaxScale, k.scaleX);
          opt("scaleY", kMaxScale, k.scaleY);
          if (kj.contains("scale")) {
            std::optional<double> s;
            opt("scale", kMaxScale, s);
            k.scaleX = k.scaleY = s;
          }
          opt("rotation", kMaxRotation, k.rotation);
          opt("alpha", 1, k.alpha);
          span.keys.push_back(k);
        }
      }
    }
    return ok;
  }

  // A symbol may not contain itself, directly or through others: its instance would never end.
  // Reports the span that closes each loop, with the chain of symbols.
  void checkNesting(const SymbolDef& sym) {
    // A depth-first walk with three marks: 0 for not seen, which is what the map gives a new key,
    // 1 for on the current path and 2 for done. A symbol that is done is not walked again, however
    // many spans place it.
    if (nesting_[&sym] != 0) return;
    nesting_[&sym] = 1;  // on the path
    chain_.push_back(sym.name);
    int li = 0;
    for (const LayerDef& layer : sym.layers) {
      ++li;
      int si = 0;
      for (const SpanDef& span : layer.spans) {
        ++si;
        if (span.kind != SpanDef::Kind::Symbol || !span.symbol) continue;
        // Only a mark of 1 closes a loop; a symbol marked 2 is merely placed in more than one
        // spot.
        if (nesting_[span.symbol] == 1) {
          std::string loop;
          // The walk may have entered the loop from outside, so the chain is cut at the repeated
          // symbol: with X, A and B on the path and B placing A, the message ends in "A > B > A".
          for (auto it = std::find(chain_.begin(), chain_.end(), span.symbol->name); it != chain_.end(); ++it)
            loop += *it + " > ";
          std::string place = "symbol " + sym.name + ", layer " + std::to_string(li);
          if (!layer.name.empty()) place += " (" + layer.name + ")";
          place += ", span " + std::to_string(si);
          if (!span.name.empty()) place += " (" + span.name + ")";
          fail(place, "symbol \"" + span.symbol->name + "\" contains itself: " + loop + span.symbol->name);
        } else {
          checkNesting(*span.symbol);
        }
      }
    }
    // Undoes the push above, so that the next symbol placed by the caller sees only its own
    // ancestors on the chain.
    chain_.pop_back();
    nesting_[&sym] = 2;  // done
  }

  // False only when the value is not an object. Other faults are recorded and leave the field's
  // default in t.
  bool readText(const json& tj, const std::string& place, TextStyle& t) {
    if (!tj.is_object()) { fail(place, "\"text\" must be an object"); return false; }
    const std::string tp = place + ", text";
    if (want(tj, "text", isStr, "a string", tp, false)) t.text = tj["text"];
    // The lower limit keeps the size above zero, while the box's width and height may be 0.
    numberIn(tj, "size", 1e-3, kMaxTextSize, tp, t.size);
    numberIn(tj, "width", 0, kMaxPosition, tp, t.width);
    numberIn(tj, "height", 0, kMaxPosition, tp, t.height);
    if (want(tj, "bold", isBool, "true or false", tp, false)) t.bold = tj["bold"];
    if (tj.contains("colour")) {
      if (auto c = colour(tj["colour"], tp, "colour")) t.colour = *c;
    }
    if (want(tj, "align", isStr, "left, center or right", tp, false)) {
      const std::string a = tj["align"];
      if (a == "left") t.align = TextStyle::Align::Left;
      else if (a == "center") t.align = TextStyle::Align::Center;
      else if (a == "right") t.align = TextStyle::Align::Right;
      else fail(tp, "\"align\" must be left, center or right");
    }
    return true;
  }

  std::string dir_;
  std::string root_;
  PictureDecoder& decoder_;
  std::string where_;
  std::vector<std::string> errors_;
  // Only the presence of a key counts; the stored value is not read.
  std::map<std::string, bool> badPictures_;
  std::optional<PictureIndex> index_;
  // Paths in the order they were first met, including pictures whose decode then fails.
  std::vector<std::string> unindexed_;
  std::map<const SymbolDef*, int> nesting_;
  // Names of the symbols marked 1 in nesting_, outermost first; the two must change together.
  std::vector<std::string> chain_;
};

}  // namespace

// A fresh Loader for each call, so no fault or picture carries over from one load to the next.
LoadResult loadArtPack(const std::string& dir, PictureDecoder& decoder, PackIndex index, const std::string& indexFile) {
  return Loader(dir, decoder).run(index, indexFile);
}

}  // namespace eng
