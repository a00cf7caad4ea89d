// The entry a reading-text kanji stands for, with the variant fall-back and
// the room the reading buffer gives its rewrite, and
// the kanokuri records: the kana after a kanji, bracketed readings skipped,
// an over-long kana run cut at a whole kana.
#include "analysis/reading_lookup.h"

#include <string>

#include "analysis/analysis_fixture.h"

namespace ribaso::test {
namespace {

// Checks how a position in the reading text is resolved to an entry of the plain sentence, and how
// the kana behind a kanji are collected into a kanokuri. The lookups depend on kunjun, so the
// tests set it by hand between calls to imitate a walk in progress. Lookups can also write: a
// variant changes the reading buffer and a marked entry loses its mark.
class ReadingLookup : public AnalysisTest {};

TEST_F(ReadingLookup, FindKanTakesTheFirstUnreadOccurrence) {
  sentence("人知人。");
  char *k = reading("人");
  EXPECT_EQ(find_kan(sa, k), 0);
  entry(0).kunjun = 1;
  EXPECT_EQ(find_kan(sa, k), 2);
  entry(2).kunjun = 2;
  EXPECT_EQ(find_kan(sa, k), -1);
  EXPECT_EQ(find_kan(sa, reading("ヲ")), -1);
  EXPECT_EQ(find_kan(sa, reading("山")), -1);
}

TEST_F(ReadingLookup, VariantIsFoundAndTheRestOfTheReadingRewritten) {
  lexicon({{"itaiji.tbl", "學?学\n"}});
  sentence("学而学。");
  char *kun = reading("學ビテ學ブ");
  EXPECT_EQ(find_kan(sa, kun), 0);
  EXPECT_STREQ(kun, "学ビテ学ブ");
}

// The reading buffer's capacity bounds the rewrite: a variant whose plain
// form is longer is left as written where the rest would not fit.
TEST_F(ReadingLookup, VariantRewriteThatWouldOverrunTheBufferIsRefused) {
  lexicon({{"itaiji.tbl", "叱?𠮟\n"}});
  sentence("𠮟。");
  std::string full;
  while (full.size() + 3 < ReadingBuffer::kCapacity) full += "叱";
  char *kun = reading(full);
  int pos = -1;
  EXPECT_EQ(printed([&] { pos = find_kan(sa, kun); }),
            "異体字 叱 を 𠮟 に置き換えると訓読文が長くなりすぎるため、置き換えません\n");
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(sa.reading.view(), full);
  kun = reading("叱ル");
  EXPECT_EQ(find_kan(sa, kun), 0);
  EXPECT_STREQ(kun, "𠮟ル");
}

TEST_F(ReadingLookup, TemporarilyMarkedEntryIsFoundOnlyOnRequestAndUnmarked) {
  sentence("於山。");
  entry(0).kunjun = -4;
  char *k = reading("於");
  EXPECT_EQ(find_kan(sa, k), -1);
  EXPECT_EQ(find_kan_marked(sa, k), 0);
  EXPECT_EQ(entry(0).kunjun, 0);
}

TEST_F(ReadingLookup, PreceedingKanFindsTheEntryReadBefore) {
  sentence("読書。");
  entry(0).kunjun = 2;
  entry(1).kunjun = 1;
  EXPECT_EQ(preceeding_kan(sa, 2, 1), 1);
  EXPECT_EQ(preceeding_kan(sa, 1, 1), -1);
  EXPECT_EQ(preceeding_kan(sa, 4, 1), -1);
}

TEST_F(ReadingLookup, KanokuriHoldsTheKanaRunAfterTheKanji) {
  struct Case {
    const char *text;
    const char *kan;
    const char *okuri;
  };
  const Case cases[] = {
      {"行(よ)ム", "行", "ム"}, {"行[い](ゆ)クコト", "行", "クコト"},
      {"学問ス", "学", ""},     {"之ヲ、", "之", "ヲ"},
      {"𠮟ル", "𠮟", "ル"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    kanokuri k;
    ASSERT_TRUE(make_kanokuri(reading(c.text), &k));
    EXPECT_STREQ(k.kan, c.kan);
    EXPECT_STREQ(k.okuri, c.okuri);
    EXPECT_EQ(k.at, sa.reading.data());
  }
  kanokuri k;
  EXPECT_FALSE(make_kanokuri(reading(""), &k));
  EXPECT_FALSE(make_kanokuri(reading("ヲ"), &k));
}

TEST_F(ReadingLookup, OverLongKanaRunIsCutAtAWholeKana) {
  std::string run;
  for (int i = 0; i < 30; ++i) run += "ア";
  kanokuri k;
  ASSERT_TRUE(make_kanokuri(reading("学" + run), &k));
  // 66 bytes are 22 whole kana out of the 30 given.
  EXPECT_EQ(std::string(k.okuri), run.substr(0, 66));
}

TEST_F(ReadingLookup, SucceedingKanStepsToTheNextKanji) {
  char *kun = reading("学ビテ時ニ");
  kanokuri k;
  ASSERT_TRUE(succeeding_kan(kun, &k));
  EXPECT_STREQ(k.kan, "時");
  EXPECT_STREQ(k.okuri, "ニ");
  // k.at now points at 時, the last kanji, so there is no next one.
  EXPECT_FALSE(succeeding_kan(k.at, &k));
}

}  // namespace
}  // namespace ribaso::test
