// The two tests of whether a sentence's reading order can carry return marks.
// The first keeps the return spans still open at each backward jump and
// rejects a jump whose span interleaves with one of them; the second looks
// for two forward steps that interleave. Reads and writes kunjun_state.
#include <cstdio>

#include "base/run_state.h"
#include "order/kunjun_state.h"

namespace ribaso {

namespace {

int lower_end(kaeri_pair p) { return p.pre < p.post ? p.pre : p.post; }
int upper_end(kaeri_pair p) { return p.pre < p.post ? p.post : p.pre; }

void report_overflow(kunjun_state &s) {
  // The walk checks a sentence several times; one warning per sentence is enough.
  if (s.overflow_reported_line == bun_line_read()) return;
  s.overflow_reported_line = bun_line_read();
  char message[128];
  std::snprintf(message, sizeof message, "が%dか所を超えるので、返り点が打てるかを確かめません。",
                kMaxKaeriPairs);
  caution("返読", message);
}

// Records the backward jumps; false when they do not fit kaeri_pairs.
bool record_pairs(kunjun_state &s) {
  s.num_of_kaeri_in_sentence = 0;
  for (int j = 0; j < s.list_length; ++j) {
    const list_jun_entry &x = s.list_jun[j];
    if (x.jun <= 1) continue;
    s.each_kaeri_pairs[j] = {x.pre, j, x.pre - j};
    if (x.kaeri_num <= 0) continue;
    if (s.num_of_kaeri_in_sentence == kMaxKaeriPairs) {
      s.kaeri_overflow = true;
      continue;
    }
    s.kaeri_pairs[s.num_of_kaeri_in_sentence++] = {x.pre, j};
  }
  return !s.kaeri_overflow;
}

int reject(kunjun_state &s, kaeri_pair p) {
  s.dubious_kaeri = p;
  return 1;
}

}  // namespace

int check_kunjun() {
  kunjun_state &s = kunjun_globals();
  init_list_jun();
  s.dubious_kaeri = kNoPair;
  s.dubious_kaeri_num = -1;
  s.kaeri_overflow = false;
  for (each_kaeri_pair &p : s.each_kaeri_pairs) p = {-1, -1, 0};
  for (kaeri_pair &p : s.kaeri_pairs) p = kNoPair;
  const bool fits = record_pairs(s);
  if (read_verbose() > 1) print_list_jun();

  int first = 0;
  int second = 0;
  if (fits) {
    s.jun_strata = 0;
    init_virtual_kaeri();
    for (int k = 0; k < s.num_of_kaeri_in_sentence; ++k) {
      if (judge_kunjun(s.kaeri_pairs[k]) == 1) {
        s.dubious_kaeri_num = k;
        first = 1;
        break;
      }
    }
    second = judge_kunjun_2nd(s.list_length);
  } else {
    report_overflow(s);
    first = 1;
  }
  if (read_verbose() > 0) std::printf("judge_kunjun = %d; judge_kunjun_2nd = %d\n", first, second);
  return first + second;
}

void init_virtual_kaeri() {
  for (kaeri_pair &p : kunjun_globals().virtual_kaeri_pair) p = kNoPair;
}

SpanRelation span_relation(kaeri_pair a, kaeri_pair b) {
  const int a1 = lower_end(a), a2 = upper_end(a), b1 = lower_end(b), b2 = upper_end(b);
  if (a2 <= b1) return SpanRelation::a_before_b;
  if (a1 < b1) return a2 <= b2 ? SpanRelation::a_overlaps_b_start : SpanRelation::a_encloses_b;
  if (a1 == b1) return SpanRelation::a_after_or_same_start;
  if (b2 > a2) return SpanRelation::b_encloses_a;
  return b2 >= a1 ? SpanRelation::b_overlaps_a_start : SpanRelation::a_after_or_same_start;
}

int is_between_pair(kaeri_pair a, kaeri_pair b) { return static_cast<int>(span_relation(a, b)); }

// The stack holds the spans still open where p starts. It lives for one
// check_kunjun, so p meets every earlier span it reaches into, not only the
// last one: each must enclose p, or be read on continuously from p's start.
int judge_kunjun(kaeri_pair p) {
  kunjun_state &s = kunjun_globals();
  int kept = 0;
  for (int k = 0; k < s.jun_strata; ++k) {
    const kaeri_pair open = s.virtual_kaeri_pair[k];
    switch (span_relation(open, p)) {
      case SpanRelation::a_before_b:
        continue;  // closed before p starts
      case SpanRelation::a_encloses_b:
        break;
      case SpanRelation::a_overlaps_b_start:
        // Overlapping spans are still expressible when the reading runs on
        // from p's start to the open span's end without leaving that stretch.
        if (jun_sequence(p.post, open.pre) != 0) return reject(s, p);
        break;
      default:
        return reject(s, p);
    }
    s.virtual_kaeri_pair[kept++] = open;
  }
  s.jun_strata = kept;
  // More spans open at once than the stack holds is more than return marks can express.
  if (s.jun_strata == kVirtualKaeriSlots) return reject(s, p);
  s.virtual_kaeri_pair[s.jun_strata++] = p;
  return 0;
}

int mid_identify(int x, int a, int b) {
  const int low = a < b ? a : b, high = a < b ? b : a;
  if (x < low) return 1;
  if (x > high) return 2;
  return 0;
}

int jun_sequence(int from, int to) {
  const kunjun_state &s = kunjun_globals();
  if (from < 0 || from >= s.list_length || to < 0 || to >= s.list_length) return 1;
  const int start = s.list_jun[from].jun;
  if (to == from + 1) return s.list_jun[to].jun == start + 1 ? 0 : 1;
  // Orders rise at each step and find_kunjun answers -1 past max_kunjun, so this ends.
  for (int order = start + 1;; ++order) {
    const int at = find_kunjun(order, s.max_kunjun, s.list_length);
    if (at == to) return 0;
    if (at < from || at > to) return 1;  // also -1: no entry bears the order
  }
}

int judge_kunjun_2nd(int count) {
  kunjun_state &s = kunjun_globals();
  if (count > kMaxEntries) count = kMaxEntries;
  bool walked = false;
  int a = -1;
  for (int i = 1; i < count; ++i) {
    const each_kaeri_pair &here = s.each_kaeri_pairs[i];
    if (here.dist == 0) continue;
    if (walked && a < i) {
      const int e = find_pre(i, count);
      const int f = find_pre(a, count);
      // A missing successor is no step, so it cannot interleave.
      if (e >= 0 && f >= 0 && s.each_kaeri_pairs[f].dist < 0 && s.each_kaeri_pairs[e].dist < 0 && i < f &&
          f < e) {
        const each_kaeri_pair &at_a = s.each_kaeri_pairs[a];
        s.dubious_kaeri = {at_a.pre, at_a.post};
        return 2;
      }
    }
    walked = true;
    a = here.dist > 0 ? i : here.pre;
  }
  return 0;
}

}  // namespace ribaso
