// The occurrences of a repeated kanji, found through their duplicate codes,
// and the exchange of those codes when the analysis decides that another
// occurrence is the one read first. Reads and writes `dup` of kan_index.
//
// The walks ask for the occurrences of one kanji many times per sentence,
// so the slots of each code's prime factors are kept in dup_slot_index.
#include <bit>
#include <climits>
#include <cstdint>
#include <utility>

#include "order/kunjun_state.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"

namespace ribaso {
namespace {

void build_dup_slots(dup_slot_index &ix) {
  ix = {};
  ix.built = true;
  ix.table_version = read_table_version();
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (e->dup <= 1) continue;
    ix.by_prime[0].add(i);
    ix.primes_present |= 1U;
    ix.group_of[i] = static_cast<std::int8_t>(prime_simple_factorization(e->dup, 2, kDupPrimeLimit));
    ix.shared_by[i] = static_cast<std::int8_t>(prime_index(simple_factorization(e->dup)));
    int rest = e->dup;
    for (int j = 1; j <= kPrimeCount && rest > 1; ++j) {
      const int prime = prime_num(j, INT_MAX, 0);
      if (rest % prime != 0) continue;
      ix.by_prime[j].add(i);
      ix.primes_present |= 1U << j;
      while (rest % prime == 0) rest /= prime;
    }
  }
}

dup_slot_index &current_dup_slots() {
  dup_slot_index &ix = kunjun_globals().dup_slots;
  if (!ix.built || ix.table_version != read_table_version()) build_dup_slots(ix);
  return ix;
}

// The entries the lookups may still choose: not yet numbered, not given up.
bool still_open(const kan_entry *e) { return e->kunjun == 0 && e->tuduki != -1; }

}  // namespace

int count_occurrences(int pos, int enough) {
  const kan_entry *self = get_kan_index(pos);
  if (self == nullptr) return 0;
  const dup_slot_index &ix = current_dup_slots();
  const int index = self->dup > 1 ? ix.shared_by[pos] : prime_index(simple_factorization(self->dup));
  const int n = ix.by_prime[index].count();
  return n < enough ? n : enough;
}

int find_double_kanji(int pos, int step) {
  const kan_entry *origin = get_kan_index(pos);
  // A missing entry counts as code 0, whose prime 3 no repeated kanji carries.
  const int code = origin == nullptr ? 0 : origin->dup;
  const dup_slot_index &ix = current_dup_slots();
  const int index = code > 1 ? ix.group_of[pos] : prime_simple_factorization(code, 2, kDupPrimeLimit);
  // Code 1 (a repeat past the prime table or past 32 bits) names no kanji:
  // it would match every repeated kanji of the sentence.
  if (prime_num(index, kDupPrimeLimit, 1) == 1) return -1;
  const slot_set &group = ix.by_prime[index];
  if (step < 0) {
    for (int i = group.last_before(pos); i >= 0; i = group.last_before(i)) {
      if (still_open(get_kan_index(i))) return i;
    }
    return -1;
  }
  for (int i = group.first_from(step == 0 ? 0 : pos + 1); i >= 0; i = group.first_from(i + 1)) {
    if (still_open(get_kan_index(i))) return i;
  }
  return -1;
}

int swap_jufuku_kan_index(int a, int b) {
  kan_entry *first = get_kan_index(a);
  kan_entry *second = get_kan_index(b);
  if (first == nullptr || second == nullptr) return -9;
  int code = first->dup;
  first->dup = second->dup;
  second->dup = code;
  // Only the sets that have members can change; a sentence has few.
  dup_slot_index &ix = kunjun_globals().dup_slots;
  for (std::uint32_t left = ix.primes_present; left != 0; left &= left - 1) {
    ix.by_prime[std::countr_zero(left)].exchange(a, b);
  }
  std::swap(ix.group_of[a], ix.group_of[b]);
  std::swap(ix.shared_by[a], ix.shared_by[b]);
  return 0;
}

}  // namespace ribaso
