// Comparisons of kanji and kana strings: the same first kanji, equal kana
// strings, prefix, suffix, and a substring at a 3-byte character boundary.
// Each answers 0 for equal or found and 1 otherwise.
#include <cstdint>
#include <cstring>

#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr unsigned char kKanaLead = 0xE3;

bool starts_with_kana_lead(const char *s) { return static_cast<unsigned char>(s[0]) == kKanaLead; }

// The cases every b3_ comparison shares: 1 for a NULL or for exactly one
// empty string, 0 for two empty strings, -1 when both have text to compare.
int settle_empty(const char *s, const char *p) {
  if (s == nullptr || p == nullptr) return 1;
  if (s[0] == '\0' && p[0] == '\0') return 0;
  if (s[0] == '\0' || p[0] == '\0') return 1;
  return -1;
}

}  // namespace

int kanji_cmp(const char *a, const char *b) {
  if (a == nullptr || b == nullptr) return 1;
  const int len = is_utf_kanji(a);
  if (len == 0) return 1;
  // A NUL in b differs from the kanji's bytes, so this never reads past it.
  for (int i = 0; i < len; ++i) {
    if (a[i] != b[i]) return 1;
  }
  return 0;
}

std::uint32_t kanji_key(const char *s) {
  const int len = is_utf_kanji(s);
  std::uint32_t key = 0;
  for (int i = 0; i < len; ++i) key = key << 8 | static_cast<unsigned char>(s[i]);
  return key;
}

int kana_cmp(const char *a, const char *b) {
  if (a == nullptr || b == nullptr) return 1;
  if (!starts_with_kana_lead(a) || !starts_with_kana_lead(b)) return 1;
  return std::strcmp(a, b) == 0 ? 0 : 1;
}

int b3_strlcmp(const char *s, const char *p) {
  if (const int settled = settle_empty(s, p); settled >= 0) return settled;
  return std::strncmp(s, p, std::strlen(p)) == 0 ? 0 : 1;
}

int b3_strrcmp(const char *s, const char *p) {
  if (const int settled = settle_empty(s, p); settled >= 0) return settled;
  const std::size_t s_len = std::strlen(s);
  const std::size_t p_len = std::strlen(p);
  if (p_len > s_len) return 1;
  return std::memcmp(s + (s_len - p_len), p, p_len) == 0 ? 0 : 1;
}

int b3_strstr(const char *s, const char *p) {
  if (const int settled = settle_empty(s, p); settled >= 0) return settled;
  const std::size_t s_len = std::strlen(s);
  const std::size_t p_len = std::strlen(p);
  for (std::size_t at = 0; at + p_len <= s_len; at += 3) {
    if (std::memcmp(s + at, p, p_len) == 0) return 0;
  }
  return 1;
}

}  // namespace ribaso
