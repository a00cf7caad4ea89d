// The reading text of a passage, written right after its close as the
// argument of \ribasoreading, so that the PDF can give it to a reader that
// reads aloud.
// The text goes as UTF-16BE in hexadecimal digits: nothing the user typed
// can reach TeX as a command, and the digits are a PDF string as they stand.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// The code point of the UTF-8 character of n bytes at s; a malformed one
// counts as U+FFFD.
std::uint32_t code_point(const unsigned char *s, int n) {
  if (n == 1) return s[0];
  std::uint32_t c = s[0] & (0x7F >> n);
  for (int i = 1; i < n; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (s[i] & 0x3F);
  }
  return c > 0x10FFFF ? 0xFFFD : c;
}

void append_unit(std::string *out, std::uint32_t unit) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(unit & 0xFFFF));
  out->append(digits);
}

}  // namespace

std::string utf16_hex(const char *utf8) {
  std::string out;
  const auto *s = reinterpret_cast<const unsigned char *>(utf8);
  while (*s != 0) {
    const int n = char_span(reinterpret_cast<const char *>(s));
    const std::uint32_t c = code_point(s, n);
    if (c >= 0x10000) {
      append_unit(&out, 0xD800 + ((c - 0x10000) >> 10));
      append_unit(&out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      append_unit(&out, c);
    }
    s += n;
  }
  return out;
}

void note_passage_reading(std::string_view reading) { tex_state().passage_reading += reading; }

// The digits go on lines no longer than the sentences' lines, which TeX reads
// whatever its buffer; a line end inside the argument is a space, which the
// package leaves out.
void write_passage_reading(FILE *out) {
  std::string &reading = tex_state().passage_reading;
  if (!reading.empty()) {
    const std::string digits = utf16_hex(reading.c_str());
    const std::size_t per_line = static_cast<std::size_t>(kTexLineMax) / 4 * 4;
    std::fputs("\\ribasoreading{", out);
    for (std::size_t at = 0; at < digits.size(); at += per_line) {
      if (at > 0) std::fputc('\n', out);
      std::fputs(digits.substr(at, per_line).c_str(), out);
    }
    std::fputs("}\n", out);
  }
  reading.clear();
}

}  // namespace ribaso
