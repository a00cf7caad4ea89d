// Character classes: kanji, kana, full-width ASCII, punctuation, brackets and
// dashes, and the class code the readers dispatch on.
//
// A range test compares the leading bytes with those of two bound characters,
// exclusive at both ends, as unsigned bytes, which for UTF-8 is the order of
// code points. A character cut off by a NUL is in no range, so
// no caller steps past the end of its string.
#include <cstdint>

#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr char hira_s[] = "\u3040";
constexpr char hira_e[] = "\u30A0";
constexpr char kata_s[] = "\u30A0";
constexpr char kata_e[] = "\u30FA";
constexpr char ascii_s[] = "\uFF00";
constexpr char ascii_e[] = "\uFF5F";

constexpr const char *kDashes[] = {"ー", "―", "—", "–", "‒", "‑", "‐", "−"};

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The lead byte and n-1 continuation bytes: a whole character of n bytes.
bool is_whole(const char *s, int n) {
  if (s[0] == '\0') return false;
  for (int i = 1; i < n; ++i) {
    if (!is_continuation(s[i])) return false;
  }
  return true;
}

// The first n bytes as one big-endian number: for whole characters of the
// same length this orders them as strncmp does, and so by code point.
constexpr std::uint32_t packed(const char *s, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(s[i]);
  return v;
}

// s lies strictly between two bound characters of n bytes, given packed; a
// template so that every test compiles to two compares of constants.
template <int N, std::uint32_t Low, std::uint32_t High>
bool between(const char *s) {
  if (!is_whole(s, N)) return false;
  const std::uint32_t v = packed(s, N);
  return v > Low && v < High;
}

// s begins with the character c; a NUL in s differs from c's bytes, so this
// never reads past it.
bool is_exactly(const char *s, const char *c) {
  if (s == nullptr) return false;
  for (int i = 0; c[i] != '\0'; ++i) {
    if (s[i] != c[i]) return false;
  }
  return true;
}

}  // namespace

int is_utf_blank(const char *s) {
  if (s == nullptr || one_character(s[0]) != 3 || s[1] == '\0' || s[2] == '\0') return 0;
  const auto byte = [s](int i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])); };
  const unsigned v = byte(0) << 16U | byte(1) << 8U | byte(2);
  return v == kBlankSquare || v == kBlankCircle || v == kBlankZero ? 1 : 0;
}
int is_utf_hira(const char *s) {
  return s != nullptr && between<3, packed(hira_s, 3), packed(hira_e, 3)>(s) ? 1 : 0;
}
int is_utf_kata(const char *s) {
  return s != nullptr && between<3, packed(kata_s, 3), packed(kata_e, 3)>(s) ? 1 : 0;
}
// The two ranges meet at U+30A0, which is in neither; one test of the
// packed bytes answers for both, where the walks ask whether a run of kana
// goes on.
int is_utf_kana(const char *s) {
  if (s == nullptr || static_cast<unsigned char>(s[0]) != 0xE3 || !is_whole(s, 3)) return 0;
  const std::uint32_t v = packed(s, 3);
  return v > packed(hira_s, 3) && v < packed(kata_e, 3) && v != packed(hira_e, 3) ? 1 : 0;
}
int is_utf_3b_ascii(const char *s) {
  return s != nullptr && between<3, packed(ascii_s, 3), packed(ascii_e, 3)>(s) ? 1 : 0;
}

int is_utf_toten(const char *s) { return is_exactly(s, "、") ? 1 : 0; }
int is_utf_kuten(const char *s) { return is_exactly(s, "。") ? 1 : 0; }
int is_utf_nakaten(const char *s) { return is_exactly(s, "・") ? 1 : 0; }
int is_utf_odori(const char *s) { return is_exactly(s, "〻") ? 1 : 0; }

int is_utf_hyph(const char *s) {
  for (const char *dash : kDashes) {
    if (is_exactly(s, dash)) return 1;
  }
  return 0;
}

int is_utf_kakko(const char *s) {
  if (is_exactly(s, "「")) return 2;
  return is_exactly(s, "」") ? 1 : 0;
}

int is_utf_wkakko(const char *s) {
  if (is_exactly(s, "『")) return 2;
  return is_exactly(s, "』") ? 1 : 0;
}

int is_utf_angle(const char *s) {
  if (is_exactly(s, "＜")) return 2;
  return is_exactly(s, "＞") ? 1 : 0;
}

int is_utf_char(const char *s) {
  if (s == nullptr) return kClassOther;
  const int len = one_character(s[0]);
  if (len == 1) return kClassSingleByte;
  if (len == 2 || is_exactly(s, "\u3000")) return kClassOther;
  if (const int kanji = is_utf_kanji(s)) return kanji;
  if (is_utf_kata(s)) return kClassKatakana;
  if (is_utf_hira(s)) return kClassHiragana;
  if (is_utf_3b_ascii(s)) return kClassFullAscii;
  if (is_utf_toten(s)) return kClassToten;
  if (is_utf_kuten(s)) return kClassKuten;
  if (const int kakko = is_utf_kakko(s)) return kClassCloseQuote * kakko;
  if (const int wkakko = is_utf_wkakko(s)) return kClassCloseQuote * wkakko;
  if (is_utf_nakaten(s)) return kClassNakaten;
  if (is_utf_odori(s)) return kClassOdori;
  if (is_utf_hyph(s)) return kClassDash;
  return kClassOther;
}

int is_utf_kan_or_yaku(const char *s) {
  if (const int kanji = is_utf_kanji(s)) return kanji;
  if (is_utf_toten(s) || is_utf_kuten(s)) return 2;
  if (is_utf_nakaten(s)) return kNakatenClass;
  if (is_utf_kakko(s) || is_utf_wkakko(s)) return 2;
  return 0;
}

}  // namespace ribaso
