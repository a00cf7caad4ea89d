// Character folding in place: half-width Japanese punctuation to the full
// forms the readers expect, full-width ASCII to its ASCII code, and hiragana
// to katakana and back.
//
// The kana conversions step three bytes at a time over strings of 3-byte
// characters, leave the lead byte alone and rewrite only the second and third
// bytes, so each character is converted at most once.
#include <cstring>
#include <iterator>

#include "text/utf_char.h"

namespace ribaso {

namespace {

// The full forms of U+FF61 to U+FF64 (EF BD A1 to EF BD A4), in that order;
// each is three bytes, as the half-width form is.
constexpr const char *kFullFormOfHalfWidth[] = {"。", "「", "」", "、"};
constexpr unsigned char kFirstHalfWidthTail = 0xA1;

// The second and third bytes of a 3-byte character as one number.
int tail_of(const unsigned char *u) { return (u[1] << 8) | u[2]; }

void set_tail(unsigned char *u, int tail) {
  u[1] = static_cast<unsigned char>(tail >> 8);
  u[2] = static_cast<unsigned char>(tail & 0xFF);
}

struct Shift {
  int first;  // inclusive
  int last;   // inclusive
  int target;
};

// U+3040..U+309F to U+30A0..U+30FF.
constexpr Shift kHiraToKata[] = {
    {0x8180, 0x819F, 0x82A0},
    {0x81A0, 0x81BF, 0x8380},
    {0x8280, 0x829F, 0x83A0},
};

// U+30A1..U+30FF to U+3041..U+309F.
constexpr Shift kKataToHira[] = {
    {0x82A1, 0x82BF, 0x8181},
    {0x8380, 0x839F, 0x81A0},
    {0x83A0, 0x83BF, 0x8280},
};

template <std::size_t N>
char *shift_kana(char *s, const Shift (&shifts)[N]) {
  if (s == nullptr) return s;
  auto *u = reinterpret_cast<unsigned char *>(s);
  while (u[0] != 0 && u[1] != 0 && u[2] != 0) {
    const int tail = tail_of(u);
    for (const Shift &shift : shifts) {
      if (tail >= shift.first && tail <= shift.last) {
        set_tail(u, shift.target + (tail - shift.first));
        break;
      }
    }
    u += 3;
  }
  return s;
}

}  // namespace

char *han_yaku_normalize(char *s) {
  if (s == nullptr) return s;
  // Byte by byte, so a shorter string ends the test at its NUL; every reader
  // calls this for every character.
  const auto *u = reinterpret_cast<const unsigned char *>(s);
  if (u[0] == 0xEF && u[1] == 0xBD && u[2] >= kFirstHalfWidthTail &&
      u[2] < kFirstHalfWidthTail + std::size(kFullFormOfHalfWidth)) {
    std::memcpy(s, kFullFormOfHalfWidth[u[2] - kFirstHalfWidthTail], 3);
  }
  return s;
}

int b3_to_ascii(const char *s) {
  if (s == nullptr) return 0;
  const auto *u = reinterpret_cast<const unsigned char *>(s);
  if (u[0] < 0x80) return u[0];
  if (u[0] != 0xEF || u[1] == 0 || u[2] == 0) return 0;
  const int code_point = 0xF000 | ((u[1] & 0x3F) << 6) | (u[2] & 0x3F);
  const bool full_width = (u[1] == 0xBC || u[1] == 0xBD) && (u[2] & 0xC0) == 0x80;
  if (!full_width || code_point > 0xFF5E) return 0;
  return code_point - 0xFEE0;
}

char *hira_to_kata(char *s) { return shift_kana(s, kHiraToKata); }

char *kata_to_hira(char *s) { return shift_kana(s, kKataToHira); }

}  // namespace ribaso
