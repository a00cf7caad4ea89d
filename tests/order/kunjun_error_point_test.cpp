// The search for two occurrences of one repeated kanji in the span of the
// doubtful return pair and of the pairs overlapping it.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "order/kunjun_check.h"
#include "order/order_fixture.h"

namespace ribaso::test {
namespace {

using ErrorPoint = OrderTest;

// A sentence of one repeated kanji per prime in `dups`, read in `orders`.
void build_coded(const std::vector<int> &orders, const std::vector<int> &dups) {
  index_free();
  index_init();
  for (std::size_t i = 0; i < orders.size(); ++i) {
    kan_entry *kan = new_kan_entry();
    kaeri_entry *kaeri = new_kaeri_entry();
    ASSERT_NE(kan, nullptr);
    ASSERT_NE(kaeri, nullptr);
    kan->kunjun = orders[i];
    kan->dup = dups[i];
    ASSERT_TRUE(append_kan_index(kan, kaeri));
  }
}

TEST_F(ErrorPoint, ProposesTwoOccurrencesOfTheKanjiFirstMetFromTheEnd) {
  // {2,4,1,3}: the first test rejects (3,1), which (2,0) overlaps from below.
  // {3,5,2,4,1}: it rejects (3,1), overlapped by (2,0) below and by (4,2) above.
  // {1,4,2,5,3}: only the second test fails, on (4,1); no pair index to extend from.
  struct Case {
    const char *what;
    std::vector<int> orders, dups;
    int result, first, second;
  };
  const Case cases[] = {
      {"inside the doubtful span", {2, 4, 1, 3}, {0, 5, 0, 25}, 0, 3, 1},
      {"after widening to the pair below", {2, 4, 1, 3}, {5, 0, 25, 0}, 0, 2, 0},
      {"only the first kanji met is looked for", {2, 4, 1, 3}, {0, 25, 5, 7}, 1, -1, -1},
      {"the lowest occurrence of the widest span wins", {3, 5, 2, 4, 1}, {125, 0, 25, 0, 5}, 0, 4, 0},
      {"after widening to the pair above", {3, 5, 2, 4, 1}, {0, 0, 0, 25, 5}, 0, 4, 3},
      {"a code without a prime names no kanji", {2, 4, 1, 3}, {1, 1, 1, 1}, 1, -1, -1},
      {"doubtful pair from the second test", {1, 4, 2, 5, 3}, {0, 0, 25, 0, 5}, 0, 4, 2},
      {"nothing doubtful", {2, 1, 4, 3}, {5, 25, 125, 625}, 1, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    build_coded(c.orders, c.dups);
    check_kunjun();
    EXPECT_EQ(erronious_point_in_kunjun(), c.result);
    EXPECT_EQ(swap_pair_return()[0], c.first);
    EXPECT_EQ(swap_pair_return()[1], c.second);
  }
}

TEST_F(ErrorPoint, ListingShowsThePairAndTheProposal) {
  build_coded({2, 4, 1, 3}, {0, 5, 0, 25});
  check_kunjun();
  erronious_point_in_kunjun();
  testing::internal::CaptureStdout();
  print_dubious_kaeri();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "dubious_kaeri = (pre: 3; post: 1)\n swap_pair = (pre: 3; post: 1)\n ");
}

}  // namespace
}  // namespace ribaso::test
