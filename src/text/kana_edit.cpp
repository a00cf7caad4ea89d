// Changing kanji and kana strings in place: one kanji replaced by another
// throughout a reading text, two short strings exchanged, and an adverbial
// particle cut off the end of an okurigana.
#include <cstdio>
#include <cstring>

#include "text/kana_string.h"
#include "text/text_state.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr char hukujosi[kHukujosiSlots][kHukujosiSlotSize] = {"ハ", "ノミ", "モ", ""};

// Length of `s`, or limit + 1 when it is longer than `limit`; reads no further.
std::size_t bounded_length(const char *s, std::size_t limit) {
  std::size_t n = 0;
  while (n <= limit && s[n] != '\0') ++n;
  return n;
}

}  // namespace

char *replace_kan(char *dst, const char *from, const char *to) {
  if (dst == nullptr || from == nullptr || to == nullptr) return dst;
  const int from_len = is_utf_kanji(from);
  const int to_len = is_utf_kanji(to);
  if (from_len == 0 || to_len == 0) return dst;
  char *work = text_state().temp_buf_kun;
  constexpr std::size_t kRoom = kTempBufKunSize - 1;
  std::size_t used = 0;
  const char *at = dst;
  while (*at != '\0') {
    const char *piece = at;
    int piece_len = char_span(at);
    if (std::strncmp(at, from, static_cast<std::size_t>(from_len)) == 0) {
      piece = to;
      piece_len = to_len;
      at += from_len;
    } else {
      at += piece_len;
    }
    const auto n = static_cast<std::size_t>(piece_len);
    if (used + n > kRoom) {
      std::printf("異体字 %.*s を %.*s に置き換えると読み下し文が %zu バイトを超えるため、置き換えません\n",
                  from_len, from, to_len, to, kRoom);
      return dst;
    }
    std::memcpy(work + used, piece, n);
    used += n;
  }
  work[used] = '\0';
  std::memcpy(dst, work, used + 1);
  return dst;
}

char *strswp(char *a, char *b) {
  if (a == nullptr || b == nullptr || a == b) return a;
  constexpr auto kLimit = static_cast<std::size_t>(kStrswpLimit);
  const std::size_t a_len = bounded_length(a, kLimit);
  const std::size_t b_len = bounded_length(b, kLimit);
  if (a_len > kLimit || b_len > kLimit) {
    std::printf("%dバイトを超える文字列は入れ替えられません。そのままにします\n", kStrswpLimit);
    return a;
  }
  char held[kStrswpLimit + 1];
  std::memcpy(held, a, a_len + 1);
  std::memcpy(a, b, b_len + 1);
  std::memcpy(b, held, a_len + 1);
  return a;
}

int del_kana_posteria_list(char *s, int n) {
  if (s == nullptr) return 0;
  constexpr std::size_t kShortest = 5;  // a single kana is never cut away as a particle
  const std::size_t s_len = std::strlen(s);
  if (s_len <= kShortest) return 0;
  for (int i = 0; i < n && i < kHukujosiSlots; ++i) {
    const char *particle = hukujosi[i];
    const std::size_t p_len = std::strlen(particle);
    if (p_len == 0 || p_len > s_len) continue;
    char *tail = s + (s_len - p_len);
    if (kana_cmp(tail, particle) == 0) {
      *tail = '\0';
      return static_cast<int>(p_len);
    }
  }
  return 0;
}

const char *get_huku_josi(int i) {
  if (i < 0 || i >= kHukujosiSlots) return hukujosi[kHukujosiSlots - 1];
  return hukujosi[i];
}

}  // namespace ribaso
