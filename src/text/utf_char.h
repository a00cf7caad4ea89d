// UTF-8 characters and the character classes the readers dispatch on.
//
// Classification compares the UTF-8 bytes of a character with fixed bound
// characters; for UTF-8 that equals comparing code points. Every range test
// is exclusive at both ends. Nothing here allocates.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ribaso {

// Size of the shared one-character scratch buffer `temp_char`.
inline constexpr int kTempCharSize = 32;
// A buffer handed to get_one_char must hold the longest character and a NUL.
inline constexpr int kCharBufSize = 5;

// Class codes of is_utf_char.
enum CharClass : int {
  kClassOther = 0,
  kClassSingleByte = 1,
  kClassKanji3 = 3,
  kClassKanji4 = 4,
  kClassFullAscii = 5,
  kClassDash = 6,
  kClassNakaten = 8,
  kClassOdori = 10,
  kClassToten = 11,
  kClassKuten = 13,
  kClassCloseQuote = 17,
  kClassOpenQuote = 34,
  kClassKatakana = 41,
  kClassHiragana = 43,
};

// Why the last get_one_char returned NULL, so readers can say so with the
// file and the line: the stream ended, it held the byte 0xFF, or it ended
// inside a character. A successful read sets `none`, or `invalid` when it
// gave back the geta mark 〓 for bytes that are no UTF-8.
enum class ReadStop { none, end_of_file, byte_ff, truncated, invalid };
ReadStop last_read_stop();

// Byte length of a character from its first byte (given as char or unsigned):
// 1 below 0x80, 2 below 0xE0, 4 from 0xF0, else 3.
int one_character(int byte);
// Bytes of the character at `s`, ending early at a NUL that cuts it off.
int char_span(const char *s);
// The characters of `text`, one string each; a character cut off by the end
// of `text` is what is left of it.
std::vector<std::string> split_characters(std::string_view text);

// Reads one character into `buf` (kCharBufSize bytes) and NUL-terminates it.
// NULL at the end of the stream, at the byte 0xFF and when the stream ends
// inside a character; last_read_stop() tells which. CR LF and a lone CR come
// back as LF. Bytes that are no UTF-8 (a stray or overlong sequence, a
// surrogate, a code point past U+10FFFF) come back as 〓, and the byte that
// broke a sequence is left to begin the next character.
char *get_one_char(FILE *f, char *buf);
// The character at `s` copied into the shared temp_char, never past a NUL.
char *get_one_char_stream(const char *s);

// The blanks of an exam sheet (□ ○ 〇), typed in both texts where a kanji is
// to be filled in: they stand for a kanji and are analysed as one.
inline constexpr unsigned kBlankSquare = 0xE296A1U;  // □ U+25A1
inline constexpr unsigned kBlankCircle = 0xE2978BU;  // ○ U+25CB
inline constexpr unsigned kBlankZero = 0xE38087U;    // 〇 U+3007

// 3 or 4 for a kanji of that many bytes (U+3400 to U+9FEE, U+F900 to U+FAFF,
// U+1FC00 to U+3134A) or 3 for a blank, else 0; a character cut off by a NUL
// is none. Inline: the analysis asks it for nearly every comparison.
inline int is_utf_kanji(const char *s) {
  if (s == nullptr) return 0;
  const auto b = [s](int i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])); };
  const auto continues = [&b](int i) { return (b(i) & 0xC0) == 0x80; };
  const unsigned lead = b(0);
  if (lead >= 0xE2 && lead <= 0xEF) {
    if (!continues(1) || !continues(2)) return 0;
    const unsigned v = lead << 16 | b(1) << 8 | b(2);
    // Kanji and kana alternate in a reading, so the ranges are tested
    // without a branch: v - low <= high - low as unsigned.
    const bool unified = v - 0xE38FC0U <= 0xE9BFAEU - 0xE38FC0U;        // U+3400 to U+9FEE
    const bool compatibility = v - 0xEFA3C0U <= 0xEFAC7FU - 0xEFA3C0U;  // U+F900 to U+FAFF
    const bool blank = (v == kBlankSquare) | (v == kBlankCircle) | (v == kBlankZero);
    return (unified | compatibility | blank) ? 3 : 0;
  }
  if (lead != 0xF0 || !continues(1) || !continues(2) || !continues(3)) return 0;
  const unsigned v = lead << 24 | b(1) << 16 | b(2) << 8 | b(3);
  return v > 0xF09FAFBF && v < 0xF0B18D8B ? 4 : 0;  // U+1FBFF, U+3134B
}
// 1 for a blank (□ ○ 〇), else 0.
int is_utf_blank(const char *s);
int is_utf_hira(const char *s);
int is_utf_kata(const char *s);
// is_utf_hira or is_utf_kata.
int is_utf_kana(const char *s);
int is_utf_3b_ascii(const char *s);
int is_utf_toten(const char *s);
int is_utf_kuten(const char *s);
int is_utf_nakaten(const char *s);
int is_utf_odori(const char *s);
int is_utf_hyph(const char *s);
int is_utf_kakko(const char *s);
int is_utf_wkakko(const char *s);
int is_utf_angle(const char *s);
int is_utf_char(const char *s);
// The class of a character a passage holds: a kanji's byte length, 2 for
// punctuation and brackets, kNakatenClass for ・, 0 otherwise.
inline constexpr int kNakatenClass = 5;
int is_utf_kan_or_yaku(const char *s);

char *han_yaku_normalize(char *s);
int b3_to_ascii(const char *s);
char *hira_to_kata(char *s);
char *kata_to_hira(char *s);

// Single-byte sentence trailers: " })].,?\\\n\r\t".
const char *ending_chars();

// Skips a UTF-8 byte-order mark at the current position of `f`; anything else
// is left unread. A stream that cannot seek is left untouched.
void skip_bom(FILE *f);

}  // namespace ribaso
