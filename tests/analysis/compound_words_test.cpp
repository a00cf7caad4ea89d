// Compound tests: the base-101 place codes, pairs counted in the reading text
// after the candidate, and the two compound identifications.
#include "analysis/compound_words.h"

#include <string>

#include "analysis/analysis_fixture.h"

namespace ribaso::test {
namespace {

class CompoundWords : public AnalysisTest {};

TEST_F(CompoundWords, PlacesOfAPairAreABase101Code) {
  sentence("甲乙丙学問丁戊己学問。");
  EXPECT_EQ(exist_juku(sa, "学", "問", 0), 101 * (101 + 3) + 8);
  EXPECT_EQ(exist_juku(sa, "学", "問", 0) % 101, 8);
  EXPECT_EQ(exist_juku(sa, "問", "学", 0), -1);
  entry(3).kunjun = 2;  // form 1: the first kanji read without okurigana
  EXPECT_EQ(exist_juku(sa, "学", "問", 1), 101 + 4);
}

// Either kanji of the pair may stand in any form of its variant group, the
// last members of a long group as well as the first; a 4-byte kanji and a
// kanji that only shares its first bytes with a member are told apart.
TEST_F(CompoundWords, PairsMatchEveryMemberOfTheVariantGroups) {
  lexicon({{"itaiji.tbl", "学?學\n一?二?三?四?五?六?七?八?九?十?百\n𠀋?問\n"}});
  sentence("學問甲百問乙一𠀋丙九学孥問。");
  const std::int64_t ten_and_hundred = (101 + 3) * 101 + 6;  // 百問 at 3, 一𠀋 at 6
  EXPECT_EQ(exist_juku(sa, "学", "問", 0), 101 + 0);         // 學問, not 孥問
  EXPECT_EQ(exist_juku(sa, "一", "問", 0), ten_and_hundred);
  EXPECT_EQ(exist_juku(sa, "十", "問", 0), ten_and_hundred);
  EXPECT_EQ(exist_juku(sa, "二", "𠀋", 0), ten_and_hundred);
  EXPECT_EQ(exist_juku(sa, "三", "学", 0), 101 + 9);
  EXPECT_EQ(exist_juku(sa, "一", "𠀌", 0), -1);
  EXPECT_EQ(exist_juku(sa, "甲", "學", 0), -1);
}

TEST_F(CompoundWords, ManyPlacesKeepTheLastPlaceWithoutOverflow) {
  std::string plain;
  for (int i = 0; i < 24; ++i) plain += "学問";
  sentence(plain + "。");
  const std::int64_t code = exist_juku(sa, "学", "問", 0);
  EXPECT_GT(code, 1);
  EXPECT_EQ(code % 101, 46);
}

TEST_F(CompoundWords, PairsAreCountedAfterTheCandidate) {
  sentence("好学問。");
  struct Case {
    const char *text;
    int expected;
  };
  const Case cases[] = {
      {"学ビ学問学問", 2},  // the following pair twice
      {"学ビ好学", 100},    // the preceding pair once
      {"学問ス", 0},        // the compound at the candidate itself is this occurrence
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(find_jukugo(sa, 1, reading(c.text)), c.expected);
  }
}

TEST_F(CompoundWords, CompoundBeforeAndAfter) {
  sentence("欲観察之。");
  char *kun = reading("観察セント");
  kanokuri k;
  ASSERT_TRUE(make_kanokuri(kun, &k));
  EXPECT_EQ(juku_before_identify(sa, 1, &k, kun), 1);
  kanokuri last;
  ASSERT_TRUE(succeeding_kan(kun, &last));
  EXPECT_EQ(juku_before_identify(sa, 2, &last, last.at), -1);  // okurigana: no compound starts here
  char *alone = reading("観");
  ASSERT_TRUE(make_kanokuri(alone, &k));
  EXPECT_EQ(juku_before_identify(sa, 1, &k, alone), -9);  // the last kanji of the reading

  entry(1).kunjun = 1;
  char *second = reading("察セント");
  ASSERT_TRUE(make_kanokuri(second, &k));
  EXPECT_EQ(juku_after_identify(sa, 2, 2, &k, second), 1);
  EXPECT_EQ(juku_after_identify(sa, 2, 1, &k, second), -9);
}

TEST_F(CompoundWords, TraceFollowsTheCompoundAsFarAsThePlainTextHasIt) {
  sentence("観察之。");
  char *kun = reading("観察セント");
  juku_trace t;
  ASSERT_TRUE(trace_juku(sa, 0, kun, &t));
  EXPECT_STREQ(t.tail.kan, "察");
  EXPECT_STREQ(t.tail.okuri, "セント");
  EXPECT_EQ(t.pos, 1);
}

}  // namespace
}  // namespace ribaso::test
