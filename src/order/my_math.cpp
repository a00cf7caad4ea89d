// The prime table and the small arithmetic around it: prime lookups and
// factor searches on duplicate codes, the property-bit test, the combination
// code of the two compound tests, and factorial and prime powers.
#include "order/my_math.h"

#include <climits>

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

int prime_simple_factorization(int a, int from, int limit) {
  for (int j = from;; ++j) {
    int prime = prime_num(j, limit, 0);
    if (prime == 1) return -1;
    if (a % prime == 0) return j;
  }
}

int simple_factorization(int a) {
  for (int j = 1;; ++j) {
    int prime = prime_num(j, 110, 0);
    if (prime == 1 || a % prime == 0) return prime;
  }
}

int PID(int property, int bit) {
  // Negated in unsigned arithmetic: a word the alignment reused may hold any value.
  unsigned held = 0U - static_cast<unsigned>(property);
  return (held & static_cast<unsigned>(bit)) == 0U ? 1 : 0;
}

int judge_juku_ret(int after, int before) {
  if (after == -2 || before == -2) return 5;
  if (after == -1 && before == -1) return 1;
  if (after == -1) return 2;
  if (before == -1) return 3;
  if (after == 1 && before == 1) return 4;
  return 0;
}

int evaluate_two_number(int first, int last) {
  if (last != 0) return 2;
  if (first != 0) return 1;
  return 0;
}

int factorial(int n) {
  if (n > kFactorialMax) return INT_MAX;
  int result = 1;
  for (int k = 2; k <= n; ++k) result *= k;
  return result;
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
