// The neighbour tests of the reading alignment: special okurigana, the
// particle an unread preposition leaves behind, a later negation to be
// handled first, the repeat mark, and the kanji whose okurigana holds the
// kana of an unread character.
#pragma once

#include "lexicon/lexicon.h"

namespace ribaso {

struct SentenceAnalysis;

// Limit of okiji_kaisi_identify's walk along the reading order.
inline constexpr int kKaisiStepLimit = 9;

// 0 when okuri.tbl names a special okurigana opening the okurigana at i
// (its length is then skipped by the alignment), else 1.
int okuri_identify(SentenceAnalysis &sa, int i, const lex_entry *list);
// Byte length of the special okurigana opening the okurigana at i; 0 for none.
int special_okuri_len(SentenceAnalysis &sa, int i, const lex_entry *list);
// The kanji that carries the particle of the unread preposition at idx, or -1.
int okiji_kaisi_identify(SentenceAnalysis &sa, int idx, int limit);
// A later unread negating adverb to be handled before the one at i, or i.
int find_hitei(SentenceAnalysis &sa, int i);
// 0 when the kanji at i and the same kanji next to it are the one the
// reading writes once with "〻" after it, else 1.
int odori_identify(SentenceAnalysis &sa, int i);
// The position whose okurigana holds the kana of the unread kanji at a; -1 for a = 0.
int post_joji(SentenceAnalysis &sa, int a);
// Makes room in the reading order for the group k … k+n-1.
void reordering(SentenceAnalysis &sa, int k, int n);

}  // namespace ribaso
