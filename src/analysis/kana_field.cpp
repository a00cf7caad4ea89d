// Bounded copies into the kana fields of a kan_entry.
#include "analysis/kana_field.h"

#include <cstring>

#include "base/run_state.h"
#include "text/utf_char.h"

namespace ribaso {

int characters_in(const char *s) {
  int n = 0;
  for (; *s != '\0'; s += char_span(s)) ++n;
  return n;
}

int put_kana(const kan_entry &e, char *field, std::size_t size, const char *src, std::size_t len) {
  std::size_t n = 0;
  while (n < len && src[n] != '\0') {
    const std::size_t span = static_cast<std::size_t>(char_span(src + n));
    // One byte stays reserved for the closing NUL: with size 7 and three-byte kana, two fit (6
    // bytes) and a third would need 9, so it is dropped whole.
    if (n + span > size - 1) {
      caution(e.kanji, "の送り仮名が長すぎます");
      break;
    }
    n += span;
  }
  // memmove allows src to overlap field; the NUL follows the move so it cannot overwrite bytes
  // still to be copied.
  std::memmove(field, src, n);
  field[n] = '\0';
  return static_cast<int>(n);
}

void swap_kana(const kan_entry &e, char *a, std::size_t a_size, std::int32_t *a_len, char *b,
               std::size_t b_size, std::int32_t *b_len) {
  // Keeps the old text of a, which is overwritten before b is filled.
  char held[kOkuriSize];
  const int held_len = put_kana(e, held, sizeof held, a, std::strlen(a));
  const int new_a = put_kana(e, a, a_size, b, std::strlen(b));
  const int new_b = put_kana(e, b, b_size, held, static_cast<std::size_t>(held_len));
  if (a_len != nullptr) *a_len = new_a;
  if (b_len != nullptr) *b_len = new_b;
}

}  // namespace ribaso
