// Where a picture has paint: one bit per cell of its grid, row after row. A full-stage picture
// has hundreds of thousands of cells and a pack hundreds of pictures, so a cell takes a bit, not
// a byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Coverage {
 public:
  // `cells` cells, all painted or all not.
  void assign(std::size_t cells, bool painted) {
    cells_ = cells;
    words_.assign(wordsFor(cells), painted ? ~Word(0) : Word(0));
    trimTail();
  }
  // Grows with cells painted or not, or drops the cells past `cells`.
  void resize(std::size_t cells, bool painted = false) {
    const std::size_t old = cells_;
    if (cells < old) {
      cells_ = cells;
      words_.resize(wordsFor(cells));
      trimTail();
      return;
    }
    words_.resize(wordsFor(cells), 0);
    cells_ = cells;
    if (painted) setRun(old, cells - old);
  }
  void clear() { assign(0, false); }

  std::size_t size() const { return cells_; }
  bool empty() const { return cells_ == 0; }
  bool operator[](std::size_t i) const { return (words_[i / kBits] >> (i % kBits)) & 1; }
  void set(std::size_t i) { words_[i / kBits] |= Word(1) << (i % kBits); }
  // Paints the `n` cells from `at` on.
  void setRun(std::size_t at, std::size_t n) {
    while (n > 0 && at % kBits != 0) {
      set(at++);
      --n;
    }
    for (; n >= kBits; n -= kBits, at += kBits) words_[at / kBits] = ~Word(0);
    while (n-- > 0) set(at++);
  }
  std::size_t bytes() const { return words_.capacity() * sizeof(Word); }

  friend bool operator==(const Coverage& a, const Coverage& b) {
    return a.cells_ == b.cells_ && a.words_ == b.words_;
  }

 private:
  using Word = std::uint64_t;
  static constexpr std::size_t kBits = 64;
  static std::size_t wordsFor(std::size_t cells) { return (cells + kBits - 1) / kBits; }
  // The bits past the last cell stay clear, so equal coverages compare equal word for word.
  void trimTail() {
    if (cells_ % kBits != 0) words_.back() &= (Word(1) << (cells_ % kBits)) - 1;
  }

  std::vector<Word> words_;
  std::size_t cells_ = 0;
};

}  // namespace eng
