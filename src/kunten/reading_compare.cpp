// Old kana usage is folded only where one letter always becomes one letter;
// は行 read as わ行 inside a word (言ふ, 思ひ) depends on the word, and both
// texts spell their okurigana alike anyway, since the model copies them.
#include "kunten/reading_compare.h"

#include <array>
#include <utility>

#include "kunten/kana_text.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kModernKana = {{
    {"ゐ", "い"},
    {"ゑ", "え"},
    {"ぢ", "じ"},
    {"づ", "ず"},
}};

constexpr std::array<std::string_view, 4> kOpenings = {"(", "（", "[", "［"};
constexpr std::array<std::string_view, 4> kClosings = {")", "）", "]", "］"};

template <std::size_t N>
bool one_of(std::string_view c, const std::array<std::string_view, N> &set) {
  for (std::string_view s : set) {
    if (c == s) return true;
  }
  return false;
}

std::string modern(std::string kana) {
  for (const auto &[old_form, new_form] : kModernKana) {
    if (kana == old_form) return std::string(new_form);
  }
  return kana;
}

}  // namespace

std::string comparable_reading(std::string_view text) {
  const std::string padded(text);
  std::string out;
  std::string last_kanji;
  int depth = 0;  // inside brackets
  for (std::size_t at = 0; at < padded.size();) {
    const char *s = padded.c_str() + at;
    const auto n = static_cast<std::size_t>(char_span(s));
    if (n == 0) break;
    const std::string_view c(s, n);
    at += n;
    if (one_of(c, kOpenings)) {
      ++depth;
    } else if (one_of(c, kClosings)) {
      if (depth > 0) --depth;
    } else if (depth > 0) {
      continue;
    } else if (is_utf_kanji(s) != 0) {
      last_kanji = std::string(c);
      out += c;
    } else if (c == "々" || c == "〻") {
      out += last_kanji;
    } else if (c != "・" && is_utf_kana(s) != 0) {
      out += modern(as_hiragana(c));
    }
  }
  return out;
}

}  // namespace ribaso
