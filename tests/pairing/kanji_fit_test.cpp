// How the pairing judges a reading against a plain sentence by their kanji:
// order does not matter, variants count as the same kanji, kanji in brackets
// are readings, and a repeat mark stands for the kanji before it only where
// the plain sentence doubles that kanji.
#include "pairing/kanji_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_fixture.h"
#include "pairing/kanji_codes.h"

namespace ribaso::test {
namespace {

class KanjiFitTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    reset_kanji_codes();
    lexicon({{"itaiji.tbl", "学?學\n読?讀\n"}});
  }
};

TEST_F(KanjiFitTest, FoundLackingAndUnreadKanji) {
  struct Case {
    const char *name, *plain, *reading;
    int found;
    const char *lacking, *unread;
  };
  const Case cases[] = {
      {"reordered, some written in kana", "学而時習之、不亦説乎。", "学ビテ時ニ之ヲ習フ亦説バシカラズヤ", 6,
       "", "而不乎"},
      {"variant forms", "讀書。", "書ヲ読ム", 2, "", ""},
      {"old form in the reading", "学。", "學ブ", 1, "", ""},
      {"a wrong kanji", "有朋自遠方来。", "朋有リ遠坊ヨリ来タル", 4, "坊", "自方"},
      {"a repeated kanji counts as often as it stands", "人人。", "人人人", 2, "人", ""},
      {"kanji in brackets are readings", "学。", "学(學)ブ", 1, "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const KanjiFit fit = fit_kanji(c.plain, c.reading);
    EXPECT_EQ(fit.found, c.found);
    EXPECT_EQ(joined(fit.lacking), c.lacking);
    EXPECT_EQ(joined(fit.unread), c.unread);
  }
}

TEST_F(KanjiFitTest, TheFittingPartEndsBeforeTheFirstKanjiThePlainSentenceLacks) {
  const std::string reading = "学ビテ時ニ之ヲ習フ亦説バシカラズヤ";
  EXPECT_EQ(fitting_part_end("学而時習之。", reading), reading.find("亦"));
  EXPECT_EQ(fitting_part_end("學而時習之、不亦説乎。", reading), reading.size());
  EXPECT_EQ(fitting_part_end("山。", reading), 0U);
}

TEST_F(KanjiFitTest, RepeatMarksStandForTheKanjiThePlainSentenceDoubles) {
  struct Case {
    const char *plain, *reading, *written_out;
  };
  const Case cases[] = {
      {"年年歳歳花相似。", "年〻歳〻花相似タリ", "年年歳歳花相似タリ"},
      {"年々歳々花相似。", "年〻歳〻花相似タリ", "年年歳歳花相似タリ"},  // the plain text's own marks
      {"各有差。", "各〻差有リ", "各〻差有リ"},                          // one 各, read おのおの
      {"人人。", "〻人", "〻人"},                                        // nothing before it to repeat
      {"家家有。", "家ニ〻有リ", "家ニ〻有リ"},                          // only right after the kanji
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reading);
    EXPECT_EQ(repeats_written_out(c.plain, c.reading), c.written_out);
  }
}

// The pairing's bags of kanji: variants fold to one form, an iteration mark
// of the plain text stands for the kanji before it, readings in brackets
// and the reading's own marks are no kanji of it.
TEST_F(KanjiFitTest, BagsCountVariantsAsOneAndIterationMarksOfThePlainText) {
  struct Case {
    const char *name, *a;
    TextSide a_side;
    const char *b;
    TextSide b_side;
    std::size_t common;
  };
  const Case cases[] = {
      {"variant forms", "讀書", TextSide::plain, "書ヲ読ム", TextSide::reading, 2},
      {"々 in the plain text repeats", "家々", TextSide::plain, "家家", TextSide::reading, 2},
      {"〻 in the reading does not", "家家", TextSide::plain, "家〻", TextSide::reading, 1},
      {"brackets hold readings", "学", TextSide::plain, "学(學)ブ", TextSide::reading, 1},
      {"labels of the plain text are no kanji", "(甲)学", TextSide::plain, "甲学", TextSide::reading, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(common_kanji(bag_of(c.a, c.a_side), bag_of(c.b, c.b_side)), c.common);
  }
  EXPECT_EQ(placed_count("(甲)学々而"), 2);
}

}  // namespace
}  // namespace ribaso::test
