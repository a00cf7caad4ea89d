// Converts character by character, so that ASCII and four-byte characters
// among the kana keep their place.
#include "kunten/kana_text.h"

#include "text/utf_char.h"

namespace ribaso {

namespace {

std::string converted(std::string_view text, char *(*convert)(char *)) {
  std::string out;
  out.reserve(text.size());
  const std::string padded(text);  // NUL-terminated for char_span
  for (std::size_t at = 0; at < padded.size();) {
    const auto n = static_cast<std::size_t>(char_span(padded.c_str() + at));
    if (n == 0) break;
    char one[kCharBufSize] = {};
    padded.copy(one, n, at);
    if (n == 3) convert(one);
    out.append(one, n);
    at += n;
  }
  return out;
}

}  // namespace

std::string as_hiragana(std::string_view text) { return converted(text, kata_to_hira); }

std::string as_katakana(std::string_view text) { return converted(text, hira_to_kata); }

}  // namespace ribaso
