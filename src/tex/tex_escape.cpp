// Printing forms of the TeX specials. The text-mode commands work with the
// default font encodings of both engines; braces after a command word keep
// it from taking the letters that follow as part of its name.
#include "tex/tex_escape.h"

#include <cstring>

namespace ribaso {

namespace {

constexpr const char *kGeta = "〓";

const char *printing_form(char c) {
  switch (c) {
    case '\\':
      return "\\textbackslash{}";
    case '{':
      return "\\{";
    case '}':
      return "\\}";
    case '%':
      return "\\%";
    case '$':
      return "\\$";
    case '#':
      return "\\#";
    case '&':
      return "\\&";
    case '^':
      return "\\textasciicircum{}";
    case '_':
      return "\\_";
    case '~':
      return "\\textasciitilde{}";
    case '<':
      return "\\textless{}";
    case '>':
      return "\\textgreater{}";
    case '|':
      return "\\textbar{}";
    default:
      return nullptr;
  }
}

bool is_refused_control(unsigned char b) {
  return (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F;
}

}  // namespace

std::string escape_tex(std::string_view text, const char *specials) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\0' && std::strchr(specials, c) != nullptr) {
      out += printing_form(c);
    } else if (is_refused_control(static_cast<unsigned char>(c))) {
      out += kGeta;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ribaso
