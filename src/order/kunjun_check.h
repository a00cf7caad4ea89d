// Whether the reading orders (`kunjun`) of a sentence can be written with
// return marks, and, when they cannot, which two occurrences of a repeated
// kanji the walk should exchange.
//
// check_kunjun rebuilds list_jun from kan_index: per position the entry read
// right before it, and every backward jump as a return pair. Two tests then
// look for return spans that interleave. erronious_point_in_kunjun searches
// the span of the pair that failed for two occurrences of one repeated kanji.
//
// At most kMaxKaeriPairs return pairs are recorded. A sentence with more
// backward jumps is not checked: check_kunjun answers 1 ("not expressible")
// with dubious_kaeri (-1, -1), kaeri_pairs_overflowed() is true, the error-point
// search then proposes no exchange, and the warning line says so once per
// sentence (keyed by bun_line_read()).
#pragma once

#include <cstdint>

#include "sentence/sentence_model.h"

namespace ribaso {

inline constexpr int kListJunSize = kMaxEntries + 1;  // every entry and the closing sentinel
inline constexpr int kListJunSentinelJun = 100;       // above any order a sentence can reach
inline constexpr int kMaxKaeriPairs = 30;             // return pairs recorded per sentence
inline constexpr int kVirtualKaeriSlots = 8;          // return spans open at one position

struct list_jun_entry {
  std::int32_t no;
  std::int32_t jun;
  std::int32_t pre;
  std::int32_t post;
  std::int32_t kaeri_num;
  std::int32_t jufuku;
};

// A step of the reader from `pre` to `post`; as a span, from the smaller to the larger.
struct kaeri_pair {
  std::int32_t pre;
  std::int32_t post;
};

// dist = pre - post: above 0 a backward jump, below 0 a forward step, 0 no step.
struct each_kaeri_pair {
  std::int32_t pre;
  std::int32_t post;
  std::int32_t dist;
};

// 0 when the order can carry return marks; else 1 (a return span interleaves,
// or too many jumps), plus 2 when two forward steps interleave.
int check_kunjun();
int init_list_jun();
int judge_kunjun(kaeri_pair p);
int judge_kunjun_2nd(int count);
// How the span of a lies against the span of b; the values are the codes of
// is_between_pair.
enum class SpanRelation : int {
  a_encloses_b = 0,
  b_encloses_a = 1,
  a_before_b = 3,             // a ends where b starts, or earlier
  a_after_or_same_start = 4,  // b wholly before a, or both start at one position
  a_overlaps_b_start = 5,
  b_overlaps_a_start = 6,
};
SpanRelation span_relation(kaeri_pair a, kaeri_pair b);
int is_between_pair(kaeri_pair a, kaeri_pair b);
int mid_identify(int x, int a, int b);
int over_lapping_area(kaeri_pair a, kaeri_pair b);
int jun_sequence(int from, int to);
int find_kunjun(int order, int max, int count);
int find_pre(int position, int count);
int find_max_kunjun(int count);
int erronious_point_in_kunjun();
int *swap_pair_return();  // two positions, pre then post; (-1, -1) when none
void init_virtual_kaeri();
void print_list_jun();
void print_dubious_kaeri();

// What the last check left.
kaeri_pair read_dubious_kaeri();
int read_dubious_kaeri_num();
int read_num_of_kaeri_in_sentence();
bool kaeri_pairs_overflowed();
const list_jun_entry *get_list_jun(int i);          // NULL outside 0 … list_length
const each_kaeri_pair *get_each_kaeri_pair(int i);  // NULL outside 0 … kMaxEntries - 1
const kaeri_pair *get_kaeri_pair(int i);            // NULL outside 0 … kMaxKaeriPairs - 1

// Puts every table and value of the order check back to its start. For tests.
void reset_kunjun_state();

}  // namespace ribaso
