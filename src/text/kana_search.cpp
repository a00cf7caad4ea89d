// Searches and extraction on kanji and kana strings: a substring at a
// character boundary, the kanji at or after a position, one character copied
// into the shared temp_char, bracketed hiragana readings skipped, a byte range
// cut out, and the first character of one string found in another.
//
// Walks go character by character and never past the terminating NUL.
#include <cstring>

#include "text/kana_string.h"
#include "text/text_state.h"
#include "text/utf_char.h"

namespace ribaso {

// strstr finds the bytes; a hit inside a character is passed over by
// stepping the character boundaries up to it and searching on from there.
const char *mb_strstr(const char *s, const char *p) {
  if (s == nullptr || p == nullptr || s[0] == '\0' || p[0] == '\0') return nullptr;
  const char *boundary = s;
  for (const char *hit = std::strstr(s, p); hit != nullptr; hit = std::strstr(boundary, p)) {
    while (boundary < hit) boundary += char_span(boundary);
    if (boundary == hit) return hit;
  }
  return nullptr;
}

int mb_strcount(const char *s, const char *p) {
  const std::size_t p_len = p == nullptr ? 0 : std::strlen(p);
  int count = 0;
  for (const char *at = mb_strstr(s, p); at != nullptr; at = mb_strstr(at + p_len, p)) ++count;
  return count;
}

char *mb_strn(const char *s) {
  char *out = text_state().temp_char;
  int n = 0;
  if (s != nullptr) {
    const int want = static_cast<unsigned char>(s[0]) > 0xEF ? 4 : 3;
    while (n < want && s[n] != '\0') {
      out[n] = s[n];
      ++n;
    }
  }
  out[n] = '\0';
  return out;
}

const char *next_kanji(const char *s) {
  if (s == nullptr) return nullptr;
  for (const char *at = s; *at != '\0'; at += char_span(at)) {
    if (one_character(*at) >= 3 && is_utf_kanji(at) != 0) return at;
  }
  return nullptr;
}

const char *del_kanji(const char *s) {
  if (s == nullptr) return s;
  return s + is_utf_kanji(s);
}

const char *skip_yomi(const char *s) {
  if (s == nullptr) return s;
  const char *at = s;
  while (*at == '(' || *at == '[') {
    const char close = *at == '(' ? ')' : ']';
    const char *inside = at + 1;
    while (*inside != close) {
      if (is_utf_hira(inside) == 0) return s;
      inside += 3;
    }
    at = inside + 1;
  }
  return at;
}

char *cut_from_string(char *dst, const char *from, const char *to) {
  if (dst == nullptr) return dst;
  std::size_t len = 0;
  if (from != nullptr && to != nullptr && to > from) len = static_cast<std::size_t>(to - from);
  if (len > 0) std::memcpy(dst, from, len);
  dst[len] = '\0';
  return dst;
}

const char *strstrchr(const char *set, const char *s) {
  if (set == nullptr || s == nullptr) return nullptr;
  char one[kCharBufSize];
  for (const char *at = s; *at != '\0'; at += char_span(at)) {
    const int n = char_span(at);
    std::memcpy(one, at, static_cast<std::size_t>(n));
    one[n] = '\0';
    if (const char *found = mb_strstr(set, one)) return found;
  }
  return nullptr;
}

void init_buf(char *buf, std::size_t n) {
  if (buf != nullptr) std::memset(buf, 0, n);
}

}  // namespace ribaso
