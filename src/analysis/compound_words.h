// Compound words (熟語): kanji written in a row in the reading text with the
// okurigana after the last one. The tests here tell whether a candidate
// occurrence of a repeated kanji starts or ends such a compound, where a
// plain-text pair stands, and how often a pair recurs in the reading text.
#pragma once

#include <cstdint>

#include "analysis/reading_lookup.h"

namespace ribaso {

struct SentenceAnalysis;

struct juku_trace {
  kanokuri tail;  // the kanji at which the compound ends
  int pos;        // the plain-text position reached
};

// Follows the compound that starts with the kanji at `text`, entry `pos`.
// False when `text` holds no kanji.
bool trace_juku(SentenceAnalysis &sa, int pos, char *text, juku_trace *out);
// 100 × occurrences of the pair (pos - 1, pos) plus occurrences of the pair
// (pos, pos + 1) in the reading text after the kanji at `text`.
int find_jukugo(SentenceAnalysis &sa, int pos, const char *text);
// The places where an entry matching `first` is directly followed by one
// matching `second`, as a base-101 code (the last place is the code modulo
// 101); -1 when there is none. Form 0 counts unread pairs at place i, form 1
// pairs whose first kanji is read without okurigana, at place i + 1.
inline constexpr std::int64_t kJukuBase = 101;  // above any position, so each place is one digit
std::int64_t exist_juku(SentenceAnalysis &sa, const char *first, const char *second, int form);
int juku_before_identify(SentenceAnalysis &sa, int pos, const kanokuri *k, char *text);
int juku_after_identify(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, char *text);

}  // namespace ribaso
