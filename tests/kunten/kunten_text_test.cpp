// The kunten writer on sentences built by hand: the marks as the model holds
// them, the notation of each kind of character, the read-back the marks
// give, and the comparison with a reading text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kunten/kunten_notation.h"
#include "kunten/read_back.h"
#include "kunten/reading_compare.h"
#include "kunten/return_mark.h"

namespace ribaso::test {
namespace {

// A mark must match as a whole. レ combines here with the first place of a series, as in 一レ or 天レ,
// while 二レ comes back with no re, no series and place 0, the same as an unknown spelling.
TEST(KuntenMarks, WrittenMarksReadAsSeriesAndPlace) {
  struct Case {
    const char *kaeri;
    bool re;
    MarkSeries series;
    // Counted from 1 within the series, so 下 is 3 because 中 lies between it and 上; 0 when there is
    // no series.
    int place;
    // Marks with a kanbun character of their own use it, and the others stand in 〔〕: 四 gives ㆕ but
    // 五 gives 〔五〕. A mark that did not parse still shows its spelling, so ReturnMark has to carry
    // the written text too.
    const char *notation;
  };
  const Case cases[] = {
      {"", false, MarkSeries::none, 0, ""},
      {"レ", true, MarkSeries::none, 0, "㆑"},
      {"一", false, MarkSeries::ichini, 1, "㆒"},
      {"四", false, MarkSeries::ichini, 4, "㆕"},
      {"五", false, MarkSeries::ichini, 5, "〔五〕"},
      {"廿九", false, MarkSeries::ichini, 29, "〔廿九〕"},
      {"上", false, MarkSeries::jouchuge, 1, "㆖"},
      {"下", false, MarkSeries::jouchuge, 3, "㆘"},
      {"丙", false, MarkSeries::kouotu, 3, "㆛"},
      {"癸", false, MarkSeries::kouotu, 10, "〔癸〕"},
      {"人", false, MarkSeries::tenti, 3, "㆟"},
      {"一レ", true, MarkSeries::ichini, 1, "㆒㆑"},
      {"上レ", true, MarkSeries::jouchuge, 1, "㆖㆑"},
      {"甲レ", true, MarkSeries::kouotu, 1, "㆙㆑"},
      {"天レ", true, MarkSeries::tenti, 1, "㆝㆑"},
      {"二レ", false, MarkSeries::none, 0, "〔二レ〕"},
      {"\\XX", false, MarkSeries::none, 0, "〔\\XX〕"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kaeri);
    const ReturnMark m = parse_return_mark(c.kaeri);
    EXPECT_EQ(m.re, c.re);
    EXPECT_EQ(m.series, c.series);
    EXPECT_EQ(m.place, c.place);
    EXPECT_EQ(notation_of_mark(m), c.notation);
  }
}

// One character: text, okurigana, mark as written, role.
KuntenChar ch(const char *text, const char *okuri = "", const char *kaeri = "",
              CharRole role = CharRole::kanji) {
  KuntenChar c;
  c.text = text;
  c.okuri = okuri;
  // A spelling the parser does not know raises no error here; the character just ends up with a
  // mark of no series.
  c.mark = parse_return_mark(kaeri);
  c.role = role;
  return c;
}
KuntenChar kana(const char *text, const char *written, const char *okuri = "", const char *kaeri = "") {
  KuntenChar c = ch(text, okuri, kaeri, CharRole::kana);
  // The kanji stays in the notation and this kana replaces it in the read-back: 使 with し and ム is
  // written 使ム and read しむ.
  c.kana = written;
  return c;
}
KuntenChar reread(const char *text, const char *okuri, const char *second, const char *kaeri) {
  KuntenChar c = ch(text, okuri, kaeri);
  c.reread = true;
  // The first reading, with okuri, comes at the character's own place; this ending follows when
  // the mark lets it be read, without repeating the kanji: 未だ … ず.
  c.second = second;
  return c;
}
KuntenChar joined(KuntenChar c) {
  // Ties this character to the next one, so the mark on 観 makes 観察 wait and be read as one word.
  c.joined = true;
  return c;
}
KuntenChar with_furigana(KuntenChar c, const char *furigana) {
  c.furigana = furigana;
  return c;
}
KuntenChar punct(const char *text) { return ch(text, "", "", CharRole::punctuation); }
// Written in the notation but left out of the read-back.
KuntenChar unread(const char *text) { return ch(text, "", "", CharRole::unread); }

TEST(KuntenSentences, NotationAndReadBack) {
  struct Case {
    const char *what;
    std::vector<KuntenChar> chars;
    const char *notation;
    // The cases give no reading order, so it must follow from the marks. In 使二 人 読一レ 書, 使 waits
    // for 一 and 読 for the next character; 書を is read, then 読ま, whose 一 releases しむ. Katakana
    // okurigana comes out as hiragana.
    const char *read_back;
  };
  const Case cases[] = {
      {"re and 一二 with a kana-written negation",
       {kana("不", "ず", "", "レ"), ch("登", "ラ", "二"), ch("泰"), ch("山", "ニ", "一"), punct("。")},
       "不㆑登ラ㆓泰山ニ㆒。",
       "泰山に登らず。"},
      {"a combined mark",
       {kana("使", "し", "ム", "二"), ch("人", "ヲシテ"), ch("読", "マ", "一レ"), ch("書", "ヲ"),
        punct("。")},
       "使ム㆓人ヲシテ読マ㆒㆑書ヲ。",
       "人をして書を読ましむ。"},
      {"a hyphen joins the kanji a mark returns to",
       {ch("王"), ch("欲", "ス", "三"), joined(ch("観", "", "二")), ch("察", "セント"), ch("之", "ヲ", "一"),
        punct("。")},
       "王欲ス㆔観㆓-察セント之ヲ㆒。",
       "王之を観察せんと欲す。"},
      {"a re-read character reads twice",
       {reread("未", "ダ", "ズ", "レ"), ch("知", "ラ", "レ"), ch("生", "ヲ"), punct("。")},
       "未ダ〈ズ〉㆑知ラ㆑生ヲ。",
       "未だ生を知らず。"},
      {"a re-read character without a mark reads both readings at once",
       {reread("猶", "ホ", "ゴトシ", ""), ch("水", "ノ"), punct("。")},
       "猶ホ〈ゴトシ〉水ノ。",
       "猶ほごとし水の。"},
      {"an unread kanji gives nothing, a reading in brackets stays",
       {ch("学", "ビテ"), unread("而"), ch("時", "ニ"), ch("習", "フ", "レ"),
        with_furigana(ch("之", "ヲ"), "これ"), punct("。")},
       "学ビテ而時ニ習フ㆑之（これ）ヲ。",
       "学びて時に之（これ）を習ふ。"},
      {"レ across a comma, and the comma where the reading reaches it",
       {ch("応", "ズレバ", "レ"), ch("管", "ニ"), punct("、"), ch("去", "ル"), punct("。")},
       "応ズレバ㆑管ニ、去ル。",
       "管に応ずれば、去る。"},
      {"a return that spans a comma does not hold the comma back",
       {joined(ch("所", "", "下")), ch("以", "ナリ"), ch("誅", "シ", "二"), ch("暴"), ch("乱", "ヲ", "一"),
        punct("、"), ch("禁", "ズル", "中"), ch("不"), ch("義", "ヲ", "上"), punct("。")},
       "所㆘-以ナリ誅シ㆓暴乱ヲ㆒、禁ズル㆗不義ヲ㆖。",
       "暴乱を誅し、不義を禁ずる所以なり。"},
      {"上中下 around 一二",
       {ch("欲", "ス", "下"), ch("使", "メント", "中"), ch("民", "ヲシテ"), ch("知", "リ", "二"),
        ch("礼", "ヲ", "一"), ch("守", "ラ", "上"), punct("。")},
       "欲ス㆘使メント㆗民ヲシテ知リ㆓礼ヲ㆒守ラ㆖。",
       "民をして礼を知り守ら使めんと欲す。"},
      {"a mark that waits for nothing is read at the end",
       {ch("甲", "", "二"), ch("乙"), punct("・"), ch("丙")},
       "甲㆓乙・丙",
       "乙・丙甲"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(kunten_notation(c.chars), c.notation);
    EXPECT_EQ(read_back(c.chars), c.read_back);
  }
}

TEST(KuntenCompare, KanaUsagePunctuationAndBracketsDoNotCount) {
  struct Case {
    const char *a;
    const char *b;
    bool same;
  };
  // Quotation brackets go but their contents stay, while a reading in round brackets goes
  // entirely, which is why 花(はな) equals plain 花. Word order still counts.
  const Case cases[] = {
      {"学びて時に之を習ふ。", "学ビテ時ニ之ヲ習フ", true},
      {"子曰く、「学べ」と。", "子曰く学べと", true},
      {"花(はな)を見る", "花（はな）を見る", true},
      {"花(はな)を見る", "花を見る", true},
      {"年々歳々", "年年歳歳", true},
      {"ゐる", "いる", true},
      {"恥ぢず", "恥じず", true},
      {"読みて 書く", "読みて書く", true},
      {"書を読む", "読む書を", false},
      {"之を用う", "之を用ふ", false},  // は行 inside a word is left alone
      {"山に登る", "川に登る", false},
  };
  for (const Case &c : cases) {
    // The std::string is needed because two C strings cannot be joined with +.
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    // A failure also prints both normalized forms, showing which difference survived.
    EXPECT_EQ(same_reading(c.a, c.b), c.same) << comparable_reading(c.a) << " / " << comparable_reading(c.b);
  }
}

}  // namespace
}  // namespace ribaso::test
