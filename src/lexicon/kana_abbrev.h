// Kana-row abbreviations: a table reading may hold the placeholder "$x$",
// which stands for each kana of row x in turn. This unit holds the ten rows,
// hands out their kana, expands placeholder readings of the loaders into one
// record per kana, and answers whether a text matches prefix + any kana of a
// row + suffix (the grammar classifiers ask this).
#pragma once

namespace ribaso {

struct lex_reading;
struct yomi_record;

inline constexpr int kKanaSlotSize = 4;       // a three-byte kana and its NUL
inline constexpr int kKanaTempCharSize = 32;  // the buffer hojo hands out
inline constexpr int kAbbTemplateSize = 13;   // a long-form placeholder reading: 12 bytes and a NUL
inline constexpr int kAbbPatternSize = 14;    // prefix + kana + suffix compared by abb_included_cmp: 13 bytes
inline constexpr int kPlaceholderSize = 3;    // "$", the row letter, "$"

// Number of kana in row `letter`; 0 for a letter that names no row.
int kana_row_length(char letter);

// The index-th kana of row `letter` in the shared kana_temp_char; empty past
// the end of the row or for a letter that names no row.
const char *hojo(char letter, int index);

// Writes the three bytes of `kana` over every placeholder of `text`.
char *dl_replace(char *text, const char *kana);

// Looks at the placeholders of `text`: 0 when there is none, 1 when each "$"
// opens a well-formed "$x$" (then `*letter` is the row letter of the last),
// -1 when one does not.
int scan_placeholders(const char *text, char *letter);

// Expands the long-form reading `r` over row `letter`: `r` keeps the first
// kana, a copy per further kana goes ahead of it. Returns the new head, or
// NULL when memory ran out (then `r` and its chain are untouched). For a row
// without kana `r` is released and its `next` returned.
lex_reading *expand_kana_abb(lex_reading *r, char letter, int len);

// Expands the saidoku/kankun reading `r` over row `a` (kind 1, placeholder
// before the "-") or row `b` (kind 2, after it) in the same chain order.
// Returns the new head; NULL when memory ran out (the copies are released,
// `r` stays with the caller). For a row without kana `r` is released and its
// `next` returned.
yomi_record *expand_kana(yomi_record *r, char a, char b, int kind);

// Makes a copy of `cur` ahead of it and writes `kana` into the placeholder of
// `cur` (pre and pattern for kind 1, pattern for kind 2). NULL without memory.
yomi_record *redup_kanaindex(yomi_record *cur, const char *kana, int kind);

// 0 when, for some kana k of row `letter`, `text` relates to prefix + k +
// suffix as `test` says: 1 equals, 2 begins with, 3 ends with, 4 contains it
// at a character boundary. 1 otherwise.
int abb_included_cmp(const char *text, const char *prefix, char letter, const char *suffix, int test);

}  // namespace ribaso
