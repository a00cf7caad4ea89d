// Kanji and kana string helpers: prefix, suffix and boundary-aware searches,
// single-kanji extraction and replacement, bracketed-reading skipping, and the
// shared scratch buffers that carry diagnostic text to messages.
//
// Comparisons answer 0 for equal or found and 1 otherwise, as strcmp does.
#pragma once

#include <cstddef>

namespace ribaso {

inline constexpr int kTempBufKunSize = 2048;   // work area of replace_kan
inline constexpr int kTempErrorStrSize = 512;  // a run of sentence characters for messages
inline constexpr int kTempErrorKunSize = 2048; // a reading text kept for a message
inline constexpr int kStrswpLimit = 111;       // longest string strswp exchanges

int kanji_cmp(const char *a, const char *b);
int kana_cmp(const char *a, const char *b);
int b3_strlcmp(const char *s, const char *p);
int b3_strrcmp(const char *s, const char *p);
int b3_strstr(const char *s, const char *p);

const char *mb_strstr(const char *s, const char *p);
char *mb_strn(const char *s);
const char *next_kanji(const char *s);
const char *del_kanji(const char *s);
const char *skip_yomi(const char *s);
char *cut_from_string(char *dst, const char *from, const char *to);
const char *strstrchr(const char *set, const char *s);
void init_buf(char *buf, std::size_t n);

char *replace_kan(char *dst, const char *from, const char *to);
char *strswp(char *a, char *b);
int del_kana_posteria_list(char *s, int n);
const char *get_huku_josi(int i);

// temp_error_str is filled by kanindex_to_str (sentence model).
char *temp_error_str_buffer();
const char *read_temp_error_str();
void write_error_kun(const char *s);
const char *read_temp_error_kun();

}  // namespace ribaso
