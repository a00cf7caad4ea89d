// Duplicate-code search and exchange, the penalty sum and the neighbour and
// run lookups over reading orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "order/my_math.h"
#include "order/order_fixture.h"
#include "sentence/sentence_model.h"

namespace ribaso::test {
namespace {

// 人之人之人 after coding: 人 carries 5, 25, 125 and 之 carries 7, 49.
class FindDoubleKanji : public OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    build({{0, 5, 0, "人"}, {0, 7, 0, "之"}, {0, 25, 0, "人"}, {0, 49, 0, "之"}, {0, 125, 0, "人"}});
  }
};

TEST_F(FindDoubleKanji, FindsTheNearestOccurrenceOfTheSameKanjiOnly) {
  struct Case {
    int pos, step, found;
  };
  const Case cases[] = {
      {0, 1, 2},  {2, 1, 4},   {4, 1, -1}, {1, 1, 3}, {3, 1, -1}, {4, -1, 2},
      {2, -1, 0}, {0, -1, -1}, {3, -1, 1}, {2, 0, 0}, {3, 0, 1},  // step 0 scans from the start and may find
                                                                  // pos itself
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "pos " << c.pos << " step " << c.step);
    EXPECT_EQ(find_double_kanji(c.pos, c.step), c.found);
  }
}

TEST_F(FindDoubleKanji, SkipsReadAndRejectedOccurrences) {
  get_kan_index(2)->kunjun = 3;
  EXPECT_EQ(find_double_kanji(0, 1), 4);
  get_kan_index(4)->tuduki = -1;
  EXPECT_EQ(find_double_kanji(0, 1), -1);
  get_kan_index(4)->tuduki = -2;  // only -1 marks a rejection
  EXPECT_EQ(find_double_kanji(0, 1), 4);
}

TEST_F(OrderTest, FindDoubleKanjiForCodesZeroAndOne) {
  // A kanji that does not recur (0) finds nothing, and neither does a code
  // of 1 (no prime was left for it): it names no kanji, so it must not lead
  // to an occurrence of another one.
  build({{0, 0, 0, "學"}, {0, 1, 0, "而"}, {0, 5, 0, "人"}, {0, 1, 0, "而"}, {0, 25, 0, "人"}});
  EXPECT_EQ(find_double_kanji(0, 1), -1);
  EXPECT_EQ(find_double_kanji(1, 1), -1);
  EXPECT_EQ(find_double_kanji(3, -1), -1);
  EXPECT_EQ(find_double_kanji(3, 0), -1);
  EXPECT_EQ(find_double_kanji(2, 1), 4);
}

TEST_F(FindDoubleKanji, LookupsFollowExchangedCodesAndNewTables) {
  EXPECT_EQ(count_occurrences(0, kMaxEntries), 3);
  // Slots 1 and 2 exchange their codes: the group of 5 is now 0, 1 and 4.
  swap_jufuku_kan_index(1, 2);
  EXPECT_EQ(find_double_kanji(0, 1), 1);
  EXPECT_EQ(find_double_kanji(1, 1), 4);
  EXPECT_EQ(find_double_kanji(2, 1), 3);
  EXPECT_EQ(count_occurrences(2, kMaxEntries), 2);
  // A sentence parsed after the lookups is looked up afresh.
  build({{0, 5, 0, "人"}, {0, 0, 0, "之"}, {0, 25, 0, "人"}});
  EXPECT_EQ(find_double_kanji(0, 1), 2);
  EXPECT_EQ(find_double_kanji(1, 1), -1);
  EXPECT_EQ(count_occurrences(1, kMaxEntries), 0);
  EXPECT_EQ(count_occurrences(0, kMaxEntries), 2);
  EXPECT_EQ(count_occurrences(2, 1), 1);
}

TEST_F(OrderTest, FindDoubleKanjiAcrossTheWholeTable) {
  // Occurrences on both sides of the 64th slot and in the last one.
  std::vector<EntryValues> all(kMaxEntries, EntryValues{0});
  all[3].dup = 5;
  all[63].dup = 25;
  all[64].dup = 125;
  all[kMaxEntries - 1].dup = 625;
  index_free();
  index_init();
  for (const EntryValues &e : all) add(e);
  EXPECT_EQ(find_double_kanji(3, 1), 63);
  EXPECT_EQ(find_double_kanji(63, 1), 64);
  EXPECT_EQ(find_double_kanji(64, 1), kMaxEntries - 1);
  EXPECT_EQ(find_double_kanji(kMaxEntries - 1, -1), 64);
  EXPECT_EQ(find_double_kanji(64, -1), 63);
  EXPECT_EQ(find_double_kanji(63, -1), 3);
  EXPECT_EQ(find_double_kanji(3, -1), -1);
  EXPECT_EQ(count_occurrences(kMaxEntries - 1, 3), 3);
}

TEST_F(OrderTest, SwapExchangesCodesAndRefusesMissingEntries) {
  build({{0, 5}, {0, 25}, {-1, 0}});
  EXPECT_EQ(swap_jufuku_kan_index(0, 1), 0);
  EXPECT_EQ(get_kan_index(0)->dup, 25);
  EXPECT_EQ(get_kan_index(1)->dup, 5);
  EXPECT_EQ(swap_jufuku_kan_index(1, 1), 0);
  EXPECT_EQ(get_kan_index(1)->dup, 5);
  EXPECT_EQ(swap_jufuku_kan_index(0, 3), -9);
  EXPECT_EQ(swap_jufuku_kan_index(-1, 0), -9);
  EXPECT_EQ(get_kan_index(0)->dup, 25);
}

TEST_F(OrderTest, PenaltyCountSumsTuduki) {
  EXPECT_EQ(penalty_count(), 0);
  build({{0, 0, 2}, {0, 0, -3}, {-1, 0, 0}, {0, 0, 10001}});
  EXPECT_EQ(penalty_count(), 10000);
}

TEST_F(OrderTest, NeighbourProbingDoublesTheOffset) {
  // Orders -1 everywhere except at 2, which 10 probes, and at 7, which it skips.
  std::vector<int> orders(11, -1);
  orders[7] = 5;
  orders[2] = 3;
  build_orders(orders);
  EXPECT_EQ(immediate_kun(10, -1), 3);  // probes 9, 8, 6, 2
  EXPECT_EQ(immediate_index(10, -1), 2);
  EXPECT_EQ(immediate_kun(0, 1), 3);  // probes 1, 2
  EXPECT_EQ(immediate_kun(3, 1), 5);  // probes 4, 5, 7
  orders[7] = -1;
  build_orders(orders);
  EXPECT_EQ(immediate_kun(3, 1), 0);  // 4, 5, 7, 11: leaves the sentence
  EXPECT_EQ(immediate_index(3, 1), -1);
}

TEST_F(OrderTest, UnassignedNeighbourStopsImmediateKunButNotImmediateIndex) {
  build_orders(std::vector<int>{4, 0, 2, -1, 7});
  EXPECT_EQ(immediate_kun(0, 1), 0);  // position 1 is unassigned
  EXPECT_EQ(immediate_index(0, 1), 2);
  EXPECT_EQ(immediate_index(2, 1), 4);  // 3 is punctuation, 4 has 7
  EXPECT_EQ(immediate_kun(2, 1), 7);
  EXPECT_EQ(immediate_kun(0, -1), 0);
  EXPECT_EQ(immediate_index(0, -1), -1);
  EXPECT_EQ(immediate_kun(2, 0), 0);
  EXPECT_EQ(immediate_index(2, 0), -1);
}

TEST_F(OrderTest, RunBesideAPositionOnBothSides) {
  // 1 2 [5] 3 4: the left run ends with order 2, the right run starts with 3.
  build_orders(std::vector<int>{1, 2, 5, 3, 4});
  EXPECT_EQ(kunjun_around_index(2, 3, -1), 1);
  EXPECT_EQ(kunjun_around_index(2, 2, 1), 3);
  // 4 3 [1] 2: on the left the run goes from the neighbour's 3 up to 4.
  build_orders(std::vector<int>{4, 3, 1, 2});
  EXPECT_EQ(kunjun_around_index(2, 9, -1), 0);
  EXPECT_EQ(kunjun_around_index(2, 4, -1), 1);  // 4 is not below the bound
  EXPECT_EQ(kunjun_around_index(2, 0, 1), 3);
  EXPECT_EQ(kunjun_around_index(0, 0, -1), -1);
  EXPECT_EQ(kunjun_around_index(3, 0, 1), 3);  // nothing to the right: pos itself
}

// The run as described by its meaning: start at the order of the nearest
// probed neighbour and follow f, f - step, ... among the entries on that
// side while f stays beyond the bound; the last entry found is the answer.
int run_reference(const std::vector<int> &orders, int pos, int bound, int step) {
  if (pos + step < 0) return -1;
  std::map<int, int> nearest;  // order -> nearest position on the side
  for (int e = pos + step; e >= 0 && e < static_cast<int>(orders.size()); e += step) {
    nearest.try_emplace(orders[static_cast<std::size_t>(e)], e);
  }
  int result = pos;
  for (int f = immediate_kun(pos, step); f * step > bound * step; f -= step) {
    auto it = nearest.find(f);
    if (it == nearest.end()) break;
    result = it->second;
  }
  return result;
}

TEST_F(OrderTest, RunBesideAPositionOverAllSmallOrders) {
  for (int n = 1; n <= 6; ++n) {
    std::vector<int> orders(static_cast<std::size_t>(n));
    std::iota(orders.begin(), orders.end(), 1);
    do {
      for (int hole = -1; hole < n; ++hole) {
        std::vector<int> marked = orders;
        if (hole >= 0) marked[static_cast<std::size_t>(hole)] = hole % 2 == 0 ? 0 : -1;
        build_orders(marked);
        for (int pos = 0; pos < n; ++pos) {
          for (int bound = -1; bound <= n + 1; ++bound) {
            for (int step : {-1, 1}) {
              ASSERT_EQ(kunjun_around_index(pos, bound, step), run_reference(marked, pos, bound, step))
                  << "orders " << testing::PrintToString(marked) << " pos " << pos << " bound " << bound
                  << " step " << step;
            }
          }
        }
      }
    } while (std::next_permutation(orders.begin(), orders.end()));
  }
}

}  // namespace
}  // namespace ribaso::test
