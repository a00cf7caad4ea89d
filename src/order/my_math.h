// Order arithmetic on the sentence model: factor searches and the exchange
// of the codes of repeated kanji (their primes are in base/prime_codes.h),
// the penalty of a walk, the property-bit test and the neighbour lookups the
// analysis uses.
//
// Nothing here keeps state of its own: the lookups read and write the
// sentence tables of sentence/sentence_model.h.
#pragma once

#include "base/prime_codes.h"

namespace ribaso {

inline constexpr int kFactorialMax = 12;  // largest n whose n! fits in 32 bits

int prime_simple_factorization(int a, int from, int limit);
int simple_factorization(int a);
// The next entry (step 1), the previous one (step -1) or the first one
// (step 0) that shares the repeated kanji of `pos` and is still unnumbered.
int find_double_kanji(int pos, int step);
// The entries whose duplicate code is above 1 and divisible by the smallest
// prime of the code at `pos` (by any, for code 1), counted up to `enough`.
int count_occurrences(int pos, int enough);
int swap_jufuku_kan_index(int a, int b);
int PID(int property, int bit);
int penalty_count();
int immediate_kun(int pos, int step);
int immediate_index(int pos, int step);
int kunjun_around_index(int pos, int bound, int step);
int judge_juku_ret(int after, int before);
int evaluate_two_number(int first, int last);
// n! for 1 <= n <= kFactorialMax; 1 for n <= 0; the largest int beyond that.
int factorial(int n);

}  // namespace ribaso
