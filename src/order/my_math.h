// Order arithmetic on the sentence model: the prime table behind the codes of
// repeated kanji, the exchange of those codes, the penalty of a walk, the
// property-bit test and the neighbour lookups the analysis uses.
#pragma once

namespace ribaso {

inline constexpr int kPrimeCount = 30;   // primes held in the table
inline constexpr int kDupPrimeLimit = 49; // repeated kanji take primes below this

int prime_num(int index, int limit, int warn);
int prime_simple_factorization(int a, int from, int limit);
int simple_factorization(int a);
int find_double_kanji(int pos, int step);
int swap_jufuku_kan_index(int a, int b);
int PID(int property, int bit);
int penalty_count();
int immediate_kun(int pos, int step);
int immediate_index(int pos, int step);
int kunjun_around_index(int pos, int bound, int step);
int judge_juku_ret(int after, int before);
int evaluate_two_number(int first, int last);
int factorial(int n);
int p_power(long long a, long long b);

}  // namespace ribaso
