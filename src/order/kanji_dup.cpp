// The occurrences of a repeated kanji, found through their duplicate codes,
// and the exchange of those codes when the analysis decides that another
// occurrence is the one read first. Reads and writes `dup` of kan_index.
#include "order/my_math.h"
#include "sentence/sentence_model.h"

namespace ribaso {

int find_double_kanji(int pos, int step) {
  const kan_entry *origin = get_kan_index(pos);
  // A missing entry counts as code 0, whose prime 3 no repeated kanji carries.
  int code = origin == nullptr ? 0 : origin->dup;
  int prime = prime_num(prime_simple_factorization(code, 2, kDupPrimeLimit), kDupPrimeLimit, 1);
  // Code 1 (a repeat past the prime table or past 32 bits) names no kanji:
  // it would match every repeated kanji of the sentence.
  if (prime == 1) return -1;
  int move = step == 0 ? 1 : step;
  for (int i = step == 0 ? 0 : pos + step; i >= 0; i += move) {
    const kan_entry *e = get_kan_index(i);
    if (e == nullptr) break;
    if (e->dup > 1 && e->kunjun == 0 && e->tuduki != -1 && e->dup % prime == 0) return i;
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
  return 0;
}

}  // namespace ribaso
