// The plain-text reader: how passages are cut into sentences, which
// characters are kept, the trailers, the document text around the passages,
// and the ends of the input (an open passage, 0xFF, a cut-off character, an
// over-long sentence).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sentence/reader_test_support.h"

namespace ribaso {
namespace {

using test::contains;
using test::read_plain_text;

// Runs short texts through read_buf_kan and compares what comes back call by call, what reaches
// the sheet sink and what is printed. The reader returns one sentence per call and answers NULL
// when a passage opens or closes, when a stretch holds no sentence and when the file ends, so the
// tests tell these apart by the shared flags and the passage count. Quote depth, line number and
// file name are shared state too, which is why the fixture and the loops over cases reset it. The
// last test calls ending_process directly.
class PlainTextReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_sentence_state();
    write_haku_file_name("haku.txt");
  }
  void TearDown() override { reset_sentence_state(); }
};

struct CutCase {
  const char *name;
  const char *text;
  // A row that ends in a sentence, without ">" and "$", is one where the call that returned the
  // sentence had already met the end of the file, so the loop made no further call.
  const char *calls;
};

// Inside open quotes the reader has to look at the character after 。 to know whether the sentence
// goes on. In 「甲。乙。」 the 乙 is read for that purpose, ends the first sentence and is carried into
// the second, giving 「甲。 and 乙。」; a closing 」 in its place would have stayed with the first. The
// rows on carried characters check that nothing is lost or doubled on the way.
TEST_F(PlainTextReaderTest, PassagesAreCutIntoSentences) {
  const CutCase cases[] = {
      {"one sentence", "<學而時習之、不亦說乎。>", "<|學而時習之、不亦說乎。|>|$"},
      {"quotation closes the sentence", "<曰「學而時習之。」>", "<|曰「學而時習之。」|>|$"},
      {"kanji after 。 inside quotes begins the next", "<「甲。乙。」>", "<|「甲。|乙。」|>|$"},
      {"trailers after a carried kanji stay with it", "<「甲。乙 丙。」>", "<|「甲。|乙 丙。」|>|$"},
      {"double quotes", "<『甲。乙。』>", "<|『甲。|乙。』|>|$"},
      {"quote depth runs on", "<「甲。>\n<乙。」丙。>", "<|「甲。\n|<|乙。」|丙。|>|$"},
      {"single-kanji first sentence", "<諾。學而。>", "<|諾。|學而。|>|$"},
      {"( after 。 inside quotes is carried", "<「甲。(ア)乙。」>", "<|「甲。|(ア)乙。」|>|$"},
      {"{ after 。 inside quotes is carried", "<「甲。{w乙}。」>", "<|「甲。|{w乙}。」|>|$"},
      {"passage end without 。", "<學而>", "<|學而"},
      {"two passages", "<學。>\n<而。>", "<|學。|>|<|而。|>|$"},
      {"kana only inside parentheses", "<(ア)學ア而>", "<|(ア)學而"},
      {"dash becomes a hyphen", "<學ー而―之>", "<|學-而-之"},
      {"mode block hands back its >", "<<k>學而。>", "<|>學而。|>|$"},
      {"half-width punctuation", "<｢學｡｣而､之｡>", "<|「學。」|而、之。|>|$"},
      {"々 and the ideographic space stay", "<學々　而。>", "<|學々　而。|>|$"},
      {"middle dot and repeat mark stay", "<學・而〻。>", "<|學・而〻。|>|$"},
      {"full-width brackets and letters", "＜學（ア）而ｘ。＞", "<|學(ア)而x。|>|$"},
      {"full-width label opening a passage", "<（ア）學而。>", "<|(ア)學而。|>|$"},
      {"full-width group opening a passage", "＜｛ｗ學｝而。＞", "<|{w學}而。|>|$"},
      {"markup characters stay", "<學 而-之\tx{w不}。>", "<|學 而-之\tx{w不}。|>|$"},
      {"trailers belong to the sentence", "<學而。 \n\t})]不。>", "<|學而。 \n\t})]|不。|>|$"},
      {"trailers after > belong to the sentence", "<學而>\n", "<|學而\n"},
      {"sentence without kanji is no sentence", "<學。、。>", "<|學。|0|>|$"},
      {"empty passage", "<>\n<學。>", "<|>|<|學。|>|$"},
      {"empty full-width passage", "＜＞\n<學。>", "<|>|<|學。|>|$"},
  };
  for (const CutCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Cases such as the passage without 。 finish with the file-end flag set; left standing, it
    // would keep the next run from making a single call.
    reset_sentence_state();
    EXPECT_EQ(read_plain_text(c.text).calls, c.calls);
  }
}

// The byte order mark and the carriage returns must leave no trace. The literal for the first run
// anchors the comparison, since two equally wrong runs would still match each other.
TEST_F(PlainTextReaderTest, WindowsFilesReadLikeUnixFiles) {
  const std::string unix_text = "前書き\n<學而。\n不亦。\n>\n後書き\n";
  const std::string windows_text = "\xEF\xBB\xBF前書き\r\n<學而。\r\n不亦。\r\n>\r\n後書き\r\n";
  const auto unix_run = read_plain_text(unix_text);
  reset_sentence_state();
  const auto windows_run = read_plain_text(windows_text);
  EXPECT_EQ(unix_run.calls, "<|學而。\n|不亦。\n|>|$");
  EXPECT_EQ(windows_run.calls, unix_run.calls);
  EXPECT_EQ(windows_run.sheet, unix_run.sheet);
}

// Steps through one passage by hand, because a NULL alone does not say what happened: on opening,
// the passage flag is 1 and the count has grown; on closing, the flag falls to 0.
TEST_F(PlainTextReaderTest, PassageFlagsAndCountAsTheDriverSeesThem) {
  FILE *haku = test::stream_from("<學。>");
  test::SheetTrace sheet;
  EXPECT_EQ(read_buf_kan(haku, sheet), nullptr);
  EXPECT_EQ(get_kan_haku_flag(), 1);
  EXPECT_EQ(read_read_num(), 1);
  EXPECT_STREQ(read_buf_kan(haku, sheet), "學。");
  EXPECT_EQ(get_kan_haku_flag(), 1);
  EXPECT_EQ(read_buf_kan(haku, sheet), nullptr);
  EXPECT_EQ(get_kan_haku_flag(), 0);
  // The closing bracket is the last byte, yet the end of the file is only noticed by the next
  // call, which tries to read on.
  EXPECT_EQ(get_file_end_flag(), 0);
  EXPECT_EQ(read_buf_kan(haku, sheet), nullptr);
  EXPECT_EQ(get_file_end_flag(), 1);
  EXPECT_EQ(get_unclosed_passage_end(), 0);
  std::fclose(haku);
}

// The line end right after the closing bracket is document text again and shows up as the empty
// line between the passage and the second line.
TEST_F(PlainTextReaderTest, DocumentLinesAreReportedAndThePassageOpensInOrder) {
  const auto run = read_plain_text("第一行\n<學。>\n第二行\n");
  // The sentence is the driver's to report, after its analysis.
  EXPECT_EQ(run.sheet, "第一行\n<passage>\n第二行\n");
}

// Document text is reported in whole lines, so a piece cut short by a passage or by the end of the
// file has to be passed on with a line end added.
TEST_F(PlainTextReaderTest, NoDocumentTextIsLost) {
  struct Case {
    const char *name;
    const char *text;
    const char *line;
  };
  const Case cases[] = {
      {"last line without a line end", "<學。>\n最後の行", "最後の行\n"},
      {"text before < on its line", "前置き<學。>\n", "前置き\n"},
      {"only document text, no line end", "文書だけ", "文書だけ\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    const auto run = read_plain_text(c.text);
    EXPECT_TRUE(contains(run.sheet, c.line)) << run.sheet;
  }
  reset_sentence_state();
  // An exact comparison this time: the text before the bracket must arrive ahead of the passage,
  // and only once.
  const auto run = read_plain_text("前置き<學。>");
  EXPECT_EQ(run.sheet, "前置き\n<passage>") << run.sheet;
}

// A single call consumes the whole text, finds no passage and ends the file, hence the lone "$"
// beside the message.
TEST_F(PlainTextReaderTest, APlainTextWithoutPassagesIsReported) {
  const auto run = read_plain_text("表紙だけ\n");
  EXPECT_EQ(run.calls, "$");
  EXPECT_EQ(run.printed,
            "訓点を打つべき白文がありません。白文のはじまりには、\n"
            "<(全角でも半角でも)を、終わりに>書き込んでください。\n");
}

struct OpenEndCase {
  const char *name;
  const char *text;
  const char *calls;
  // Tells whether the closing at the end of the file came with a sentence. It is 0 when the last
  // call still returned one and 1 when that call had only NULL to give, as with the leftover label
  // (ア, which has no kanji to make a sentence.
  int unclosed_passage_end;
};

TEST_F(PlainTextReaderTest, APassageLeftOpenIsClosedWithAMessage) {
  const OpenEndCase cases[] = {
      {"last sentence without 。", "<學而。不亦", "<|學而。|不亦", 0},
      {"end right after 。", "<學而。", "<|學而。", 0},
      {"end after the trailers", "<學而。\n", "<|學而。\n", 0},
      {"no sentence left", "<學而。\n(ア", "<|學而。\n|$", 1},
      {"end right after <", "<", "$", 1},
      {"end inside a mode block", "<<k", "$", 1},
  };
  for (const OpenEndCase &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    // The reset empties the file name, which the expected message quotes.
    write_haku_file_name("haku.txt");
    const auto run = read_plain_text(c.text);
    EXPECT_EQ(run.calls, c.calls);
    // The passage counts as closed although no closing bracket was read.
    EXPECT_EQ(get_kan_haku_flag(), 0);
    EXPECT_EQ(get_file_end_flag(), 1);
    EXPECT_EQ(get_unclosed_passage_end(), c.unclosed_passage_end);
    EXPECT_TRUE(
        contains(run.printed, "白文ファイルhaku.txtの最後の節が>で閉じられていません。ここで閉じます。\n"))
        << run.printed;
  }
}

TEST_F(PlainTextReaderTest, AClosedPassageAtTheEndIsNotReported) {
  const auto run = read_plain_text("<學而。>");
  EXPECT_EQ(run.printed, "");
  EXPECT_EQ(get_unclosed_passage_end(), 0);
}

TEST_F(PlainTextReaderTest, BrokenBytesEndTheInputWithTheLine) {
  struct Case {
    const char *name;
    std::string text;
    const char *calls;
    const char *message;
  };
  const Case cases[] = {
      {"0xFF in a passage", "前\n\n<學而。\xFF不。>", "<|學而。|$",
       "白文ファイルhaku.txtの3行目に0xFFのバイトがあります。ここで入力を終わります。\n"},
      {"0xFF at the start of a line", "<學。>\n\xFF<不。>", "<|學。|>|$",
       "白文ファイルhaku.txtの2行目に0xFFのバイトがあります。ここで入力を終わります。\n"},
      {"character cut off by the end", "<學而。\xE5\xAD", "<|學而。|$",
       "白文ファイルhaku.txtの1行目で、文字の途中でファイルが終わっています。ここで入力を終わります。\n"},
      {"0xFF right after <", "前\n<\xFF學。>", "$",
       "白文ファイルhaku.txtの2行目に0xFFのバイトがあります。ここで入力を終わります。\n"},
      {"0xFF in a mode block", "<<k\xFF>學。>", "$",
       "白文ファイルhaku.txtの1行目に0xFFのバイトがあります。ここで入力を終わります。\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    write_haku_file_name("haku.txt");
    const auto run = read_plain_text(c.text);
    EXPECT_EQ(run.calls, c.calls);
    EXPECT_TRUE(contains(run.printed, c.message)) << run.printed;
    EXPECT_EQ(get_file_end_flag(), 1);
  }
}

// The rest of an over-long sentence is skipped to its end, so that the next
// sentence is still the next one, as the reading text counts them.
// A sentence past the room of the sentence model is cut before the kanji
// that would fill it, so that no character is lost and the marks after the
// last kanji still have a place; the next sentence stays the next.
TEST_F(PlainTextReaderTest, ASentencePastTheModelIsCutBeforeAKanji) {
  // Kanji that fit in one sentence. The 341 kanji of the body fill this room three times and leave
  // a rest, so the expected result has four pieces. Two characters alternate, so a cut displaced
  // by one kanji changes the text of the pieces as well as their length.
  constexpr int kRoom = kMaxEntries - kHakuEntryReserve;
  std::string body;
  for (int i = 0; i < 341; ++i) body += i % 2 == 0 ? "學" : "而";
  // Both characters take three bytes in UTF-8, so positions in kanji are multiplied by 3: kanji(1,
  // 2) copies six bytes from offset 3.
  auto kanji = [&](int from, int count) {
    return body.substr(static_cast<std::size_t>(from) * 3, static_cast<std::size_t>(count) * 3);
  };
  const std::string cut = kanji(0, kRoom) + "|" + kanji(kRoom, kRoom) + "|" + kanji(2 * kRoom, kRoom) + "|";
  struct Overlong {
    const char *name;
    std::string text;
    std::string calls;
  };
  // In the second case the quote uses one place, so the first piece holds one kanji fewer, each
  // later cut moves forward by one and the rest grows by one. In the third the line end after the
  // closing bracket belongs to the last piece, and the passage closes within that same call, so no
  // ">" entry appears.
  const Overlong cases[] = {
      {"full stop after the cuts", "序\n<" + body + "。不亦。>",
       "<|" + cut + kanji(3 * kRoom, 341 - 3 * kRoom) + "。|不亦。|>|$"},
      {"an opening quote takes a place", "<「" + body + "。」不亦。>",
       "<|「" + kanji(0, kRoom - 1) + "|" + kanji(kRoom - 1, kRoom) + "|" + kanji(2 * kRoom - 1, kRoom) +
           "|" + kanji(3 * kRoom - 1, 341 - 3 * kRoom + 1) + "。」|不亦。|>|$"},
      {"end of the passage", "<" + body + ">\n<不亦。>",
       "<|" + cut + kanji(3 * kRoom, 341 - 3 * kRoom) + "\n|<|不亦。|>|$"},
  };
  for (const Overlong &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    write_haku_file_name("haku.txt");
    const auto run = read_plain_text(c.text);
    EXPECT_EQ(run.calls, c.calls);
    // Cutting has to replace skipping: the message about a skipped rest would mean lost text.
    EXPECT_FALSE(contains(run.printed, "読み飛ばします")) << run.printed;
  }
}

// The pairing cuts a passage without stops where the reading's sentences
// end: the sentence ends before the kanji past the limit, and whatever
// stands between (、, line ends) stays with it.
TEST_F(PlainTextReaderTest, ThePairingsLimitCutsAPassageWithoutStops) {
  struct Case {
    const char *name, *text;
    int limit;
    const char *calls;
  };
  const Case cases[] = {
      {"no punctuation", "<甲乙丙丁戊己>", 3, "<|甲乙丙|丁戊己"},
      {"、 and line ends stay before the cut", "<甲乙、丙\n丁戊己>", 2, "<|甲乙、|丙\n丁|戊己"},
      {"a 。 before the limit ends it first", "<甲。乙丙丁>", 3, "<|甲。|乙丙丁"},
      {"a label is no kanji of the text", "<(甲)乙丙丁>", 2, "<|(甲)乙丙|丁"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    write_haku_file_name("haku.txt");
    limit_next_haku_sentence(c.limit);
    EXPECT_EQ(read_plain_text(c.text).calls, c.calls);
  }
}

// The same character is treated in two ways: document text keeps it, while the passage drops it
// with a message. 々 and the ideographic space are kept and must not set off that message.
TEST_F(PlainTextReaderTest, ACharacterThePassageCannotTypesetIsReported) {
  const auto run = read_plain_text("😀\n<學😀而　々。>");
  EXPECT_EQ(run.calls, "<|學而　々。|>|$");
  EXPECT_TRUE(contains(run.sheet, "😀\n"));
  EXPECT_TRUE(
      contains(run.printed,
               "白文ファイルhaku.txtの2行目: 「😀」は訓点を付ける文の中では組めない文字なので、除きます。\n"));
  EXPECT_FALSE(contains(run.printed, "「々」"));
  EXPECT_FALSE(contains(run.printed, "「　」"));
}

// 0xC3 announces a two-byte character, but the byte after it starts a new one. Only the stray byte
// may go, or 名 and 學 would be damaged. Document text shows 〓 in its place; the sentence closes up
// without a mark.
TEST_F(PlainTextReaderTest, ABrokenByteIsReportedAndKeepsTheCharacterAfterIt) {
  const auto run = read_plain_text("題\xC3名\n<子曰\xC3學而。>");
  EXPECT_EQ(run.calls, "<|子曰學而。|>|$");
  EXPECT_TRUE(contains(run.sheet, "題〓名\n")) << run.sheet;
  EXPECT_TRUE(
      contains(run.printed,
               "白文ファイルhaku.txtの1行目にUTF-8として正しくないバイトがあります。〓に置き換えます。\n"));
  EXPECT_TRUE(contains(run.printed, "白文ファイルhaku.txtの2行目にUTF-8として正しくないバイトがあります。"));
}

TEST_F(PlainTextReaderTest, ANewFileStartsAfresh) {
  read_plain_text("<學。\xFF");
  // read_plain_text loops only while this flag is 0, and the 0xFF of the first run has set it.
  write_file_end_flag(0);
  write_kan_haku_flag(0);
  write_haku_file_name("next.txt");
  const auto run = read_plain_text("\xEF\xBB\xBF\n<而。\xFF");
  EXPECT_EQ(run.calls, "<|而。|$");
  EXPECT_EQ(read_haku_line_no(), 2);
  EXPECT_TRUE(contains(run.printed, "白文ファイルnext.txtの2行目に0xFF")) << run.printed;
}

struct TrailerCase {
  const char *name;
  std::string input;
  // Bytes that may be written from the end of the sentence on, the closing NUL included: room 4
  // takes three trailers.
  std::size_t room;
  const char *appended;
  // The character that stops the scan must still be in the stream; 0xE5 is the first byte of 學.
  int next_byte;
  int file_end;
};

TEST_F(PlainTextReaderTest, EndingProcessTakesTheSingleByteTrailers) {
  const TrailerCase cases[] = {
      {"every trailer, then the next character", " })].,?\\\n\t學", 64, " })].,?\\\n\t", 0xE5, 0},
      {"end of file", "  ", 64, "  ", EOF, 1},
      {"carriage returns are dropped", "\r\n\r\n>", 64, "\n\n", '>', 0},
      {"no trailer", "x", 64, "", 'x', 0},
      {"room runs out", " \n\n\n\n>", 4, " \n\n", '\n', 0},
  };
  for (const TrailerCase &c : cases) {
    SCOPED_TRACE(c.name);
    reset_sentence_state();
    FILE *f = test::stream_from(c.input);
    char buf[64] = "學。";
    const std::size_t start = std::string(buf).size();
    testing::internal::CaptureStdout();
    const char *end = ending_process(f, buf + start, buf + start + c.room);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(buf + start), c.appended);
    // The returned pointer stands on the closing NUL, where a caller can go on appending.
    EXPECT_EQ(end, buf + std::string(buf).size());
    EXPECT_EQ(std::fgetc(f), c.next_byte);
    EXPECT_EQ(get_file_end_flag(), c.file_end);
    // A message is expected only in the case where the room runs out.
    EXPECT_EQ(printed.empty(), c.room > 4);
    std::fclose(f);
  }
}

}  // namespace
}  // namespace ribaso
