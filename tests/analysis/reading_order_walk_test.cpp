// The walk over the reading text: orders in reading order, okurigana and
// bracketed readings, occurrences of repeated kanji, the unread tail, test
// mode, the limits of the fixed fields, and the repair of orders that return
// marks cannot express.
#include "analysis/reading_order_walk.h"

#include <string>

#include "analysis/analysis_fixture.h"
#include "analysis/occurrence_choice.h"
#include "analysis/order_repair.h"
#include "analysis/test_verdicts.h"
#include "text/kana_string.h"

namespace ribaso::test {
namespace {

// Runs one walk at a time over the sentence a test has set up. Its orders and readings land in the
// shared sentence model and stay there, so tests that number the same sentence afresh call
// clear_set_kanji between walks.
class Walk : public AnalysisTest {
 protected:
  int walk(const std::string &kun) {
    reading(kun);
    int r = 0;
    output_ = printed([&] { r = assign_kan_index(sa); });
    return r;
  }
  // Holds the text printed by the latest walk only; check it before walking again.
  std::string output_;
};

TEST_F(Walk, SentenceWithoutRepeatsIsNumberedInReadingOrder) {
  sentence("学而時習之。");
  EXPECT_EQ(walk("学ビテ時ニ之ヲ習フ"), 0);
  // One value per entry in text order: 而 is not in the reading and stays 0, 之 is read before 習,
  // and the punctuation mark holds -1.
  EXPECT_EQ(orders(), (std::vector<int>{1, 0, 2, 4, 3, -1}));
  EXPECT_STREQ(entry(0).okuri, "ビテ");
  // The length is in bytes, not kana: two kana at three UTF-8 bytes each.
  EXPECT_EQ(entry(0).okuri_len, 6);
  EXPECT_STREQ(entry(4).okuri, "ヲ");
  EXPECT_EQ(read_num_of_kaeri_in_sentence(), 0);  // 之 before 習 is a return, but nothing checked it
  EXPECT_EQ(output_, "");
}

TEST_F(Walk, KanaAfterAKanjiGoToTheirFields) {
  sentence("行。");
  EXPECT_EQ(walk("行ユク(ゆ)[い]ゆく。"), 0);
  EXPECT_STREQ(entry(0).okuri, "ユク");
  EXPECT_STREQ(entry(0).yomi, "ゆ");
  EXPECT_STREQ(entry(0).yomi2, "い");
}

TEST_F(Walk, VariantInTheReadingIsNumberedOnThePlainEntry) {
  lexicon({{"itaiji.tbl", "學?学\n"}});
  sentence("学而学。");
  EXPECT_EQ(walk("學ビテ學ブ"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{1, 0, 2, -1}));
  // The rewrite happens in the reading buffer itself, so both 學 are replaced after the walk.
  EXPECT_STREQ(sa.reading.data(), "学ビテ学ブ");
}

TEST_F(Walk, KanjiTwiceInThePlainTextAndOnceInTheReading) {
  sentence("人知人。");
  EXPECT_EQ(walk("人知ル"), 0);
  // The first unread 人 takes the order; the later one keeps 0.
  EXPECT_EQ(orders(), (std::vector<int>{1, 2, 0, -1}));
}

TEST_F(Walk, MissingKanjiEndsTheWalkWithTheRestOfTheReading) {
  sentence("学。");
  EXPECT_EQ(walk("学ビ山ヲ見ル"), -9);
  // The rest starts at the kanji that was not found, so 学ビ, already consumed, is gone.
  EXPECT_STREQ(read_temp_error_kun(), "山ヲ見ル");
  write_kuten_error(1);
  EXPECT_EQ(walk("学ビ山ヲ見ル"), -1);
}

TEST_F(Walk, UnreadTailOfMoreThanThreeEntriesIsFlagged) {
  sentence("甲乙丙丁戊。");
  // Leaves three kanji unread, and the closing 。 does not tip the count; the second walk leaves
  // four.
  walk("甲乙");
  EXPECT_EQ(read_kuten_error(), 0);
  clear_set_kanji();
  walk("甲");
  EXPECT_EQ(read_kuten_error(), 1);
}

TEST_F(Walk, TestModeKeepsVerdictsApartUntilTheSentenceIsDone) {
  sentence("人知人。");
  write_g_test(1);
  walk("人知ル");
  EXPECT_NE(entry(0).tuduki, kTestFits);
  apply_test_verdicts(sa);
  EXPECT_EQ(entry(0).tuduki, kTestFits);
  EXPECT_EQ(entry(1).tuduki, kTestFits);
  EXPECT_EQ(entry(2).tuduki, 0);  // not numbered
  clear_set_kanji();
  // The same reading that fitted above now yields the undecided verdict, because non_done is set.
  sa.state.non_done = 1;
  walk("人知ル");
  apply_test_verdicts(sa);
  EXPECT_EQ(entry(0).tuduki, kTestUndecided);
}

TEST_F(Walk, UserMarkedKanjiKeepsItsMarkInTestMode) {
  // The x after 人 marks the entry as excluded, and applying the verdicts must not overwrite that.
  sentence("人x知人。");
  ASSERT_EQ(entry(0).tuduki, kTudukiExcluded);
  write_g_test(1);
  walk("人知ル");
  apply_test_verdicts(sa);
  EXPECT_EQ(entry(0).tuduki, kTudukiExcluded);
}

TEST_F(Walk, KanjiRepeatedOnlyInALabelIsAPlainKanji) {
  sentence("人(ア人)之。");
  EXPECT_EQ(walk("人ノ之"), 0);
  // The 人 inside the brackets gets no entry, so no occurrence has to be chosen.
  EXPECT_EQ(orders(), (std::vector<int>{1, 2, -1}));
}

TEST_F(Walk, CodeOneOccurrencesAreTakenInTextOrder) {
  sentence("人知人。");
  entry(0).dup = 1;
  entry(2).dup = 1;
  EXPECT_EQ(walk("人知ル人"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, -1}));
}

TEST_F(Walk, KanjiMarkedAsNotReadIsStillFoundWhenTheReadingReadsIt) {
  sentence("学於師。");
  entry(1).kunjun = -4;  // bound to 師 by an earlier judgement
  EXPECT_EQ(walk("師ニ於イテ学ブ"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{3, 2, 1, -1}));
}

TEST_F(Walk, SecondReadingsDoNotPileUpOverWalks) {
  sentence("知。");
  for (int i = 0; i < 5; ++i) {
    clear_set_kanji();
    walk("知[しる]");
  }
  EXPECT_STREQ(entry(0).yomi2, "しる");
}

TEST_F(Walk, OverLongKanaRunIsCutAndReportedOnce) {
  sentence("学。");
  std::string run;
  for (int i = 0; i < 25; ++i) run += "ア";
  walk("学" + run + "(" + "あいうえおかきくけこさしすせそたちつてと" + ")");
  // 25 kana make 75 bytes; the field keeps 60, which is 20 whole kana. The bracketed reading is
  // cut to 11 kana, 33 bytes.
  EXPECT_EQ(std::string(entry(0).okuri), run.substr(0, 60));
  EXPECT_EQ(entry(0).okuri_len, 60);
  EXPECT_EQ(std::string(entry(0).yomi), "あいうえおかきくけこさ");
  EXPECT_TRUE(contains(output_, "長すぎる")) << output_;
}

TEST_F(Walk, KanjiBeyondTheEntriesASentenceHoldsAreSkipped) {
  std::string plain, kun;
  for (int i = 0; i < 101; ++i) {
    const char32_t c = U'\u4e00' + static_cast<char32_t>(i) * 3;
    // Encodes the code point as three UTF-8 bytes, enough for this range: U+4E00 gives E4 B8 80.
    // Steps of 3 keep the 101 kanji distinct.
    char s[4] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F)), 0};
    plain += s;
    kun += s;
  }
  ::testing::internal::CaptureStdout();
  sentence(plain + "。");
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(walk(kun), 0);
  // The 100th kanji is the last with an entry; the 101st is skipped without failing the walk.
  EXPECT_EQ(entry(99).kunjun, 100);
  EXPECT_TRUE(contains(output_, "100字を超えた部分")) << output_;
  // A kanji the plain text lacks altogether is still a mismatch.
  clear_set_kanji();
  EXPECT_EQ(walk(kun + "山"), -9);
}

TEST_F(Walk, OrderThatNoExchangeCanMendIsAFailure) {
  sentence("甲乙丙丁人人。");
  // 甲乙丙丁 get orders 2, 4, 1, 3, whose jumps cross. Exchanging the two 人 only swaps 5 and 6, so the
  // crossing remains.
  EXPECT_EQ(walk("丙甲丁乙人人"), 1);
  EXPECT_TRUE(contains(output_, "修正候補が見つかりません")) << output_;
  // The sentence says so once, on its final order, not at every walk.
  EXPECT_FALSE(contains(output_, "返点で表せないままです")) << output_;
}

TEST_F(Walk, OrderIsRepairedByExchangingTwoOccurrences) {
  sentence("人甲乙人丙。");
  // 人 taken first where the reading means the later one: 丙 丙 orders interleave.
  EXPECT_EQ(walk("人甲乙人丙"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, 4, 5, -1}));
}

TEST_F(Walk, SwapKanIndexExchangesTheReadings) {
  sentence("知人。");
  walk("人ヲ知[し]ル");
  EXPECT_EQ(swap_kan_index(sa, 0, 1), 0);
  EXPECT_EQ(orders(), (std::vector<int>{1, 2, -1}));
  // Okurigana and second reading travel with the order: ヲ came from 人, し from 知.
  EXPECT_STREQ(entry(0).okuri, "ヲ");
  EXPECT_STREQ(entry(1).yomi2, "し");
  EXPECT_EQ(swap_kan_index(sa, -1, 1), -1);
  EXPECT_EQ(swap_kan_index(sa, 0, 7), -1);
}

TEST_F(Walk, ForcedSwapMovesAFirstOccurrenceOrEndsTheCourse) {
  sentence("人知人書知。");
  ASSERT_EQ(read_chofuku_n(), 3);
  EXPECT_EQ(force_swapping(sa, 3, 1, 1), 1);  // nothing to do while the failures do not fall
  EXPECT_EQ(force_swapping(sa, 3, 1, 0), 2);
  EXPECT_EQ(entry(2).dup, 5);
  // Numbers every occurrence of 人 and 知, leaving none free to move, so the result reaches the
  // attempt limit, 6 for four.
  entry(0).kunjun = entry(1).kunjun = entry(2).kunjun = entry(4).kunjun = 1;
  EXPECT_GE(force_swapping(sa, 4, 1, 0), attempts_per_course(4));
}

TEST_F(Walk, AttemptsPerCourse) {
  // Up to 4 the values follow (n-1)!, with 1 as the floor; 9 still gives 6.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 6}, {9, 6}};
  for (const auto &[n, attempts] : cases) EXPECT_EQ(attempts_per_course(n), attempts) << n;
}

}  // namespace
}  // namespace ribaso::test
