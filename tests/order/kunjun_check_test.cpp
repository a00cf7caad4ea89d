// The reading-order list, the span relations and the two tests of whether an
// order can carry return marks, on hand-picked orders; the limits of the
// tables; the -v listings.
#include "order/kunjun_check.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/run_state.h"
#include "order/order_fixture.h"
#include "sentence/sentence_model.h"

namespace ribaso::test {
namespace {

using KunjunCheck = OrderTest;

std::string captured_check(int *result) {
  testing::internal::CaptureStdout();
  *result = check_kunjun();
  return testing::internal::GetCapturedStdout();
}

TEST_F(KunjunCheck, ListJunLinksEachEntryToTheOneReadBeforeIt) {
  // Punctuation (-1), an unread kanji (0) and a temporary mark (-5) carry no order.
  build_orders(std::vector<int>{-1, 3, 1, 2, 0, -5});
  ASSERT_EQ(init_list_jun(), 6);
  const int jun[] = {0, 3, 1, 2, 0, 0};
  const int pre[] = {-1, 3, -1, 2, -1, -1};
  const int post[] = {-1, 1, 2, 3, -1, -1};
  const int kaeri_num[] = {0, 1, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(testing::Message() << "position " << i);
    const list_jun_entry *x = get_list_jun(i);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->no, i);
    EXPECT_EQ(x->jun, jun[i]);
    EXPECT_EQ(x->pre, pre[i]);
    EXPECT_EQ(x->post, post[i]);
    EXPECT_EQ(x->kaeri_num, kaeri_num[i]);
  }
  const list_jun_entry *sentinel = get_list_jun(6);
  ASSERT_NE(sentinel, nullptr);
  EXPECT_EQ(sentinel->no, 0);
  EXPECT_EQ(sentinel->jun, kListJunSentinelJun);
  EXPECT_EQ(get_list_jun(7), nullptr);
  EXPECT_EQ(get_list_jun(-1), nullptr);

  EXPECT_EQ(find_max_kunjun(6), 3);
  EXPECT_EQ(find_kunjun(2, 3, 6), 3);
  EXPECT_EQ(find_kunjun(4, 3, 6), -1);  // above max
  EXPECT_EQ(find_kunjun(0, 3, 6), -1);
  EXPECT_EQ(find_kunjun(3, 3, 1), -1);  // only the first count positions
  EXPECT_EQ(find_pre(3, 6), 1);
  EXPECT_EQ(find_pre(0, 6), -1);
  EXPECT_EQ(find_pre(-1, 6), -1);  // no position, no successor
}

TEST_F(KunjunCheck, LookupsSeeOnlyTheListOfTheLastCheck) {
  // Nothing listed yet: no order has a position.
  EXPECT_EQ(find_kunjun(1, 1, 6), -1);
  build_orders(std::vector<int>{4, 1, 2, 3, 5});
  init_list_jun();
  EXPECT_EQ(find_kunjun(5, 5, 5), 4);
  EXPECT_EQ(find_pre(3, 5), 0);
  // A shorter sentence: the positions and orders of the longer one are gone.
  build_orders(std::vector<int>{2, 1});
  init_list_jun();
  EXPECT_EQ(find_kunjun(2, 5, 5), 0);
  EXPECT_EQ(find_kunjun(5, 5, 5), -1);
  EXPECT_EQ(find_pre(3, 5), -1);
  EXPECT_EQ(find_pre(1, 5), 0);
}

TEST_F(KunjunCheck, ListJunTakesTheKanjiOfARepeatCodeAndTheLowestOfTwoEqualOrders) {
  build({{1, 125, 0, "人"}, {2, 49, 0, "之"}, {2, 1, 0, "而"}, {3, 0, 0, "學"}, {-5, 0, 0, "學"}});
  init_list_jun();
  EXPECT_EQ(get_list_jun(0)->jufuku, 5);
  EXPECT_EQ(get_list_jun(1)->jufuku, 7);
  EXPECT_EQ(get_list_jun(2)->jufuku, 0);  // code 1 has no prime, so it names no kanji
  EXPECT_EQ(get_list_jun(3)->jufuku, 0);
  EXPECT_EQ(get_list_jun(3)->pre, 1);
  build_orders(std::vector<int>{-3, -1, 0});
  init_list_jun();
  EXPECT_EQ(find_max_kunjun(3), 1);  // at least 1
}

TEST_F(KunjunCheck, SpanRelations) {
  using enum SpanRelation;
  struct Case {
    kaeri_pair a, b;
    SpanRelation relation;
    int overlap;
  };
  const Case cases[] = {
      {{2, 0}, {4, 2}, a_before_b, -1},         // a ends where b starts
      {{1, 0}, {5, 3}, a_before_b, -1},         // a wholly before b
      {{3, 0}, {5, 1}, a_overlaps_b_start, 5},  // b's pre
      {{0, 3}, {1, 5}, a_overlaps_b_start, 1},  // the same spans written the other way round
      {{6, 0}, {4, 2}, a_encloses_b, -1},
      {{4, 2}, {6, 0}, b_encloses_a, -1},
      {{3, 0}, {5, 0}, a_after_or_same_start, -1},  // the same start
      {{5, 2}, {3, 0}, b_overlaps_a_start, 0},      // b's post
      {{5, 3}, {1, 0}, a_after_or_same_start, -1},  // b wholly before a
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a.pre << "," << c.a.post << ") (" << c.b.pre << ","
                                    << c.b.post << ")");
    EXPECT_EQ(span_relation(c.a, c.b), c.relation);
    EXPECT_EQ(is_between_pair(c.a, c.b), static_cast<int>(c.relation));
    EXPECT_EQ(over_lapping_area(c.a, c.b), c.overlap);
  }
  EXPECT_EQ(mid_identify(1, 2, 5), 1);
  EXPECT_EQ(mid_identify(6, 5, 2), 2);
  EXPECT_EQ(mid_identify(2, 5, 2), 0);
  EXPECT_EQ(mid_identify(5, 2, 5), 0);
}

TEST_F(KunjunCheck, ReadingRunsOnWithinASpan) {
  struct Case {
    std::vector<int> orders;
    int from, to, result;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, 0, 3, 0}, {{1, 3, 2, 4}, 0, 1, 1},  // neighbours read one after the other, or not
      {{1, 4, 2, 3}, 0, 3, 0},                           // may skip what is read later
      {{1, 3, 4, 2}, 0, 2, 1},                           // leaves the span
      {{1, 3, 4}, 0, 2, 1},                              // an order no entry bears
      {{1, 2, 3}, 0, 5, 1},    {{1, 2, 3}, -1, 1, 1},    // positions outside the sentence
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "case from " << c.from << " to " << c.to << " on "
                                    << testing::PrintToString(c.orders));
    build_orders(c.orders);
    init_list_jun();
    EXPECT_EQ(jun_sequence(c.from, c.to), c.result);
  }
}

TEST_F(KunjunCheck, OrdersThatCanAndCannotCarryReturnMarks) {
  struct Case {
    const char *what;
    std::vector<int> orders;
    int result, pairs;
    kaeri_pair dubious;
    int dubious_num;
  };
  const Case cases[] = {
      {"in text order", {1, 2, 3, 4}, 0, 0, {-1, -1}, -1},
      {"re mark", {2, 1}, 0, 1, {-1, -1}, -1},
      {"two spans one after the other", {2, 1, 4, 3}, 0, 2, {-1, -1}, -1},
      {"ichi-ni enclosing a re mark", {4, 2, 1, 3}, 0, 2, {-1, -1}, -1},
      {"nested three deep", {7, 5, 3, 1, 2, 4, 6}, 0, 3, {-1, -1}, -1},
      {"overlap read on continuously", {4, 2, 3, 1}, 0, 2, {-1, -1}, -1},
      {"interleaved spans", {2, 4, 1, 3}, 1, 2, {3, 1}, 1},
      // The re mark closes before the interleaving pair, which must still meet
      // the span it overlaps; the second test then names its own pair.
      {"interleaved after a re mark", {2, 1, 4, 6, 3, 5, 7}, 3, 3, {4, 2}, 2},
      {"interleaved below a closed inner span", {2, 5, 4, 1, 3}, 1, 3, {4, 2}, 2},
      {"interleaved forward steps", {1, 4, 2, 5, 3}, 2, 1, {4, 1}, -1},
      {"unread kanji and punctuation", {0, 2, -1, 1, 3}, 0, 1, {-1, -1}, -1},
      {"a gap in the orders", {4, 1, 3, 5}, 0, 1, {-1, -1}, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    build_orders(c.orders);
    EXPECT_EQ(check_kunjun(), c.result);
    EXPECT_EQ(read_num_of_kaeri_in_sentence(), c.pairs);
    EXPECT_EQ(read_dubious_kaeri().pre, c.dubious.pre);
    EXPECT_EQ(read_dubious_kaeri().post, c.dubious.post);
    EXPECT_EQ(read_dubious_kaeri_num(), c.dubious_num);
    EXPECT_FALSE(kaeri_pairs_overflowed());
  }
}

TEST_F(KunjunCheck, EveryCheckStartsAfresh) {
  build_orders(std::vector<int>{2, 4, 1, 3});
  ASSERT_EQ(check_kunjun(), 1);
  build_orders(std::vector<int>{2, 1});
  EXPECT_EQ(check_kunjun(), 0);
  EXPECT_EQ(read_dubious_kaeri().pre, -1);
  EXPECT_EQ(read_dubious_kaeri_num(), -1);
  EXPECT_EQ(get_kaeri_pair(1)->pre, -1);
  EXPECT_EQ(get_each_kaeri_pair(3)->dist, 0);
}

// Spans [8,9], [7,10] … [0,17], each inside the next: one more than the stack holds.
TEST_F(KunjunCheck, NestingDeeperThanTheStackIsNotExpressible) {
  constexpr std::size_t depth = kVirtualKaeriSlots + 1;
  std::vector<int> orders(2 * depth);
  int order = 1;
  for (std::size_t k = 0; k < depth; ++k) {
    orders[depth + k] = order++;
    orders[depth - 1 - k] = order++;
  }
  build_orders(orders);
  EXPECT_EQ(check_kunjun(), 1);
  EXPECT_EQ(read_dubious_kaeri_num(), kVirtualKaeriSlots);
  EXPECT_EQ(read_dubious_kaeri().pre, kVirtualKaeriSlots + 1);
  EXPECT_EQ(read_dubious_kaeri().post, kVirtualKaeriSlots);

  orders.erase(orders.begin());  // one level less fits
  orders.pop_back();
  build_orders(orders);
  EXPECT_EQ(check_kunjun(), 0);
}

// 100 entries read in pairs backwards (レ on every other kanji): 50 backward jumps.
TEST_F(KunjunCheck, MoreReturnPairsThanTheTableHoldsAreNotChecked) {
  const std::string warning = "第1文の返読が30か所を超えるので、返り点が打てるかを確かめません。\n";
  std::vector<int> orders;
  for (int i = 0; i < kMaxEntries; ++i) orders.push_back(i % 2 == 0 ? i + 2 : i);
  build_orders(orders);
  int result = -1;
  EXPECT_EQ(captured_check(&result), warning);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(kaeri_pairs_overflowed());
  EXPECT_EQ(read_num_of_kaeri_in_sentence(), kMaxKaeriPairs);
  EXPECT_EQ(get_kaeri_pair(kMaxKaeriPairs - 1)->post, 2 * (kMaxKaeriPairs - 1));
  EXPECT_EQ(read_dubious_kaeri().pre, -1);
  EXPECT_EQ(erronious_point_in_kunjun(), 1);
  EXPECT_EQ(swap_pair_return()[0], -1);
  EXPECT_EQ(swap_pair_return()[1], -1);

  EXPECT_EQ(captured_check(&result), "");  // the same sentence again: said once
  write_bun_line(1);
  EXPECT_EQ(captured_check(&result), "第2文の返読が30か所を超えるので、返り点が打てるかを確かめません。\n");

  write_verbose(2);
  testing::internal::CaptureStdout();
  check_kunjun();
  const std::string listing = testing::internal::GetCapturedStdout();
  EXPECT_NE(listing.find("No. 99:之: jun = 99, pair = (96 : 99), kaeri_num= 0 jufuku = 000000000 \n"),
            std::string::npos);
  EXPECT_NE(listing.find("judge_kunjun = 1; judge_kunjun_2nd = 0\n"), std::string::npos);

  orders.resize(2 * std::size_t{kMaxKaeriPairs});  // exactly as many as fit
  build_orders(orders);
  write_verbose(0);
  EXPECT_EQ(captured_check(&result), "");
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(kaeri_pairs_overflowed());
  EXPECT_EQ(read_num_of_kaeri_in_sentence(), kMaxKaeriPairs);
}

TEST_F(KunjunCheck, VerboseListings) {
  build({{2, 5, 0, "人"}, {1, 0, 0, "之"}, {-1, 0, 0, "。"}});
  int result = -1;
  EXPECT_EQ(captured_check(&result), "");
  write_verbose(1);
  EXPECT_EQ(captured_check(&result), "judge_kunjun = 0; judge_kunjun_2nd = 0\n");
  write_verbose(2);
  EXPECT_EQ(captured_check(&result),
            "No. 00:人: jun = 02, pair = (01 :  0), kaeri_num= 1 jufuku = 000000005 \n"
            "No. 01:之: jun = 01, pair = (-1 :  1), kaeri_num= 0 jufuku = 000000000 \n"
            "No. 02:。: jun = 00, pair = (-1 : -1), kaeri_num= 0 jufuku = 000000000 \n"
            "judge_kunjun = 0; judge_kunjun_2nd = 0\n");

  // A position the sentence no longer holds.
  build({{2, 5, 0, "人"}});
  testing::internal::CaptureStdout();
  print_list_jun();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "No. 00:人: jun = 02, pair = (01 :  0), kaeri_num= 1 jufuku = 000000005 \n"
            "No. 01:???: jun = 01, pair = (-1 :  1), kaeri_num= 0 jufuku = 000000000 \n"
            "No. 02:???: jun = 00, pair = (-1 : -1), kaeri_num= 0 jufuku = 000000000 \n");

  testing::internal::CaptureStdout();
  print_dubious_kaeri();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "dubious_kaeri = (pre: -1; post: -1)\n swap_pair = (pre: -1; post: -1)\n ");
}

}  // namespace
}  // namespace ribaso::test
