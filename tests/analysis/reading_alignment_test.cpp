// The reading alignment and the re-read characters, through the whole
// analysis of a sentence: kana-written kanji take their kana from a
// neighbour's okurigana, re-read characters keep both readings, and every
// pass ends with each unread kanji warned once.
#include "analysis/reading_alignment.h"

#include <cstring>
#include <string>

#include "analysis/alignment_neighbours.h"
#include "analysis/analysis.h"
#include "analysis/analysis_fixture.h"
#include "analysis/kana_to_kan.h"

namespace ribaso::test {
namespace {

// Sends a sentence through the whole analysis and keeps what was printed and returned. Both are
// replaced at each run, so warnings are counted for the latest sentence alone.
class Align : public AnalysisTest {
 protected:
  // Each kanji as kanji(yomi)okuri:order, with [yomi2,okuri2] for a re-read character.
  std::string run(const std::string &plain, const std::string &kun) {
    sentence(plain);
    output_ = printed([&] { result_ = process_kan(sa, kun); });
    std::string out;
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
      // Punctuation holds a negative order and is skipped, while an unread kanji holds 0 and is
      // still shown.
      if (e->kunjun < 0) continue;
      if (!out.empty()) out += ' ';
      out += std::string(e->kanji) + "(" + e->yomi + ")" + e->okuri;
      if (e->saidoku == 1) out += std::string("[") + e->yomi2 + "," + e->okuri2 + "]";
      out += ":" + std::to_string(e->kunjun);
    }
    return out;
  }
  // Occurrences of the text in the output of the last run.
  int warnings(const std::string &text) const {
    int n = 0;
    for (std::size_t at = output_.find(text); at != std::string::npos; at = output_.find(text, at + 1)) ++n;
    return n;
  }
  std::string output_;
  int result_ = -1;
};

// kankun and saidoku are table lines; an empty string leaves that table with its title line only.
struct Case {
  const char *name;
  const char *kankun;
  const char *saidoku;
  const char *plain;
  const char *kun;
  const char *expected;
};

TEST_F(Align, KanaWrittenKanjiAndReReadCharactersGetTheirReadings) {
  // In a kankun reading, kana after the hyphen stay okurigana: シ-ム turns 読マシム into 読()マ and 使(し)ム.
  // A kanji that gains a reading also takes a place in the order, so in 学之道 the 之 becomes 2 and 道
  // moves from 2 to 3.
  const Case cases[] = {
      {"particle found behind the kanji before it", "之?E!ノ\n", "", "学之道。", "学ノ道",
       "学():1 之(の):2 道():3"},
      {"particle searched first behind the kanji before it", "之?L!ノ\n", "", "学之道。", "学ノ道",
       "学():1 之(の):2 道():3"},
      {"negation found in a later okurigana", "不?R!ズ|ザ-$r$\n", "", "不知。", "知ラズ",
       "不(ず):2 知()ラ:1"},
      {"causative with trailing okurigana", "使?R!シ-ム|シ-メ\n", "", "使人読書。", "人ヲシテ書ヲ読マシム",
       "使(し)ム:4 人()ヲシテ:1 読()マ:3 書()ヲ:2"},
      {"own reading closing the okurigana", "也?E!ナリ-\n", "", "善也。", "善ナリ", "善():1 也(なり):2"},
      {"two kanji, one kana each", "而已?E!ノミ\n", "", "学而已。", "学ブノミ", "学()ブ:1 而(の):2 已(み):3"},
      {"re-read character keeps both readings", "", "未?ダ!ズ|ザ-ル\n", "未知。", "未ダ知ラズ",
       "未()ダ[ず,]:2 知()ラ:1"},
      {"re-read character with okurigana after its second reading", "", "将?ニ!ント=ス\n", "将行。",
       "将ニ行カントス", "将()ニ[す,]:2 行()カント:1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    lexicon({{"kankun.tbl", c.kankun}, {"saidoku.tbl", c.saidoku}});
    EXPECT_EQ(run(c.plain, c.kun), c.expected);
    EXPECT_EQ(read_non_sai_okiji(), 0);
    EXPECT_EQ(output_, "");
  }
}

TEST_F(Align, CutsAreRecordedAndJoinedGroupsHyphenated) {
  lexicon({{"kankun.tbl", "之?E!ノ\n而已?E!ノミ\n"}});
  run("学之道。", "学ノ道");
  // Lengths are in bytes, three to a kana: ノ has moved from 学 to 之, which leaves 0 and records a
  // cut of 3.
  EXPECT_EQ(entry(0).okuri_len, 0);
  EXPECT_EQ(entry(0).okuri_cut, 3);
  EXPECT_EQ(entry(1).property, 1);
  EXPECT_TRUE(entry(1).reading_aligned);
  EXPECT_FALSE(entry(0).reading_aligned);
  EXPECT_EQ(entry(1).yomi_entry, find_root_kanakan()->next->readings);
  run("学而已。", "学ブノミ");
  // A juku of 1 joins an entry to the next one, so the last kanji of a group holds 0.
  EXPECT_EQ(get_kaeri_index(1)->juku, 1);
  EXPECT_EQ(get_kaeri_index(2)->juku, 0);
}

TEST_F(Align, AcceptedReReadCharacterHasMatchingLengths) {
  lexicon({{"saidoku.tbl", "未?ダ!ズ\n"}});
  run("未知。", "未ダ知ラズ");
  EXPECT_EQ(entry(0).saidoku, 1);
  EXPECT_EQ(entry(0).okuri_len, 3);
  EXPECT_EQ(entry(0).okuri2_len, 0);
  // ラズ was 6 bytes; ズ went to 未 as its second reading, leaving ラ.
  EXPECT_EQ(entry(1).okuri_len, 3);
  EXPECT_EQ(entry(1).okuri_cut, 3);
}

// The okuri table gives 知 a ズ of its own, so 不 must take the last ズ of ズラズ, and ズラ stays with 知.
TEST_F(Align, SpecialOkuriganaIsSkippedWhenSearching) {
  lexicon({{"kankun.tbl", "不?R!ズ\n"}, {"okuri.tbl", "知!ズ\n"}});
  EXPECT_EQ(run("不知。", "知ズラズ"), "不(ず):2 知()ズラ:1");
  EXPECT_EQ(entry(1).okuri_cut, 3);  // what was cut, so the neighbour is not cut again
}

TEST_F(Align, ReadingThatMustOpenTheOkuriganaIsFoundOnlyThere) {
  lexicon({{"kankun.tbl", "之?E!=ノ\n"}});
  EXPECT_EQ(run("学之道。", "学ノ道"), "学():1 之(の):2 道():3");
  // Here ブ opens the okurigana and ノ only follows it, so 之 stays unread and 道 keeps order 2.
  EXPECT_EQ(run("学之道。", "学ブノ道"), "学()ブノ:1 之():0 道():2");
  EXPECT_EQ(warnings("第1文の之は置字だと思います"), 1);
}

TEST_F(Align, RepeatMarkGivesTheSecondKanjiTheOkuriganaAfterIt) {
  sentence("人人来。");
  entry(0).kunjun = 1;
  std::strcpy(entry(0).okuri, "〻ニ");
  // Okurigana set by hand needs its byte length set too; the mark and ニ take three bytes each.
  entry(0).okuri_len = 6;
  entry(2).kunjun = 2;
  EXPECT_EQ(printed([&] { EXPECT_EQ(kanakan_identify(sa, nullptr), 0); }), "");
  // The second 人 takes order 2 from the mark, which pushes 来 from 2 to 3.
  EXPECT_EQ(orders(), (std::vector<int>{1, 2, 3, -1}));
  EXPECT_STREQ(entry(0).okuri, "");
  EXPECT_STREQ(entry(1).okuri, "ニ");
  EXPECT_EQ(entry(1).okuri_len, 3);
}

TEST_F(Align, ReReadCharacterWithoutItsSecondReadingIsTurnedBack) {
  // The second reading ズ is sought in the okurigana of 知, which has only ル. 未 must then get back ダ
  // and its length, and keep the reading いま given in brackets.
  lexicon({{"saidoku.tbl", "未?ダ!ズ\n"}});
  EXPECT_EQ(run("未知。", "未(いま)ダ知ル"), "未(いま)ダ:1 知()ル:2");
  EXPECT_EQ(entry(0).saidoku, 0);
  EXPECT_EQ(entry(0).okuri_len, 3);
  EXPECT_EQ(entry(0).yomi2[0], '\0');
  EXPECT_EQ(warnings("第1文の未は再読文字ではないようです"), 1);
  // Both kanji are read, so this count of 1 comes from the re-read character that was turned back.
  EXPECT_EQ(read_non_sai_okiji(), 1);
}

TEST_F(Align, OkuriganaThatDoesNotFitTheTableLeavesTheCharacterAlone) {
  lexicon({{"saidoku.tbl", "未?ダ!ズ\n"}});
  EXPECT_EQ(run("未知。", "未ダ知ラズ"), "未()ダ[ず,]:2 知()ラ:1");
  // ダ is not the ニ the table asks for, so 未 is never taken as re-read and, unlike one turned back
  // later, causes no warning.
  lexicon({{"saidoku.tbl", "未?ニ!ズ\n"}});
  EXPECT_EQ(run("未知。", "未ダ知ラズ"), "未()ダ:1 知()ラズ:2");
  EXPECT_EQ(output_, "");
}

TEST_F(Align, PairKeyThatDoesNotFitKeepsTheHeadsOkurigana) {
  lexicon({{"saidoku.tbl", "未知?ダ!ズ\n"}});
  EXPECT_EQ(run("未知。", "未ダ知ラズ"), "未()ダ:1 知()ラズ:2");
  EXPECT_EQ(output_, "");
}

TEST_F(Align, PairWithoutItsSecondReadingGetsBothCharactersBack) {
  // ラ does begin the okurigana of 知, so the pair gets further than with ダ and its failure is
  // warned. Whatever was taken must be returned: ダ to 未 and ラズ to 知.
  lexicon({{"saidoku.tbl", "未知?ラ!ズ\n"}});
  EXPECT_EQ(run("未知。", "未ダ知ラズ"), "未()ダ:1 知()ラズ:2");
  EXPECT_EQ(warnings("第1文の未は再読文字ではないようです"), 1);
}

TEST_F(Align, LongOkuriganaIsKeptWholeWhenTheReadingsAreExchanged) {
  lexicon({{"saidoku.tbl", "未?ダ!ズ\n"}});
  run("未知。", "未ダ知ラズシテハナラザルナリ");
  EXPECT_STREQ(entry(0).okuri, "ダ");
  // Nine kana of three bytes remain after ズ, hence the length of 27 below.
  EXPECT_STREQ(entry(0).okuri2, "シテハナラザルナリ");
  EXPECT_EQ(entry(0).okuri2_len, 27);
  EXPECT_EQ(warnings("第1文の未の送り仮名が長すぎます"), 0);
}

// The second 不 takes ザ from ラザルニアラズ and receives ルニアラズ after it; only then does the first 不 have a
// read neighbour from which to take ズ. In the opposite order that neighbour would still be unread.
TEST_F(Align, LaterNegationIsHandledFirst) {
  lexicon({{"kankun.tbl", "不?R!ズ|ザ-ル\n"}, {"hiteihukusi.tbl", "不\n"}});
  EXPECT_EQ(run("不不知。", "知ラザルニアラズ"), "不(ず):3 不(ざ)ルニアラ:2 知()ラ:1");
  EXPECT_EQ(output_, "");
}

TEST_F(Align, UnresolvedNeighboursEndTheForwardPassAndAreWarnedOnce) {
  struct Loop {
    const char *name;
    const char *kankun;
    const char *saidoku;
    const char *plain;
    const char *kun;
    const char *warned;
    int count;
  };
  // Each case leaves a kanji next to one that stays unread, so a pass that waited for the
  // neighbour to be resolved would not return.
  const Loop loops[] = {
      {"negation redirect to a kanji without an entry", "", "", "不不知。", "知ラザルニアラズ",
       "第1文の不は置字だと思います", 2},
      {"negation redirect to a kanji whose kana do not fit", "不?E!ヤ\n", "", "不不知。", "知ラザルニアラズ",
       "第1文の不は置字だと思います", 2},
      {"unread neighbour of a re-read character", "", "未?ダ!ズ\n", "未而知。", "未ダ知ラズ",
       "第1文の而は置字だと思います", 1},
  };
  for (const Loop &c : loops) {
    SCOPED_TRACE(c.name);
    lexicon({{"kankun.tbl", c.kankun}, {"saidoku.tbl", c.saidoku}, {"hiteihukusi.tbl", "不\n"}});
    run(c.plain, c.kun);
    // Every unread character counts; the same line is said once.
    EXPECT_EQ(warnings(c.warned), 1);
    EXPECT_EQ(read_non_sai_okiji(), c.count);
  }
  // The sentence of the last case is still loaded: 未 found ズ behind 知 although the unread 而 stands
  // between them.
  EXPECT_STREQ(entry(0).yomi2, "ず");
}

TEST_F(Align, PatternWithoutOwnReadingLeavesTheKanjiUnread) {
  // The kana of both patterns stand between hyphens, which leaves 於 no reading of its own, so ニ
  // stays with 師.
  lexicon({{"kankun.tbl", "於?R!-ニ-|-ヲ-\n"}});
  EXPECT_EQ(run("学於師。", "師ニ学ブ"), "学()ブ:2 於():0 師()ニ:1");
  EXPECT_EQ(warnings("第1文の於は置字だと思います"), 1);
}

// ノミ is not in ビテ, so the key 而已 fails, but 而 must still be tried by itself and takes テ.
TEST_F(Align, FailedLongerKeyLeavesTheKanjiBeforeItToBeExamined) {
  lexicon({{"kankun.tbl", "而?E!テ\n而已?E!ノミ\n"}});
  EXPECT_EQ(run("学而已。", "学ビテ"), "学()ビ:1 而(て):2 已():0");
  // Without a kanji in the text this counts every such warning, which shows that 而 was not warned
  // about before it got its reading.
  EXPECT_EQ(warnings("は置字だと思います"), 1);
  EXPECT_EQ(warnings("第1文の已は置字だと思います"), 1);
}

TEST_F(Align, EmptyTablesMakeEveryUnreadKanjiAPresumedUnreadCharacter) {
  EXPECT_EQ(run("学之道。", "学ノ道"), "学()ノ:1 之():0 道():2");
  EXPECT_EQ(warnings("第1文の之は置字だと思います"), 1);
  EXPECT_EQ(read_non_sai_okiji(), 1);
  EXPECT_EQ(run("読書。", "書ヲ読ム"), "読()ム:2 書()ヲ:1");
  // The count starts anew with each sentence; the 1 of the sentence before is not carried over.
  EXPECT_EQ(read_non_sai_okiji(), 0);
}

// With no reading every order is 0, yet that must not make each kanji a presumed unread character.
TEST_F(Align, NoReadingSentenceIsNotAligned) {
  lexicon({{"kankun.tbl", "之?E!ノ\n"}});
  sentence("学之道。");
  output_ = printed([&] { process_kan(sa, std::nullopt); });
  EXPECT_EQ(warnings("置字"), 0);
  EXPECT_EQ(read_non_sai_okiji(), 0);
}

TEST_F(Align, PostJojiNamesTheKanjiReadJustBefore) {
  sentence("学之道。");
  entry(0).kunjun = 1;
  entry(2).kunjun = 2;
  EXPECT_EQ(post_joji(sa, 0), -1);
  EXPECT_EQ(post_joji(sa, 1), 0);
  sentence("甲乙丙丁。");
  // The orders run against the positions, so the answer for 丁 must be 甲, read second, and not the
  // nearer 乙, read first.
  entry(0).kunjun = 2;
  entry(1).kunjun = 1;
  EXPECT_EQ(post_joji(sa, 3), 0);  // nothing read after: the kanji read last
}

}  // namespace
}  // namespace ribaso::test
