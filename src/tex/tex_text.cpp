// Cutting, trimming, number formatting and output for document lines.
#include "tex/tex_text.h"

#include <cstring>

#include "sentence/document_warning.h"
#include "tex/tex_command.h"
#include "tex/tex_escape.h"
#include "tex/tex_limits.h"
#include "tex/tex_tables.h"

namespace ribaso {

std::string cut_piece(const char *from, const char *to, const char *what) {
  std::string piece(from, to);
  if (piece.size() > static_cast<std::size_t>(kPieceMax)) {
    document_warn("%sが%dバイトを超えています。切らずにそのまま書き出します。\n", what, kPieceMax);
  }
  return piece;
}

// The newline goes first because a CR can only be seen at the end once it is gone: "a\r\n" becomes
// "a". At most one of each is dropped, so "a\n\n" keeps a newline.
std::string without_line_end(const char *text) {
  std::string s(text);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

std::string fixed(double value, int decimals) {
  char buf[64];
  const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  if (n < 0) return std::string();
  // snprintf returns the full length without the NUL, so up to 63 characters fit here; a longer
  // number, such as 1e70 with two decimals, is formatted again at its exact size.
  if (static_cast<std::size_t>(n) < sizeof buf) return buf;
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), "%.*f", decimals, value);
  big.resize(static_cast<std::size_t>(n));
  return big;
}

namespace {

constexpr std::size_t kUprightDigitsMin = 2;
constexpr std::size_t kUprightDigitsMax = 3;
constexpr const char *kRefOpen = "\\ref{";

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number of two or three ASCII digits stands upright across the column
// (tate-chu-yoko); digits within a Latin word and a reference's key are
// left as they are.
std::string with_upright_numbers(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, std::strlen(kRefOpen), kRefOpen) == 0) {
      const std::size_t close = text.find('}', i);
      const std::size_t end = close == std::string::npos ? text.size() : close + 1;
      out.append(text, i, end - i);
      i = end;
      continue;
    }
    std::size_t run = 0;
    while (i + run < text.size() && is_ascii_digit(text[i + run])) ++run;
    const bool in_word =
        (i > 0 && is_ascii_letter(text[i - 1])) || (i + run < text.size() && is_ascii_letter(text[i + run]));
    if (run >= kUprightDigitsMin && run <= kUprightDigitsMax && !in_word) {
      out += upright_number;
      out += '{';
      out.append(text, i, run);
      out += '}';
    } else {
      out.append(text, i, run == 0 ? 1 : run);
    }
    i += run == 0 ? 1 : run;
  }
  return out;
}

}  // namespace

std::string document_text(const std::string &piece) {
  return with_upright_numbers(escape_tex(piece, kTexSpecialsOfSyntax));
}

namespace {

bool is_non_ascii(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }
bool starts_char(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// A user's control word never ends in a kanji here, since every backslash
// of user text is escaped, so a comment between two non-ASCII characters
// joins them back together.
std::string with_short_lines(const std::string &tex) {
  std::string out;
  out.reserve(tex.size());
  // Counts bytes, not characters, and starts at 0 on each call, so text an earlier call left on
  // the same output line is not included.
  std::size_t on_line = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    const char c = tex[i];
    if (on_line >= static_cast<std::size_t>(kTexLineMax) && i > 0) {
      // TeX reads a single line end as a space, so the newline replaces this one.
      if (c == ' ') {
        out += '\n';
        on_line = 0;
        continue;
      }
      // The lead-byte test keeps a break from splitting a UTF-8 character. Until a permitted place
      // comes, the line keeps growing past the limit.
      if (is_non_ascii(c) && starts_char(c) && is_non_ascii(tex[i - 1])) {
        out += "%\n";
        on_line = 0;
      }
    }
    out += c;
    on_line = c == '\n' ? 0 : on_line + 1;
  }
  return out;
}

}  // namespace

void put_tex(FILE *out, const std::string &tex) {
  if (!out) return;
  // Runs before the write so that its output precedes the text; blank pieces do not trigger it.
  if (tex.find_first_not_of(" \t\n") != std::string::npos) item_before_material(out);
  std::fputs(with_short_lines(tex).c_str(), out);
}

}  // namespace ribaso
