// The reading-text reader: the normalisation to kanji, katakana and bracketed
// hiragana, the sentence ends with the quotation rule, the line each sentence
// begins on, and the ends of the input (exhausted, 0xFF, a cut-off
// character, an over-long sentence).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sentence/reader_test_support.h"

namespace ribaso {
namespace {

using test::contains;
using test::read_reading_text;

// Feeds short reading texts to read_buf_kun and checks the normalised sentences, the line and the
// kind of end recorded for each, and the messages. Unlike the plain-text reader, this one answers
// NULL only when nothing is left, so read_reading_text simply collects sentences until then. Quote
// depth, line number and a character read ahead last from one call to the next; the fixture clears
// them, and naming a file has to do so as well.
class ReadingTextReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sentence_state();
    write_kun_file_name("kun.txt");
  }
  void TearDown() override { reset_sentence_state(); }
};

struct ReadingCase {
  const char *name;
  const char *text;
  const char *sentences;
};

// A ruby is shared out by kana over the kanji of its run, the earlier kanji taking what is left
// over: ゑんぱう over 朋遠方 is four kana for three kanji, so 朋 gets two and the others one each. A small
// kana is then drawn to the one before it: とうきょう would split three and two, but ょ follows き, which
// leaves 京 only う.
TEST_F(ReadingTextReaderTest, ReadingsAreNormalisedAndCut) {
  const ReadingCase cases[] = {
      {"kana become katakana", "学びて時に之を習ふ。", "学ビテ時ニ之ヲ習フ"},
      {"hiragana reading in parentheses", "学(まな)びて。", "学(まな)ビテ"},
      {"katakana reading in parentheses", "学(マナ)びて。", "学(まな)ビテ"},
      {"reading in square brackets", "学[まな]びて。", "学[まな]ビテ"},
      {"full-width parentheses", "学（マナ）びて。", "学(まな)ビテ"},
      {"ruby on the kanji before 《", "学《まな》びて時《とき》に。", "学(まな)ビテ時(とき)ニ"},
      {"ruby in katakana", "学《マナ》びて。", "学(まな)ビテ"},
      {"a long mark in a ruby", "｜白馬《ハーバ》に。", "白(はー)馬(ば)ニ"},
      {"ruby over a run is shared out", "｜学問《がくもん》す。", "学(がく)問(もん)ス"},
      {"｜ starts the run", "朋｜遠方《ゑんぱう》より。", "朋遠(ゑん)方(ぱう)ヨリ"},
      {"without ｜ the run is every kanji before", "朋遠方《ゑんぱう》。", "朋(ゑん)遠(ぱ)方(う)"},
      {"a small kana stays with the one before", "｜東京《とうきょう》。", "東(とうきょ)京(う)"},
      {"half-width bar", "|学問《がくもん》。", "学(がく)問(もん)"},
      {"ruby over kana is dropped", "｜まな《まな》ぶ。", "マナブ"},
      {"a ruby without 》 ends at the next other character", "学《まな。乙。", "学(まな)|乙"},
      {"｜ without a ruby vanishes", "｜学びて。", "学ビテ"},
      {"quotation with 。 and 、 inside", "子曰はく、「学びて時に之を習ふ、亦説ばしからずや。」と。",
       "子曰ハク学ビテ時ニ之ヲ習フ亦説バシカラズヤト"},
      {"kana after 。 in open quotes begins the next", "「甲なり。乙なり。」と。", "甲ナリ|乙ナリト"},
      {"kanji after 。 in open quotes begins the next", "「甲。乙。」と。", "甲|乙ト"},
      {"、 after the closed quote ends it", "「甲なり。」、乙なり。", "甲ナリ|乙ナリ"},
      {"katakana okurigana read as hiragana ones", "学ビテ時ニ之ヲ習フ。", "学ビテ時ニ之ヲ習フ"},
      {"kana of both kinds mixed", "学びテ時ニ之を習ふ。", "学ビテ時ニ之ヲ習フ"},
      {"blanks, ー and ・ vanish", "学 びてー・時\t。", "学ビテ時"},
      {"a line end ends a sentence begun", "学び\nて時。\n\n乙。", "学ビ|テ時|乙"},
      {"．, ！ and ？ end sentences as 。 does", "甲なり．乙か？丙！丁", "甲ナリ|乙カ|丙|丁"},
      {"ASCII stops too, commas do not", "甲なり, 乙なり. 丙なり", "甲ナリ乙ナリ|丙ナリ"},
      {"々 is kept as the repeat mark", "年々歳々。", "年〻歳〻"},
      {"letters, digits and ideographic space vanish", "学A1　び。", "学ビ"},
      {"repeat mark stays", "時〻。", "時〻"},
      {"half-width punctuation", "甲｡乙､丙｡", "甲|乙丙"},
      {"several sentences, then nothing", "甲なり。乙なり。\n", "甲ナリ|乙ナリ"},
      {"last sentence without 。", "甲なり。乙なり", "甲ナリ|乙ナリ"},
      {"nothing at all", "\n\n", ""},
      {"Windows file", "\xEF\xBB\xBF甲なり。\r\n乙なり。\r\n", "甲ナリ|乙ナリ"},
  };
  for (const ReadingCase &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    EXPECT_EQ(read_reading_text(c.text).sentences, c.sentences);
  }
}

// The end has to be stable, since a caller may ask again after the first NULL.
TEST_F(ReadingTextReaderTest, AfterTheLastSentenceEveryCallAnswersNull) {
  FILE *kun = test::stream_from("学ぶ。");
  EXPECT_STREQ(read_buf_kun(kun), "学ブ");
  EXPECT_EQ(read_buf_kun(kun), nullptr);
  EXPECT_EQ(read_buf_kun(kun), nullptr);
  std::fclose(kun);
}

TEST_F(ReadingTextReaderTest, EachSentenceKnowsTheLineItBeginsOn) {
  // The second sentence begins after the line end that follows the first
  // and ends at the next line end; the one after is carried over from
  // inside the quotation on line 4.
  FILE *kun = test::stream_from("甲なり。\n\n乙\nなり。「丙。丁。」と。");
  EXPECT_STREQ(read_buf_kun(kun), "甲ナリ");
  EXPECT_EQ(read_kun_sentence_line(), 1);
  EXPECT_EQ(read_kun_sentence_end(), ReadingEnd::stop);
  EXPECT_STREQ(read_buf_kun(kun), "乙");
  EXPECT_EQ(read_kun_sentence_line(), 3);
  EXPECT_EQ(read_kun_sentence_end(), ReadingEnd::line);
  EXPECT_STREQ(read_buf_kun(kun), "ナリ");
  EXPECT_EQ(read_kun_sentence_line(), 4);
  EXPECT_STREQ(read_buf_kun(kun), "丙");
  EXPECT_STREQ(read_buf_kun(kun), "丁ト");
  EXPECT_EQ(read_kun_sentence_line(), 4);
  EXPECT_EQ(read_kun_sentence_end(), ReadingEnd::stop);
  std::fclose(kun);
}

// Brackets are left out of the returned text, so the depth is seen only through its getter. It
// must stay 1 between the two calls, for the 」 that brings it back to 0 comes in the second
// sentence.
TEST_F(ReadingTextReaderTest, TheQuoteDepthRunsOnAcrossSentences) {
  FILE *kun = test::stream_from("「甲なり。乙なり。」と。");
  EXPECT_STREQ(read_buf_kun(kun), "甲ナリ");
  EXPECT_EQ(read_kakko_kun_u(), 1);
  EXPECT_STREQ(read_buf_kun(kun), "乙ナリト");
  EXPECT_EQ(read_kakko_kun_u(), 0);
  std::fclose(kun);
}

// 700 kanji need 2100 bytes. 682 of them make 2046, and one more would pass 2047, so the cut falls
// between characters and never inside one. The skipped rest includes び and its 。, after which 乙なり
// is read as the next sentence.
TEST_F(ReadingTextReaderTest, AnOverlongSentenceIsReportedAndItsRestSkipped) {
  std::string long_sentence;
  for (int i = 0; i < 700; ++i) long_sentence += "学";
  const auto run = read_reading_text("甲なり。\n" + long_sentence + "び。乙なり。");
  EXPECT_EQ(run.sentences, "甲ナリ|" + long_sentence.substr(0, 2046) + "|乙ナリ");
  EXPECT_TRUE(contains(run.printed,
                       "訓読文ファイルkun.txtの第2文(2行目)が2047バイトを超えるので、"
                       "超えた部分を読み飛ばします。\n"))
      << run.printed;
}

// 681 kanji take 2043 bytes and the last 学 brings them to 2046, which leaves no place for its
// reading in parentheses. The reading is dropped whole, not in part, and the ruby on 乙 shows that
// the next sentence is unaffected.
TEST_F(ReadingTextReaderTest, ARubyWithoutRoomLeavesItsKanjiBare) {
  std::string kanji;
  for (int i = 0; i < 681; ++i) kanji += "学";
  const auto run = read_reading_text(kanji + "｜学《まなぶ》。乙《おつ》。");
  EXPECT_EQ(run.sentences, kanji + "学|乙(おつ)");
  EXPECT_TRUE(contains(run.printed, "が2047バイトを超えるので")) << run.printed;
}

// The sentence begun before the bad byte is still returned, so 乙 comes back without a stop. The
// text after 0xFF is not read.
TEST_F(ReadingTextReaderTest, BrokenBytesEndTheInputWithTheLine) {
  struct Case {
    const char *name;
    std::string text;
    const char *sentences;
    const char *message;
  };
  const Case cases[] = {
      {"0xFF", "甲なり。\n乙\xFF丙。", "甲ナリ|乙",
       "訓読文ファイルkun.txtの2行目に0xFFのバイトがあります。ここで入力を終わります。\n"},
      {"character cut off", "甲なり。\xE4\xB9", "甲ナリ",
       "訓読文ファイルkun.txtの1行目で、文字の途中でファイルが終わっています。ここで入力を終わります。\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    write_kun_file_name("kun.txt");
    const auto run = read_reading_text(c.text);
    EXPECT_EQ(run.sentences, c.sentences);
    // Compared whole, so a message printed twice or joined by another one fails.
    EXPECT_EQ(run.printed, c.message);
  }
}

// The first file is left in the middle: the quotation is open and 乙, read to decide where 甲なり
// ends, is waiting for the next call. Naming the second file must drop both, or 乙 would turn up in
// front of 丙ナリ.
TEST_F(ReadingTextReaderTest, NamingAFileStartsItsReadingAfresh) {
  FILE *first = test::stream_from("「甲なり。乙");
  testing::internal::CaptureStdout();
  EXPECT_STREQ(read_buf_kun(first), "甲ナリ");
  std::fclose(first);
  write_kun_file_name("second.txt");
  EXPECT_EQ(read_kakko_kun_u(), 0);
  FILE *second = test::stream_from("\n丙なり。\xFF");
  EXPECT_STREQ(read_buf_kun(second), "丙ナリ");
  EXPECT_EQ(read_buf_kun(second), nullptr);
  EXPECT_EQ(read_kun_line_no(), 2);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(contains(printed, "訓読文ファイルsecond.txtの2行目に0xFF")) << printed;
  std::fclose(second);
}

}  // namespace
}  // namespace ribaso
