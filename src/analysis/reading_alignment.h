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
// per-position marks in the analysis state.
#pragma once

#include "lexicon/lexicon.h"

namespace ribaso {

// kana_to_kan search modes.
inline constexpr int kSearchForward = -2;  // the okurigana of later kanji (re-read, mode R)
inline constexpr int kSearchBack = -1;     // the one earlier kanji that post_joji names

// Limit of okiji_kaisi_identify's walk along the reading order.
inline constexpr int kKaisiStepLimit = 9;

// Aligns the sentence; the number of rejected re-read characters plus the
// number of presumed unread characters reported.
int kanakan_identify(const kankun_entry *list);
// Gives kanji k … k+n-1 a reading of `readings` found in a neighbour's
// okurigana: 0 when one was found and applied, else -1.
int kana_to_kan(const yomi_record *readings, int k, int n, int mode);
// 0 when okuri.tbl names a special okurigana opening the okurigana at i
// (its length is then skipped by the alignment), else 1.
int okuri_identify(int i, const lex_entry *list);
// Byte length of the special okurigana opening the okurigana at i; 0 for none.
int special_okuri_len(int i, const lex_entry *list);
// The kanji that carries the particle of the unread preposition at idx, or -1.
int okiji_kaisi_identify(int idx, int limit);
// A later unread negating adverb to be handled before the one at i, or i.
int find_hitei(int i);
// 0 when a kanji next to k carries the pattern of reading r, else 1.
int okiji_identify(const yomi_record *r, int k, int mode);
// 0 when the kanji at i repeats the previous one through "〻", else 1.
int odori_identify(int i);
// The position whose okurigana holds the kana of the unread kanji at a; -1 for a = 0.
int post_joji(int a);
void distribute_yomi_in_jukugo(int k, int n, const char *kana);
// Makes room in the reading order for the group k … k+n-1.
void reordering(int k, int n);
// Closes the gap a re-read group of c kanji leaves at order a when it moves up to b.
void saidoku_reordering(int a, int b, int c);

}  // namespace ribaso
