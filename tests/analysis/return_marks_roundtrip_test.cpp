// Every order of up to seven kanji: where the program's check says return
// marks can express the order, the marks computed for it must read back to
// it; where it says they cannot, the marks must not pretend to.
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

class ReturnMarksRoundTrip : public ReturnMarksTest {
 protected:
  // The program's judge of whether return marks can express an order, which
  // the round trips below hold against the marks as a reader reads them.
  static bool expressible(const std::vector<int> &orders) {
    build_orders(orders);
    return order_expressible();
  }
};

TEST_F(ReturnMarksRoundTrip, ExpressibleOrders) {
  EXPECT_TRUE(expressible({4, 2, 3, 1}));  // a hyphenated pair returned to
  EXPECT_TRUE(expressible({7, 5, 3, 1, 2, 4, 6}));
  EXPECT_TRUE(expressible({7, 2, 1, 4, 3, 5, 6}));  // レ after レ inside 一二
  EXPECT_TRUE(expressible({2, 0, 3, 1}));           // an unread kanji inside the returned pair
  EXPECT_FALSE(expressible({2, 4, 1, 3}));          // crossing jumps
  EXPECT_FALSE(expressible({2, 4, 3, 1}));          // the return lands below the kanji waiting last
}

TEST_F(ReturnMarksRoundTrip, EveryExpressibleOrderReadsBack) {
  for (int n = 1; n <= kLongestSentence; ++n) {
    std::vector<int> orders(static_cast<std::size_t>(n));
    std::iota(orders.begin(), orders.end(), 1);
    int orders_expressible = 0;
    int read_back = 0;
    do {
      const Marked m = marks_for(orders);
      const bool can_express = order_expressible();
      bool known = true;
      const std::vector<int> reading = MarkReader::read(m.kaeri, m.juku, orders, &known);
      EXPECT_TRUE(known) << testing::PrintToString(orders) << " gives " << testing::PrintToString(m.kaeri);
      if (can_express) {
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
          EXPECT_TRUE(order_expressible()) << testing::PrintToString(orders);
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
