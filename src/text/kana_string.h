// Kanji and kana string helpers: prefix, suffix and boundary-aware searches,
// single-kanji extraction and replacement, bracketed-reading skipping, and the
// shared scratch buffers that carry diagnostic text to messages.
//
// Comparisons answer 0 for equal or found and 1 otherwise, as strcmp does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ribaso {

inline constexpr int kTempBufKunSize = 2048;    // work area of replace_kan
inline constexpr int kTempErrorStrSize = 512;   // a run of sentence characters for messages
inline constexpr int kTempErrorKunSize = 2048;  // a reading text kept for a message
inline constexpr int kStrswpLimit = 111;        // longest string strswp exchanges
inline constexpr int kHukujosiSlots = 4;        // three adverbial particles and the empty end slot
inline constexpr int kHukujosiSlotSize = 7;     // two katakana and a NUL

int kanji_cmp(const char *a, const char *b);
// The bytes of the kanji that `s` starts with as one number, 0 when `s` does
// not start with a kanji: kanji_cmp(a, b) is 0 exactly when kanji_key(a) is
// not 0 and equals kanji_key(b). The key of lexicon indexes.
std::uint32_t kanji_key(const char *s);
int kana_cmp(const char *a, const char *b);
int b3_strlcmp(const char *s, const char *p);
int b3_strrcmp(const char *s, const char *p);
int b3_strstr(const char *s, const char *p);

const char *mb_strstr(const char *s, const char *p);
// Non-overlapping occurrences of `p` in `s` at character boundaries.
int mb_strcount(const char *s, const char *p);
// The character at `s` in the shared temp_char: 4 bytes after a lead byte
// above 0xEF, else 3 whatever the character, never past a NUL.
char *mb_strn(const char *s);
const char *next_kanji(const char *s);
const char *del_kanji(const char *s);
const char *skip_yomi(const char *s);
char *cut_from_string(char *dst, const char *from, const char *to);
const char *strstrchr(const char *set, const char *s);
void init_buf(char *buf, std::size_t n);

// Every occurrence of the kanji at `from` in `dst` becomes the kanji at `to`.
// `dst` must have room for the result (a reading-text buffer has); a result
// over kTempBufKunSize - 1 bytes is refused with a message, `dst` unchanged.
char *replace_kan(char *dst, const char *from, const char *to);
// Exchanges two strings; when either is over kStrswpLimit bytes, neither
// moves and a message says so.
char *strswp(char *a, char *b);
// Cuts the first of the n adverbial particles that ends `s`; its byte length, or 0.
int del_kana_posteria_list(char *s, int n);
// Slot i of the particle table "ハ", "ノミ", "モ", ""; the empty slot outside it.
const char *get_huku_josi(int i);

// temp_error_str is filled by kanindex_to_str (sentence model).
char *temp_error_str_buffer();
const char *read_temp_error_str();
// A text over kTempErrorKunSize - 1 bytes is kept up to its last whole
// character that fits, with a message.
void write_error_kun(const char *s);
const char *read_temp_error_kun();

}  // namespace ribaso
