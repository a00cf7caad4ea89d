// The one place where the order check keeps its tables. Only the units of
// this folder reach the struct; everything else goes through kunjun_check.h.
#pragma once

#include <cstdint>

#include "order/kunjun_check.h"
#include "order/my_math.h"
#include "order/slot_set.h"

namespace ribaso {

inline constexpr kaeri_pair kNoPair{-1, -1};

// Per prime of the table, the slots whose duplicate code is above 1 and
// divisible by it (index 0: by 1, so every repeated kanji), built on first
// use over the tables of `table_version`. The exchange of two codes moves
// their slots between the sets; any other change of the tables shows in the
// version. Per slot with a code above 1 it also keeps the two prime indexes
// the lookups take from the code, so that they do not factor it each time.
static_assert(kPrimeCount + 1 <= 32, "one bit of primes_present per set");
struct dup_slot_index {
  bool built;
  std::uint32_t table_version;
  std::uint32_t primes_present;  // bit j: by_prime[j] has a member
  slot_set by_prime[kPrimeCount + 1];
  std::int8_t group_of[kMaxEntries];   // prime_simple_factorization(code, 2, kDupPrimeLimit)
  std::int8_t shared_by[kMaxEntries];  // prime_index(simple_factorization(code))
};

struct kunjun_state {
  list_jun_entry list_jun[kListJunSize];
  int list_length;
  int max_kunjun;
  // Built with list_jun over its list_length positions: the first position
  // bearing each order up to the sentinel's, and the first position whose
  // `pre` is each position; -1 for none.
  int first_with_order[kListJunSentinelJun + 1];
  int first_with_pre[kMaxEntries];

  each_kaeri_pair each_kaeri_pairs[kMaxEntries];
  kaeri_pair kaeri_pairs[kMaxKaeriPairs];
  int num_of_kaeri_in_sentence;
  bool kaeri_overflow;
  int overflow_reported_line;  // sentence whose overflow was last reported; -1 for none

  kaeri_pair virtual_kaeri_pair[kVirtualKaeriSlots];
  int jun_strata;

  kaeri_pair dubious_kaeri;
  int dubious_kaeri_num;
  int swap_pair[2];

  dup_slot_index dup_slots;
};

kunjun_state &kunjun_globals();

}  // namespace ribaso
