// Reduces half-width and full-width ASCII characters to one ASCII byte.
#include "text/char_form.h"

#include <cstring>

#include "text/utf_char.h"

namespace ribaso {

int ascii_form(const char *ch) {
  if (std::strlen(ch) <= 1) return static_cast<unsigned char>(ch[0]);
  return is_utf_3b_ascii(ch) ? b3_to_ascii(ch) : 0;
}

int ascii_form_at(const char *text) {
  char ch[kCharBufSize] = {};
  std::memcpy(ch, text, static_cast<std::size_t>(char_span(text)));
  return ascii_form(ch);
}

}  // namespace ribaso
