// The small arithmetic of the order codes: factor searches on duplicate
// codes, the property-bit test, the combination code of the two compound
// tests, and factorial.
#include "order/my_math.h"

#include <climits>

namespace ribaso {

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
}  // namespace ribaso
