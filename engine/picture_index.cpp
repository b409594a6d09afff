#include "picture_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace eng {

// The file: a line naming the format, then per picture its path, the hash of its SVG text, the
// view box, the cell size and grid, and the coverage as runs of cells that alternate between
// unpainted and painted, starting with unpainted. Numbers are unsigned LEB128 varints or
// little-endian IEEE doubles.
namespace {

constexpr std::string_view kMagic = "makeover picture index 1\n";
constexpr int kMaxCells = 8192;  // a side of 4096 units at half-unit cells

void putVarint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>(0x80 | (v & 0x7f)));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

void putDouble(std::string& out, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(bits >> (8 * i)));
}

// Reads from a byte string; any read past the end or out of range marks it failed.
struct Reader {
  const std::string& s;
  std::size_t at = 0;
  bool failed = false;

  bool done() const { return at >= s.size(); }
  std::uint64_t varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at >= s.size()) break;
      const auto byte = static_cast<unsigned char>(s[at++]);
      v |= std::uint64_t(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return v;
    }
    failed = true;
    return 0;
  }
  double number() {
    if (s.size() - at < 8 || at > s.size()) {
      failed = true;
      return 0;
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t(static_cast<unsigned char>(s[at + i])) << (8 * i);
    at += 8;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  std::string bytes(std::uint64_t n) {
    if (n > s.size() - at) {
      failed = true;
      return {};
    }
    std::string out = s.substr(at, n);
    at += n;
    return out;
  }
};

}  // namespace

std::optional<PictureIndex> PictureIndex::parse(const std::string& bytes, std::string& error) {
  if (bytes.compare(0, kMagic.size(), kMagic) != 0) {
    error = "it is not a picture index of this format";
    return std::nullopt;
  }
  PictureIndex index;
  Reader r{bytes, kMagic.size()};
  while (!r.done() && !r.failed) {
    const std::string path = r.bytes(r.varint());
    Entry e;
    const std::string hash = r.bytes(e.hash.size());
    if (!r.failed) std::memcpy(e.hash.data(), hash.data(), e.hash.size());
    e.viewBox.x0 = r.number();
    e.viewBox.y0 = r.number();
    e.viewBox.x1 = r.number();
    e.viewBox.y1 = r.number();
    e.cellSize = r.number();
    const std::uint64_t cx = r.varint(), cy = r.varint();
    e.runs = r.bytes(r.varint());
    if (r.failed) break;
    const double w = e.viewBox.width(), h = e.viewBox.height();
    if (path.empty() || !(e.cellSize > 0) || !(w > 0) || !(h > 0) || cx < 1 || cy < 1 || cx > kMaxCells ||
        cy > kMaxCells || std::ceil(w / e.cellSize) != double(cx) || std::ceil(h / e.cellSize) != double(cy)) {
      error = "the entry of " + (path.empty() ? std::string("a picture") : path) + " is not a grid of its view box";
      return std::nullopt;
    }
    e.cellsX = static_cast<int>(cx);
    e.cellsY = static_cast<int>(cy);
    // The runs must cover the grid exactly.
    Reader runs{e.runs};
    std::uint64_t cells = 0;
    while (!runs.done() && !runs.failed && cells <= cx * cy) {
      const std::uint64_t n = runs.varint();
      cells += std::min<std::uint64_t>(n, cx * cy + 1);
    }
    if (runs.failed || cells != cx * cy) {
      error = "the coverage of " + path + " does not fill its grid";
      return std::nullopt;
    }
    index.entries_[path] = std::move(e);
  }
  if (r.failed) {
    error = "it ends in the middle of an entry";
    return std::nullopt;
  }
  return index;
}

std::string PictureIndex::write(const std::map<std::string, PictureAsset>& pictures) {
  std::string out(kMagic);
  for (const auto& [path, pic] : pictures) {
    putVarint(out, path.size());
    out += path;
    const Sha256 hash = sha256(pic.svg);
    out.append(reinterpret_cast<const char*>(hash.data()), hash.size());
    putDouble(out, pic.viewBox.x0);
    putDouble(out, pic.viewBox.y0);
    putDouble(out, pic.viewBox.x1);
    putDouble(out, pic.viewBox.y1);
    putDouble(out, pic.cellSize);
    putVarint(out, static_cast<std::uint64_t>(pic.cellsX));
    putVarint(out, static_cast<std::uint64_t>(pic.cellsY));
    std::string runs;
    unsigned char value = 0;
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < pic.coverage.size(); ++i) {
      const unsigned char v = pic.coverage[i] ? 1 : 0;
      if (v == value) {
        ++count;
        continue;
      }
      putVarint(runs, count);
      value = v;
      count = 1;
    }
    putVarint(runs, count);
    putVarint(out, runs.size());
    out += runs;
  }
  return out;
}

bool PictureIndex::fill(PictureAsset& pic) const { return fill(pic, sha256(pic.svg)); }

bool PictureIndex::fill(PictureAsset& pic, const Sha256& hash) const {
  auto it = entries_.find(pic.path);
  if (it == entries_.end() || it->second.hash != hash) return false;
  const Entry& e = it->second;
  pic.viewBox = e.viewBox;
  pic.cellSize = e.cellSize;
  pic.cellsX = e.cellsX;
  pic.cellsY = e.cellsY;
  pic.coverage.assign(static_cast<std::size_t>(e.cellsX) * e.cellsY, false);
  // The painted bounds come from the runs, cell for cell what a scan of the coverage finds: a run
  // within one row spans its own columns, a run over a row's end every column.
  const std::size_t cx = static_cast<std::size_t>(e.cellsX);
  std::size_t x0 = cx, y0 = SIZE_MAX, x1 = 0, y1 = 0;
  Reader runs{e.runs};
  std::size_t at = 0;
  bool painted = false;
  while (!runs.done()) {
    const std::size_t n = runs.varint();
    if (painted && n > 0) {
      pic.coverage.setRun(at, n);
      const std::size_t last = at + n - 1, top = at / cx, bottom = last / cx;
      y0 = std::min(y0, top);
      y1 = std::max(y1, bottom);
      x0 = std::min(x0, top == bottom ? at % cx : 0);
      x1 = std::max(x1, top == bottom ? last % cx : cx - 1);
    }
    at += n;
    painted = !painted;
  }
  const Rect& vb = pic.viewBox;
  const double c = pic.cellSize;
  if (y0 == SIZE_MAX)
    pic.paintedBounds = {};
  else
    pic.paintedBounds = {vb.x0 + double(x0) * c, vb.y0 + double(y0) * c, vb.x0 + double(x1 + 1) * c,
                         vb.y0 + double(y1 + 1) * c};
  return true;
}

}  // namespace eng
