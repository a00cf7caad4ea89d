// The prime table behind the codes of repeated kanji: the markup parser
// gives each repeated kanji a prime and its occurrences the powers of it, and
// the order walks read the codes back. Constant; no state.
#pragma once

namespace ribaso {

inline constexpr int kPrimeCount = 30;      // primes held in the table
inline constexpr int kPrimeTableSize = 32;  // the primes and two closing zeros
inline constexpr int kDupPrimeLimit = 49;   // repeated kanji take primes below this
inline constexpr int kFirstDupPrime = 5;    // the prime of the first repeated kanji (3 codes none)

// The index-th prime (1-based) when it is below limit, else 1 (with a
// message when warn is 1).
int prime_num(int index, int limit, int warn);
// The index of `prime` in the table; 0 for 1, -1 for a number the table lacks.
int prime_index(int prime);
// How many times b divides a; 0 outside a >= 1, b >= 2.
int p_power(long long a, long long b);

}  // namespace ribaso
