// Connection rules: whether a candidate occurrence of a repeated kanji fits
// the kanji read just before it and the one read just after it. A backward
// link (the later kanji read first) is sound when the okurigana of the kanji
// read first carries a particle that the return-reading kanji accepts; a
// forward link is sound unless the grammar demands a return there.
#pragma once

#include "analysis/reading_lookup.h"

namespace ribaso {

struct SentenceAnalysis;

// Verdicts of duplicated_kan; the report shows them as -90 - verdict.
inline constexpr int kVerdictFits = 0;
inline constexpr int kVerdictCompound = 1;  // a compound or an absorbed character decides
inline constexpr int kVerdictPre = 2;       // the link with the kanji read before is unsound
inline constexpr int kVerdictPost = 3;      // the link with the kanji read after is unsound

int duplicated_kan(SentenceAnalysis &sa, int pos, int order, char *text);
int pre_connect_match(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int unused);
int post_connect_match(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int from);
int connect_match(SentenceAnalysis &sa, int left, const char *left_okuri, int right, const kanokuri *right_k,
                  char *right_text, int flag);
int is_real_succeeding_kan(SentenceAnalysis &sa, int from, int pos, const kanokuri *k, int unused);
int is_kaisi(SentenceAnalysis &sa, int pos, const char *okuri, char *text);
// `linked`: the kanji `pos` is linked to, which does not count as a later
// occurrence of it (-1 for none).
int already_read(SentenceAnalysis &sa, int pos, int linked = -1);

}  // namespace ribaso
