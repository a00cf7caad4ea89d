// Every reading order of up to seven kanji against a slow reference: an order
// can carry return marks when its backward jumps nest inside one another or
// follow one another. The check departs from that reference in two known ways,
// both on purpose, and nowhere else:
//
// - Continuous overlap (accepted, the reference rejects): two backward spans
//   interleave, but from the start of the later span the reading runs on
//   within the stretch up to the end of the earlier one, so the stretch reads
//   as one run. 4 2 3 1 (read 3, 1 2, 0); 1 5 3 4 2; 4 2 5 3 1.
// - Interleaved forward steps (rejected, the reference accepts): the backward
//   jumps nest, but two forward steps a→f and i→e cross (a < i < f < e), so a
//   kanji read after a return would need a mark to be passed over the first
//   time. 1 4 2 5 3; 1 2 5 3 6 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <vector>

#include "order/kunjun_check.h"
#include "order/order_fixture.h"

namespace ribaso::test {
namespace {

constexpr std::size_t kLongest = 7;

struct Step {
  int from, to;
};

// The reader's steps between consecutive orders of a permutation of 1 … n.
std::vector<Step> steps_of(const std::vector<int> &orders) {
  std::vector<int> at(orders.size() + 1);
  for (std::size_t i = 0; i < orders.size(); ++i)
    at[static_cast<std::size_t>(orders[i])] = static_cast<int>(i);
  std::vector<Step> steps;
  for (std::size_t k = 1; k < orders.size(); ++k) steps.push_back({at[k], at[k + 1]});
  return steps;
}

// a1 < b1 < a2 < b2 for the spans of two steps.
bool cross(int a1, int a2, int b1, int b2) { return a1 < b1 && b1 < a2 && a2 < b2; }

bool nests_or_follows(const std::vector<int> &orders) {
  const std::vector<Step> steps = steps_of(orders);
  for (const Step &a : steps) {
    for (const Step &b : steps) {
      if (a.to < a.from && b.to < b.from && cross(a.to, a.from, b.to, b.from)) return false;
    }
  }
  return true;
}

// From `from`, the following orders stay within [from, to] until they reach `to`.
bool runs_on(const std::vector<int> &orders, int from, int to) {
  const std::vector<Step> steps = steps_of(orders);
  for (std::size_t k = static_cast<std::size_t>(orders[static_cast<std::size_t>(from)]) - 1; k < steps.size();
       ++k) {
    const int next = steps[k].to;
    if (next == to) return true;
    if (next < from || next > to) return false;
  }
  return false;
}

bool continuous_overlap(const std::vector<int> &orders) {
  const std::vector<Step> steps = steps_of(orders);
  bool any = false;
  for (const Step &a : steps) {
    for (const Step &b : steps) {
      if (a.to < a.from && b.to < b.from && cross(a.to, a.from, b.to, b.from)) {
        if (!runs_on(orders, b.to, a.from)) return false;
        any = true;
      }
    }
  }
  return any;
}

bool crossing_forward_steps(const std::vector<int> &orders) {
  const std::vector<Step> steps = steps_of(orders);
  for (const Step &a : steps) {
    for (const Step &b : steps) {
      if (a.to > a.from && b.to > b.from && cross(a.from, a.to, b.from, b.to)) return true;
    }
  }
  return false;
}

// Every entry the same repeated kanji, so any doubtful span holds two occurrences.
void build_one_kanji(const std::vector<int> &orders) {
  index_free();
  index_init();
  int code = 1;
  for (int k : orders) {
    kan_entry *kan = new_kan_entry();
    kaeri_entry *kaeri = new_kaeri_entry();
    ASSERT_NE(kan, nullptr);
    ASSERT_NE(kaeri, nullptr);
    code *= 5;
    kan->kunjun = k;
    kan->dup = code;
    ASSERT_TRUE(append_kan_index(kan, kaeri));
  }
}

using KunjunExhaustive = OrderTest;

TEST_F(KunjunExhaustive, KnownDeparturesFromTheReference) {
  struct Case {
    std::vector<int> orders;
    bool reference, checked;
  };
  const Case cases[] = {
      {{4, 2, 3, 1}, false, true},    {{1, 5, 3, 4, 2}, false, true},    {{4, 2, 5, 3, 1}, false, true},
      {{1, 4, 2, 5, 3}, true, false}, {{1, 2, 5, 3, 6, 4}, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.orders));
    build_orders(c.orders);
    EXPECT_EQ(nests_or_follows(c.orders), c.reference);
    EXPECT_EQ(check_kunjun() == 0, c.checked);
    EXPECT_EQ(continuous_overlap(c.orders), c.checked);
    if (c.reference) {
      EXPECT_TRUE(crossing_forward_steps(c.orders));
    }
  }
}

TEST_F(KunjunExhaustive, EveryOrderOfUpToSevenKanji) {
  // Departures per length 1 … 7.
  const std::array<int, kLongest> overlaps_expected = {0, 0, 0, 1, 11, 79, 521};
  const std::array<int, kLongest> crossings_expected = {0, 0, 0, 0, 1, 17, 175};
  std::array<int, kLongest> overlaps{}, crossings{};
  for (std::size_t n = 1; n <= kLongest; ++n) {
    std::vector<int> orders(n);
    std::iota(orders.begin(), orders.end(), 1);
    do {
      build_one_kanji(orders);
      const int result = check_kunjun();
      const bool reference = nests_or_follows(orders);
      const kaeri_pair d = read_dubious_kaeri();
      if (result == 0 && !reference) {
        ++overlaps[n - 1];
        ASSERT_TRUE(continuous_overlap(orders)) << testing::PrintToString(orders);
      }
      if (result != 0 && reference) {
        ++crossings[n - 1];
        ASSERT_TRUE(crossing_forward_steps(orders)) << testing::PrintToString(orders);
      }
      ASSERT_TRUE(result == 0 || result == 1 || result == 2 || result == 3) << testing::PrintToString(orders);
      if (result == 0) {
        ASSERT_EQ(d.pre, -1) << testing::PrintToString(orders);
        continue;
      }

      const int found = erronious_point_in_kunjun();
      const int *swap = swap_pair_return();
      const bool doubtful = d.pre >= 0 && d.post >= 0 && d.pre != d.post;
      ASSERT_EQ(found, doubtful ? 0 : 1) << testing::PrintToString(orders);
      if (found == 0) {
        ASSERT_GE(swap[1], 0) << testing::PrintToString(orders);
        ASSERT_LT(swap[1], swap[0]) << testing::PrintToString(orders);
        ASSERT_LT(swap[0], static_cast<int>(n)) << testing::PrintToString(orders);
      } else {
        ASSERT_EQ(swap[0], -1) << testing::PrintToString(orders);
        ASSERT_EQ(swap[1], -1) << testing::PrintToString(orders);
      }
    } while (std::next_permutation(orders.begin(), orders.end()));
  }
  EXPECT_EQ(overlaps, overlaps_expected);
  EXPECT_EQ(crossings, crossings_expected);
}

}  // namespace
}  // namespace ribaso::test
