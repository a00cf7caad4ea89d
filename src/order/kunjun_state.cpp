// The order check's tables, their read accessors and the reset to start values.
#include "order/kunjun_state.h"

namespace ribaso {

namespace {

// Value-initialisation zeroes everything, so only fields whose empty value is not 0 are set here;
// first_with_pre can stay zero because find_pre returns -1 while list_length is 0.
kunjun_state fresh_state() {
  kunjun_state s{};
  for (each_kaeri_pair &p : s.each_kaeri_pairs) p = {-1, -1, 0};
  for (kaeri_pair &p : s.kaeri_pairs) p = kNoPair;
  for (kaeri_pair &p : s.virtual_kaeri_pair) p = kNoPair;
  // The same floor find_max_kunjun returns for an empty sentence.
  s.max_kunjun = 1;
  s.overflow_reported_line = -1;
  s.dubious_kaeri = kNoPair;
  s.dubious_kaeri_num = -1;
  s.swap_pair[0] = -1;
  s.swap_pair[1] = -1;
  for (int &position : s.first_with_order) position = -1;
  return s;
}

kunjun_state g_kunjun = fresh_state();

}  // namespace

kunjun_state &kunjun_globals() { return g_kunjun; }

// Assigns in place, so pointers from the accessors stay valid but then read start values.
void reset_kunjun_state() { g_kunjun = fresh_state(); }

kaeri_pair read_dubious_kaeri() { return g_kunjun.dubious_kaeri; }
int read_dubious_kaeri_num() { return g_kunjun.dubious_kaeri_num; }
int read_num_of_kaeri_in_sentence() { return g_kunjun.num_of_kaeri_in_sentence; }
bool kaeri_pairs_overflowed() { return g_kunjun.kaeri_overflow; }
int *swap_pair_return() { return g_kunjun.swap_pair; }

// The bound includes list_length: with 5 entries, index 5 gives the sentinel and 6 gives null.
const list_jun_entry *get_list_jun(int i) {
  return i >= 0 && i <= g_kunjun.list_length ? &g_kunjun.list_jun[i] : nullptr;
}

const each_kaeri_pair *get_each_kaeri_pair(int i) {
  return i >= 0 && i < kMaxEntries ? &g_kunjun.each_kaeri_pairs[i] : nullptr;
}

// Bounded by capacity, not num_of_kaeri_in_sentence: after a reset, unfilled slots yield {-1, -1},
// not null.
const kaeri_pair *get_kaeri_pair(int i) {
  return i >= 0 && i < kMaxKaeriPairs ? &g_kunjun.kaeri_pairs[i] : nullptr;
}

}  // namespace ribaso
