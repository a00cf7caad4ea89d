// Return marks from hand-picked orders: the textbook sentences, strata
// enclosing strata, unread kanji and punctuation, the steps of utu_kaeri on
// their own, the limits of the strata and series tables, and the trace.
#include "analysis/return_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "base/run_state.h"
#include "return_marks_fixture.h"

namespace ribaso::test {
namespace {

using Marks = std::vector<std::string>;

// Orders of strata nested from the outside in, with marks[i] marks in
// stratum i: M_n f M_n-1 f … M_2 <inner strata> M_1, where the f between the
// marks are read as the column is read, and a single kanji is innermost.
std::vector<int> nested_orders(const std::vector<int> &marks, std::size_t level = 0) {
  if (level == marks.size()) return {1};
  const std::vector<int> inner = nested_orders(marks, level + 1);
  const int n = marks[level];
  const int fillers = n - 2;
  const int first_mark = fillers + static_cast<int>(inner.size()) + 1;
  std::vector<int> text;
  for (int i = n; i >= 2; --i) {
    text.push_back(first_mark + i - 1);
    if (i > 2) text.push_back(n - i + 1);
  }
  for (int k : inner) text.push_back(k + fillers);
  text.push_back(first_mark);
  return text;
}

TEST_F(ReturnMarksTest, MarksAndCompoundsFromOrders) {
  struct Case {
    const char *name;
    std::vector<int> orders;
    Marks kaeri;
    std::vector<int> juku;
  };
  const Case cases[] = {
      {"読書", {2, 1}, {"レ", ""}, {0, 0}},
      {"不読書", {3, 2, 1}, {"レ", "レ", ""}, {0, 0, 0}},
      {"登泰山", {3, 1, 2}, {"二", "", "一"}, {0, 0, 0}},
      {"不登泰山", {4, 3, 1, 2}, {"レ", "二", "", "一"}, {0, 0, 0, 0}},
      {"使人読書", {4, 1, 3, 2}, {"二", "", "一レ", ""}, {0, 0, 0, 0}},
      {"欲観察之", {4, 2, 3, 1}, {"三", "二", "", "一"}, {0, 1, 0, 0}},
      {"欲窮千里目", {5, 4, 1, 2, 3}, {"レ", "二", "", "", "一"}, {0, 0, 0, 0, 0}},
      {"rising orders", {1, 2, 3, 4}, {"", "", "", ""}, {0, 0, 0, 0}},
      {"上下 around 一二", {5, 3, 1, 2, 4}, {"下", "二", "", "一", "上"}, {0, 0, 0, 0, 0}},
      {"上中下 around 一二",
       {7, 1, 6, 4, 2, 3, 5},
       {"下", "", "中", "二", "", "一", "上"},
       {0, 0, 0, 0, 0, 0, 0}},
      {"a compound read before its mark", {2, 3, 1}, {"二", "", "一"}, {1, 0, 0}},
      {"re over punctuation", {2, -1, 1}, {"レ", "", ""}, {0, 0, 0}},
      {"一二 over punctuation", {3, 1, -1, 2}, {"二", "", "", "一"}, {0, 0, 0, 0}},
      {"unread kanji inside a compound", {4, 2, 0, 3, 1}, {"三", "二", "", "", "一"}, {0, 1, 1, 0, 0}},
      {"unread kanji after re", {0, 2, 1, 0}, {"", "レ", "", ""}, {0, 0, 0, 0}},
      {"甲乙丙丁 moves the next stratum to 天地",
       nested_orders({2, 4, 2}),
       {"地", "丁", "", "丙", "", "乙", "二", "", "一", "甲", "天"},
       std::vector<int>(11, 0)},
      {"four series",
       nested_orders({3, 2, 2, 2}),
       {"人", "", "地", "乙", "下", "二", "", "一", "上", "甲", "天"},
       std::vector<int>(11, 0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Marked m = marks_for(c.orders);
    EXPECT_EQ(m.kaeri, c.kaeri);
    EXPECT_EQ(m.juku, c.juku);
    EXPECT_EQ(m.printed, "");
  }
}

TEST_F(ReturnMarksTest, OrdersNobodyValidatedStayInsideTheTables) {
  // Repeated orders, negative ones and large ones: any values must pass.
  const std::vector<int> values = {-7, -1, 0, 1, 2, 3, 4, 6, 2147483647};
  const std::size_t n = 6;
  std::vector<int> orders(n, 0);
  std::vector<std::size_t> digit(n, 0);
  const std::vector<std::string> known = {"",   "レ", "一", "二", "三", "四", "五",   "六",   "上",
                                          "中", "下", "甲", "乙", "丙", "丁", "一レ", "上レ", "甲レ"};
  testing::internal::CaptureStdout();
  for (;;) {
    for (std::size_t i = 0; i < n; ++i) orders[i] = values[digit[i]];
    build_orders(orders);
    prepear_code(sa);
    for (int i = 0; get_kan_index(i) != nullptr; ++i) {
      const std::string k = get_kan_index(i)->kaeri;
      ASSERT_NE(std::find(known.begin(), known.end(), k), known.end()) << k;
    }
    std::size_t i = 0;
    while (i < n && ++digit[i] == values.size()) digit[i++] = 0;
    if (i == n) break;
  }
  testing::internal::GetCapturedStdout();
}

TEST_F(ReturnMarksTest, StrataDeeperThanTheTablesAreLeftUnmarked) {
  // Only four strata have a series, whether six or more are open.
  const Marks written = {"地", "乙", "下", "二", "一", "上", "甲", "天"};
  const std::size_t depths[] = {5, 7, 49};  // 49: a zigzag over 99 entries
  for (std::size_t depth : depths) {
    SCOPED_TRACE(testing::Message() << depth << " strata");
    const Marked m = marks_for(nested_orders(std::vector<int>(depth, 2)));
    EXPECT_EQ(m.printed, kUnmarkableMessage);
    Marks marked;
    for (const std::string &k : m.kaeri) {
      if (!k.empty()) marked.push_back(k);
    }
    EXPECT_EQ(marked, written);
  }
}

TEST_F(ReturnMarksTest, StrataWithMoreMarksThanTheirSeriesAreLeftUnmarked) {
  struct Case {
    const char *name;
    std::vector<int> marks;
  };
  // The outermost stratum opens on the first entry and closes on the last.
  const Case cases[] = {
      {"31 marks of 一二", {31}},
      {"11 marks of 甲乙 in the second stratum", {11, 2}},
      {"4 marks of 天地人", {4, 2, 2, 2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Marked m = marks_for(nested_orders(c.marks));
    EXPECT_EQ(m.printed, kUnmarkableMessage);
    EXPECT_EQ(m.kaeri.front(), "");
    EXPECT_EQ(m.kaeri.back(), "");
  }
  // The largest strata the series hold.
  EXPECT_EQ(marks_for(nested_orders({30})).kaeri.front(), "丗");
  const Marked kouotu = marks_for(nested_orders({10, 2}));
  EXPECT_EQ(kouotu.kaeri.front(), "癸");
  EXPECT_EQ(kouotu.printed, "");
}

TEST_F(ReturnMarksTest, EachSentenceHasItsOwnMessage) {
  const std::vector<int> orders = nested_orders(std::vector<int>(8, 2));
  EXPECT_EQ(marks_for(orders).printed, kUnmarkableMessage);
  EXPECT_EQ(marks_for(orders).printed, kUnmarkableMessage);
}

TEST_F(ReturnMarksTest, UtuKaeriOnItsOwn) {
  // 一二 whose opening kanji stands just before the punctuation: a re mark.
  build_orders(std::vector<int>{2, -1, 1});
  get_kaeri_index(0)->level[1] = 1;
  get_kaeri_index(2)->level[1] = 2;
  testing::internal::CaptureStdout();
  EXPECT_EQ(utu_kaeri(sa, 2, 1, 2, 2, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(get_kaeri_index(0)->re, 1);
  EXPECT_EQ(get_kaeri_index(2)->level[1], 0);
  EXPECT_STREQ(get_kan_index(2)->kaeri, "");

  struct Case {
    const char *name;
    std::vector<int> orders;
    int c, s, n, strata, add;
    int result;
    Marks kaeri;
    bool warns;
  };
  const Case cases[] = {
      {"no opening kanji: the closing mark stays", {1, 2, 3}, 2, 1, 2, 2, 0, 0, {"", "", "一"}, true},
      {"only punctuation before", {-1, -1, 1}, 2, 1, 2, 2, 0, 0, {"", "", ""}, true},
      {"stratum 0", {1, 2}, 1, 0, 2, 1, 0, 0, {"", ""}, true},
      {"stratum 7", {1, 2}, 1, 7, 2, 8, 0, 0, {"", ""}, true},
      {"past the sentence", {1, 2}, 5, 1, 2, 2, 0, 0, {"", ""}, true},
      {"second stratum of four marks: 甲, and later strata move out",
       {1, 2},
       1,
       1,
       4,
       3,
       0,
       1,
       {"", "甲"},
       true},
      {"add stays", {1, 2}, 1, 1, 2, 2, 1, 1, {"", "上"}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_analysis(sa);
    build_orders(c.orders);
    testing::internal::CaptureStdout();
    EXPECT_EQ(utu_kaeri(sa, c.c, c.s, c.n, c.strata, c.add), c.result);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.warns ? kUnmarkableMessage : "");
    EXPECT_EQ(marks_of_current_sentence("").kaeri, c.kaeri);
  }
}

TEST_F(ReturnMarksTest, HelpersLookAhead) {
  build_orders(std::vector<int>{3, 0, -1, 3, 1, 5});
  EXPECT_EQ(f_or_b(sa, 0, 3), 1);  // skips unread, punctuation and its own order
  EXPECT_EQ(f_or_b(sa, 4, 1), 0);
  EXPECT_EQ(f_or_b(sa, 5, 5), 0);   // nothing after it
  EXPECT_EQ(f_or_b(sa, 99, 5), 0);  // past the sentence

  build_orders(std::vector<int>{2, 0, 3, 4});
  EXPECT_EQ(joji_injuku(sa, 3), 1);
  EXPECT_EQ(joji_injuku(sa, 2), 1);  // over the unread kanji, which joins
  EXPECT_EQ(get_kaeri_index(1)->juku, 1);
  EXPECT_EQ(joji_injuku(sa, 1), 1);  // an unread kanji already joined
  EXPECT_EQ(joji_injuku(sa, 0), 0);  // nothing before the sentence
  EXPECT_EQ(joji_injuku(sa, 100), 0);
}

TEST_F(ReturnMarksTest, TraceLinesAtVerboseAll) {
  write_verbose(2);
  const Marked m = marks_for({2, 1});
  write_verbose(0);
  EXPECT_EQ(m.printed,
            "番号00:之:訓順＝2: 返点用 01:00:00:00:熟語 0:返点:  \n"
            "番号01:之:訓順＝1: 返点用 00:00:00:00:熟語 0:返点:  \n");
  testing::internal::CaptureStdout();
  kaeri_print(sa);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "番号00:之:訓順＝2: 返点用 01:00:00:00:熟語 0:返点: レ \n"
            "番号01:之:訓順＝1: 返点用 00:00:00:00:熟語 0:返点:  \n");
  write_verbose(1);
  EXPECT_EQ(marks_for({2, 1}).printed, "");
}

}  // namespace
}  // namespace ribaso::test
