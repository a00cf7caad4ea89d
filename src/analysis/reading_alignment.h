// Reading alignment: once the walk has ordered every kanji that the reading
// text writes as a kanji, the kanji still without an order are either
// written in kana (不 as ず, 之 as の) or not read at all. For each one found
// in kankun.tbl its kana are cut out of a neighbour's okurigana and become
// its reading and okurigana, and it takes its place in the reading order; a
// re-read character gets its second reading the same way. What stays without
// a reading is reported as presumed unread.
//
// Reads the sentence model and the lists of kankun.tbl, okuri.tbl, kaisi.tbl;
// writes yomi, okuri, okuri_len, okuri_cut, kunjun, saidoku, yomi_entry and
// property of the entries and juku of their kaeri entries; keeps its
// per-position marks in the analysis context.
#pragma once

#include "lexicon/lexicon.h"

namespace ribaso {

struct SentenceAnalysis;

// Aligns the sentence; the number of rejected re-read characters plus the
// number of presumed unread characters reported.
int kanakan_identify(SentenceAnalysis &sa, const kankun_entry *list);

}  // namespace ribaso
