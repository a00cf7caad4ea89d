// The reading sentence an analysis walks, in a buffer of the analysis' own.
// The caller hands the text in; the walk may rewrite a variant kanji into the
// plain text's longer form in place, so the buffer has the reader's capacity
// whatever the text's length, and the capacity is the type's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "sentence/sentence_model.h"

namespace ribaso {

class ReadingBuffer {
 public:
  static constexpr std::size_t kCapacity = kInputBufKunSize;  // one reading sentence and a NUL

  // A text longer than the capacity is cut; the readers never pass one.
  void fill(std::string_view text) {
    const std::size_t n = std::min(text.size(), kCapacity - 1);
    std::memmove(text_.data(), text.data(), n);  // the text may be this buffer's own
    text_[n] = '\0';
  }
  char *data() { return text_.data(); }
  std::string_view view() const { return text_.data(); }
  // Whether `p` points into the text, so that a rewrite there has its room.
  bool holds(const char *p) const { return p >= text_.data() && p < text_.data() + kCapacity; }

 private:
  std::array<char, kCapacity> text_{};
};

}  // namespace ribaso
