// Where a rejected reading order probably went wrong: two occurrences of one
// repeated kanji inside the span of the doubtful return pair, or of the
// return pairs overlapping it, whose readings the walk may exchange.
// Reads the tables of the last check_kunjun; writes swap_pair.
#include <cstdio>

#include "order/kunjun_state.h"

namespace ribaso {

namespace {

// From hi down to lo: the first repeated kanji met is the reference, and the
// lowest other occurrence of it becomes swap_pair. Positions outside the
// sentence are skipped. 0 when a pair was found.
int scan_for_swap(kunjun_state &s, int hi, int lo) {
  if (hi >= s.list_length) hi = s.list_length - 1;
  if (lo < 0) lo = 0;
  int reference = -1;
  int found = 1;
  for (int i = hi; i >= lo; --i) {
    const int jufuku = s.list_jun[i].jufuku;
    if (jufuku <= 0) continue;
    if (reference < 0) {
      reference = i;
    } else if (jufuku == s.list_jun[reference].jufuku) {
      s.swap_pair[0] = reference;
      s.swap_pair[1] = i;
      found = 0;
    }
  }
  return found;
}

}  // namespace

int over_lapping_area(kaeri_pair a, kaeri_pair b) {
  switch (span_relation(a, b)) {
    case SpanRelation::a_overlaps_b_start:
      return b.pre;
    case SpanRelation::b_overlaps_a_start:
      return b.post;
    default:
      return -1;
  }
}

int erronious_point_in_kunjun() {
  kunjun_state &s = kunjun_globals();
  const kaeri_pair d = s.dubious_kaeri;
  int hi = d.pre > d.post ? d.pre : d.post;
  int lo = d.pre > d.post ? d.post : d.pre;
  s.swap_pair[0] = -1;
  s.swap_pair[1] = -1;
  // Without a doubtful pair there is no span to search.
  if (lo < 0) return 1;

  scan_for_swap(s, hi, lo);
  // The answer follows swap_pair, which an earlier scan may have set before a later one finds nothing.
  const auto answer = [&s] { return s.swap_pair[0] >= 0 ? 0 : 1; };

  int k = s.dubious_kaeri_num - 1;
  for (; k >= 0; --k) {
    const int area = over_lapping_area(d, s.kaeri_pairs[k]);
    if (area >= 0) {
      lo = area;
      break;
    }
  }
  if (k < 0) return answer();
  scan_for_swap(s, hi, lo);

  k = s.dubious_kaeri_num + 1;
  for (; k < s.num_of_kaeri_in_sentence; ++k) {
    const int area = over_lapping_area(d, s.kaeri_pairs[k]);
    if (area >= 0) {
      hi = area;
      break;
    }
  }
  if (k >= s.num_of_kaeri_in_sentence) return answer();
  scan_for_swap(s, hi, lo);
  return answer();
}

void print_dubious_kaeri() {
  const kunjun_state &s = kunjun_globals();
  std::printf("dubious_kaeri = (pre: %d; post: %d)\n ", s.dubious_kaeri.pre, s.dubious_kaeri.post);
  std::printf("swap_pair = (pre: %d; post: %d)\n ", s.swap_pair[0], s.swap_pair[1]);
}

}  // namespace ribaso
