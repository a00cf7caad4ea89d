// The search of the reading alignment: the kana of a reading found in a
// neighbour's okurigana, cut out and given to the kanji, and the reading
// order moved to make room for it.
#pragma once

#include "lexicon/lexicon.h"

namespace ribaso {

struct SentenceAnalysis;

// kana_to_kan search modes.
inline constexpr int kSearchForward = -2;  // the okurigana of later kanji (re-read, mode R)
inline constexpr int kSearchBack = -1;     // the one earlier kanji that post_joji names

// Gives kanji k … k+n-1 a reading of `readings` found in a neighbour's
// okurigana: 0 when one was found and applied, else -1.
int kana_to_kan(SentenceAnalysis &sa, const yomi_record *readings, int k, int n, int mode);
// 0 when a kanji next to k carries the pattern of reading r, else 1.
int okiji_identify(SentenceAnalysis &sa, const yomi_record *r, int k, int mode);
void distribute_yomi_in_jukugo(SentenceAnalysis &sa, int k, int n, const char *kana);
// Closes the gap a re-read group of c kanji leaves at order a when it moves up to b.
void saidoku_reordering(SentenceAnalysis &sa, int a, int b, int c);

}  // namespace ribaso
