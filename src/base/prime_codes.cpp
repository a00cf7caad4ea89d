// The prime table behind the codes of repeated kanji.
#include "base/prime_codes.h"

#include <cstdio>

#include "base/run_state.h"

namespace ribaso {

namespace {

constexpr int prime_n[kPrimeTableSize] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43,  47, 53,
                                          59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 0,  0};

}  // namespace

int prime_num(int index, int limit, int warn) {
  if (index < 1 || index > kPrimeCount) return 1;
  int prime = prime_n[index - 1];
  if (prime < limit) return prime;
  // Every attempt at a hard sentence can run past the table; once is enough.
  if (warn == 1) say_once_in_sentence("予定の素数の領域を超えています。\n");
  return 1;
}

int prime_index(int prime) {
  if (prime == 1) return 0;
  for (int j = 0; j < kPrimeCount; ++j) {
    if (prime_n[j] == prime) return j + 1;
  }
  return -1;
}

int p_power(long long a, long long b) {
  if (a < 1 || b < 2) return 0;
  int count = 0;
  while (a % b == 0) {
    a /= b;
    ++count;
  }
  return count;
}

}  // namespace ribaso
