// Every order of up to seven kanji: where return marks can express the order,
// the marks computed for it must read back to it, and the program's final
// check must say so; where they cannot, the marks must not pretend to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "mark_reader.h"
#include "order/order_expressible.h"
#include "return_marks_fixture.h"

namespace ribaso::test {
namespace {

constexpr int kLongestSentence = 7;
constexpr int kLongestWithInsertion = 6;  // and one unread kanji or punctuation mark

// Reading down the column, each kanji passed over waits; a return may only
// land on the kanji that waits last, or on a run of waiting kanji ending at
// it that is then read in one piece (a hyphenated compound). So backward
// jumps nest inside one another or follow one another.
bool expressible(const std::vector<int> &orders) {
  const std::size_t n = orders.size();
  std::vector<std::size_t> position(n);
  for (std::size_t i = 0; i < n; ++i) position[static_cast<std::size_t>(orders[i] - 1)] = i;
  std::vector<std::size_t> waiting;
  std::size_t frontier = 0;
  for (std::size_t t = 0; t < n;) {
    const std::size_t p = position[t];
    if (p >= frontier) {
      for (std::size_t q = frontier; q < p; ++q) waiting.push_back(q);
      frontier = p + 1;
      ++t;
      continue;
    }
    if (waiting.empty() || waiting.back() < p) return false;
    const std::size_t run = waiting.back() - p + 1;
    if (run > waiting.size() || t + run > n) return false;
    for (std::size_t k = 0; k < run; ++k) {
      if (waiting[waiting.size() - run + k] != p + k || position[t + k] != p + k) return false;
    }
    waiting.resize(waiting.size() - run);
    t += run;
  }
  return true;
}

TEST(ReturnMarksReference, ExpressibleOrders) {
  EXPECT_TRUE(expressible({4, 2, 3, 1}));  // a hyphenated pair returned to
  EXPECT_TRUE(expressible({7, 5, 3, 1, 2, 4, 6}));
  EXPECT_FALSE(expressible({2, 4, 1, 3}));  // crossing jumps
  EXPECT_FALSE(expressible({2, 4, 3, 1}));  // the return lands below the kanji waiting last
}

using ReturnMarksRoundTrip = ReturnMarksTest;

TEST_F(ReturnMarksRoundTrip, EveryExpressibleOrderReadsBack) {
  for (int n = 1; n <= kLongestSentence; ++n) {
    std::vector<int> orders(static_cast<std::size_t>(n));
    std::iota(orders.begin(), orders.end(), 1);
    int orders_expressible = 0;
    int read_back = 0;
    do {
      const Marked m = marks_for(orders);
      // The program's own judgement, which the sentence's final check says.
      EXPECT_EQ(order_expressible(), expressible(orders)) << testing::PrintToString(orders);
      bool known = true;
      const std::vector<int> reading = MarkReader::read(m.kaeri, m.juku, orders, &known);
      EXPECT_TRUE(known) << testing::PrintToString(orders) << " gives " << testing::PrintToString(m.kaeri);
      if (expressible(orders)) {
        ++orders_expressible;
        if (reading == orders) ++read_back;
        EXPECT_EQ(reading, orders) << "marks " << testing::PrintToString(m.kaeri) << " juku "
                                   << testing::PrintToString(m.juku);
        EXPECT_EQ(m.printed, "") << testing::PrintToString(orders);
      } else {
        EXPECT_NE(reading, orders) << "marks " << testing::PrintToString(m.kaeri);
      }
    } while (std::next_permutation(orders.begin(), orders.end()));
    std::printf("%d kanji: %d orders expressible, %d read back\n", n, orders_expressible, read_back);
  }
}

// The kanji at `at` - 1 and `at` are read one right after the other and
// after something to their right: a compound that a return lands on.
bool inside_returned_compound(const std::vector<int> &orders, std::size_t at) {
  if (orders[at] != orders[at - 1] + 1) return false;
  return std::any_of(orders.begin() + static_cast<std::ptrdiff_t>(at), orders.end(),
                     [&](int k) { return k < orders[at - 1]; });
}

// An unread kanji (0) between two kanji changes nothing: inside a compound
// that a return lands on, the hyphens take it in (2,0,3,1 gives 二-- 一,
// 4,2,0,3,1 gives 三 二-- 一). A punctuation mark (-1) changes nothing
// either, except inside such a compound, which it never joins (2,-1,3,1
// comes out unmarked).
TEST_F(ReturnMarksRoundTrip, AnUnreadKanjiOrPunctuationBetweenKanji) {
  for (int inserted : {0, -1}) {
    for (int n = 2; n <= kLongestWithInsertion; ++n) {
      std::vector<int> kanji(static_cast<std::size_t>(n));
      std::iota(kanji.begin(), kanji.end(), 1);
      int in_compound = 0;
      int in_compound_read_back = 0;
      do {
        if (!expressible(kanji)) continue;
        for (std::size_t at = 1; at < kanji.size(); ++at) {
          std::vector<int> orders(kanji);
          orders.insert(orders.begin() + static_cast<std::ptrdiff_t>(at), inserted);
          const Marked m = marks_for(orders);
          EXPECT_EQ(order_expressible(), expressible(kanji)) << testing::PrintToString(orders);
          const bool read_back = MarkReader::read(m.kaeri, m.juku, orders) == orders && m.printed.empty();
          const bool in_returned_compound = inside_returned_compound(kanji, at);
          if (in_returned_compound) {
            ++in_compound;
            if (read_back) ++in_compound_read_back;
          }
          if (inserted == 0 || !in_returned_compound) {
            EXPECT_TRUE(read_back) << testing::PrintToString(orders) << " gives "
                                   << testing::PrintToString(m.kaeri) << " juku "
                                   << testing::PrintToString(m.juku);
          }
        }
      } while (std::next_permutation(kanji.begin(), kanji.end()));
      if (inserted == -1) {
        EXPECT_EQ(in_compound_read_back, 0);
      }
      std::printf("%d kanji and %d: %d inside a returned compound, %d of them read back\n", n, inserted,
                  in_compound, in_compound_read_back);
    }
  }
}

}  // namespace
}  // namespace ribaso::test
