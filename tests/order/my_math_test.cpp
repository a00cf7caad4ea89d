// Prime table, factor searches, the property-bit test and the small verdicts.
#include "order/my_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/sentence_messages.h"

namespace ribaso {
namespace {

// The text is matched in full, line end included, so any further output in a warning case fails
// the test.
constexpr char kPrimeWarning[] = "予定の素数の領域を超えています。\n";

// Returns what prime_num printed and hands its value back through `result`. The messages are reset
// before the capture begins, so nothing the reset might print counts as output of the call.
std::string stdout_of_prime_num(int index, int limit, int warn, int *result) {
  reset_sentence_messages();
  testing::internal::CaptureStdout();
  *result = prime_num(index, limit, warn);
  return testing::internal::GetCapturedStdout();
}

TEST(PrimeNum, TableHoldsTheFirstThirtyPrimesFromIndexOne) {
  const int primes[kPrimeCount] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43,  47,
                                   53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113};
  // The limit of 1000 lies above 113, the last prime, so it cuts nothing off and only the index
  // decides.
  for (int i = 1; i <= kPrimeCount; ++i) EXPECT_EQ(prime_num(i, 1000, 0), primes[i - 1]) << "index " << i;
}

TEST(PrimeNum, LimitAndIndexBounds) {
  struct Case {
    int index, limit, warn, result;
    bool warns;
  };
  // The limit is exclusive: index 15 is 47, which passes under 49 but not under 47. A prime cut
  // off by the limit warns if `warn` is set, while an index outside 1 to 30 gives 1 silently, even
  // with `warn` at 1.
  const Case cases[] = {
      {3, 49, 1, 5, false},     {15, 49, 1, 47, false},  {16, 49, 1, 1, true}, {16, 49, 0, 1, false},
      {15, 47, 1, 1, true},     {31, 49, 1, 1, false},   {0, 49, 1, 1, false}, {-1, 49, 1, 1, false},
      {30, 114, 1, 113, false}, {32, 1000, 1, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "prime_num(" << c.index << ", " << c.limit << ", " << c.warn << ")");
    int result = 0;
    std::string out = stdout_of_prime_num(c.index, c.limit, c.warn, &result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(out, c.warns ? kPrimeWarning : "");
  }
}

TEST(PrimeFactorization, FirstDividingPrimeFromAnIndexBelowALimit) {
  struct Case {
    int a, from, limit, index;
  };
  // The result is an index into the prime table, not the prime itself, and -1 when no prime fits.
  // The start index is included: 35 from index 4 passes over 5 and gives 4, the index of 7.
  const Case cases[] = {
      {25, 2, 49, 3},                    // 5
      {125, 2, 49, 3},                   // 5
      {49, 2, 49, 4},                    // 7
      {0, 2, 49, 2},                     // 3 divides 0: a code of 0 gives the unused prime 3
      {2, 2, 49, -1},                    // 2 lies before the start index
      {2, 1, 49, 1},   {53, 2, 49, -1},  // 53 is not below the limit
      {53, 2, 54, 16}, {35, 4, 49, 4},   // 5 is skipped, 7 found
      {1, 1, 49, -1},  {41, 1, 42, 13},  // the limit the mode test uses
      {43, 1, 42, -1}, {113, 1, 1000, 30}, {127, 1, 1000, -1},  // the table runs out
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a << ", " << c.from << ", " << c.limit << ")");
    EXPECT_EQ(prime_simple_factorization(c.a, c.from, c.limit), c.index);
  }
}

TEST(SimpleFactorization, SmallestTablePrimeBelow110) {
  struct Case {
    int a, prime;
  };
  // A result of 1 means that no prime below 110 divides the number: 109 is still found, 113 is
  // not. The sign does not matter, so -9 gives 3.
  const Case cases[] = {{125, 5}, {49, 7},    {25 * 7, 5}, {47 * 47, 47}, {12, 2}, {1, 1},
                        {0, 2},   {109, 109}, {113, 1},    {127 * 2, 2},  {-9, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(simple_factorization(c.a), c.prime);
  }
}

TEST(Pid, AnswersOneWhenTheBitIsAbsent) {
  // The first argument is the negated property word. -(0x40 | 0x800) stands for 0x840, so asking
  // for 0x800 or 0x40 gives 0 and asking for 0x80 gives 1.
  EXPECT_EQ(PID(-1, 0x40), 1);
  EXPECT_EQ(PID(-1, 0x1), 0);
  EXPECT_EQ(PID(-(0x40 | 0x800), 0x800), 0);
  EXPECT_EQ(PID(-(0x40 | 0x800), 0x40), 0);
  EXPECT_EQ(PID(-(0x40 | 0x800), 0x80), 1);
  EXPECT_EQ(PID(-0x800000, 0x800000), 0);
  // A word the alignment reused: 1 negates to all bits set.
  EXPECT_EQ(PID(1, 0x80), 0);
  // INT_MIN has no positive int counterpart. Negated as a 32-bit unsigned value it stays
  // 0x80000000, which lacks bit 0x80, hence 1.
  EXPECT_EQ(PID(INT_MIN, 0x80), 1);
}

TEST(JudgeJukuRet, CombinesTheTwoCompoundTestsInOrder) {
  struct Case {
    int after, before, code;
  };
  // The order of precedence shows in the rows: a -2 on either side gives 5 even beside a -1, then
  // come two -1 (1), -1 only after (2), -1 only before (3) and two 1 (4). The other pairs listed
  // give 0.
  const Case cases[] = {
      {-2, -1, 5}, {-1, -2, 5}, {-2, 1, 5}, {-1, -1, 1}, {-1, 1, 2}, {-1, -9, 2}, {1, -1, 3},
      {-9, -1, 3}, {1, 1, 4},   {1, -9, 0}, {-9, -9, 0}, {0, 0, 0},  {-9, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.after << ", " << c.before << ")");
    EXPECT_EQ(judge_juku_ret(c.after, c.before), c.code);
  }
}

TEST(EvaluateTwoNumber, LastWinsOverFirst) {
  EXPECT_EQ(evaluate_two_number(0, 0), 0);
  EXPECT_EQ(evaluate_two_number(3, 0), 1);
  EXPECT_EQ(evaluate_two_number(-1, 0), 1);
  EXPECT_EQ(evaluate_two_number(0, 4), 2);
  // Only being nonzero counts, not the sign: the second argument decides alone, and the first
  // matters when the second is 0.
  EXPECT_EQ(evaluate_two_number(5, -2), 2);
}

TEST(Factorial, OneAtOrBelowZeroAndSaturatesBeyond32Bits) {
  EXPECT_EQ(factorial(-3), 1);
  EXPECT_EQ(factorial(0), 1);
  EXPECT_EQ(factorial(1), 1);
  EXPECT_EQ(factorial(3), 6);
  EXPECT_EQ(factorial(kFactorialMax), 479001600);
  // 13! is 6227020800, beyond INT_MAX, so the result is pinned there instead of wrapping round.
  EXPECT_EQ(factorial(kFactorialMax + 1), INT_MAX);
}

TEST(PPower, CountsHowOftenBDividesA) {
  EXPECT_EQ(p_power(125, 5), 3);
  EXPECT_EQ(p_power(12, 2), 2);
  EXPECT_EQ(p_power(7, 2), 0);
  EXPECT_EQ(p_power(1, 3), 0);
  // The factors are 2 to the 12th, 3 to the 6th and 5 to the 4th. As the bases are different
  // primes, each count can be read back without disturbing the others.
  const long long spacing = 4096LL * 729 * 625;  // 12 spaces, 6 line ends, 4 tabs
  EXPECT_EQ(p_power(spacing, 2), 12);
  EXPECT_EQ(p_power(spacing, 3), 6);
  EXPECT_EQ(p_power(spacing, 5), 4);
  EXPECT_EQ(p_power(0, 2), 0);  // outside the domain, instead of dividing forever
  // Dividing by 1 never makes the number smaller, so a plain division loop would not end.
  EXPECT_EQ(p_power(8, 1), 0);
}

}  // namespace
}  // namespace ribaso
