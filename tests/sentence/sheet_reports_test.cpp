// What the plain-text reader reports to the sheet sink: every document line
// parsed once into its kind and pieces, with its line, and every passage
// opening with its mode, in reading order, with no output format in any of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sentence/document_text.h"
#include "sentence/passage_mode.h"
#include "sentence/sentence_model.h"
#include "sentence/sheet_sink.h"
#include "sentence/text_readers.h"
#include "support/test_support.h"

namespace ribaso {
namespace {

// Writes every report as one line of text.
class RecordingSink final : public SheetSink {
 public:
  std::vector<std::string> reports;

  void document_command(const DocumentCommand &c) override {
    reports.push_back("doc " + std::to_string(static_cast<int>(c.kind)) + " [" + c.before + "][" + c.body +
                      "]" + (c.has_value ? "=[" + c.value + "]" : "") + (c.closes ? " /" : "") + " @" +
                      std::to_string(c.line_no));
  }
  void passage_open(const PassageMode &m) override {
    char width[16];
    std::snprintf(width, sizeof width, "%.1f", m.width);
    reports.push_back("open " + std::to_string(static_cast<int>(m.annotation)) + " " +
                      std::to_string(m.size) + " " + width + (m.in_line ? " in line" : ""));
  }
  void sentence(const SheetSentence &) override { reports.push_back("sentence"); }
  void passage_close() override { reports.push_back("close"); }
};

class SheetReports : public ::testing::Test {
 protected:
  void SetUp() override { reset_sentence_state(); }
  void TearDown() override { reset_sentence_state(); }

  std::vector<std::string> read(const std::string &text) {
    FILE *haku = test::stream_from(text);
    RecordingSink sink;
    testing::internal::CaptureStdout();
    for (int call = 0; call < 1000 && get_file_end_flag() == 0; ++call) read_buf_kan(haku, sink);
    printed_ = testing::internal::GetCapturedStdout();
    std::fclose(haku);
    return sink.reports;
  }
  std::string printed_;
};

constexpr int kText = static_cast<int>(DocumentCommandKind::text);
constexpr int kItem = static_cast<int>(DocumentCommandKind::item);
constexpr int kTitle = static_cast<int>(DocumentCommandKind::title);
constexpr int kColumns = static_cast<int>(DocumentCommandKind::columns);

std::string doc(int kind, const std::string &rest) { return "doc " + std::to_string(kind) + " " + rest; }

TEST_F(SheetReports, LinesAndPassagesInReadingOrder) {
  const auto reports = read("#表題漢文=第一回\n前の文\n<<pLW=2.5>學而。>\n#段組=2\n&甲/\n後");
  const std::vector<std::string> expected = {
      doc(kTitle, "[][漢文]=[第一回\n] @1"),
      doc(kText, "[][前の文\n] @2"),
      "open 1 5 2.5",
      doc(kText, "[][\n] @3"),  // the line end after the passage
      doc(kColumns, "[][]=[2\n] @4"),
      doc(kItem, "[][甲] / @5"),
      doc(kText, "[][後\n] @6"),  // a last line without its line end is completed
  };
  EXPECT_EQ(reports, expected);
}

// The model keeps the text as read: escaping belongs to a writer, and a
// reference is "(key)" while every other parenthesis is full-width, and a
// full-width character that may be syntax is read as its ASCII form.
TEST_F(SheetReports, TextsHoldCharactersNotMarkup) {
  const auto reports = read("50% {x}_1 \\ R(ans) (注)＄\n");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], doc(kText, "[][50% {x}_1 \\ (ans) （注）$\n] @1"));
}

TEST_F(SheetReports, PassageModeIsKeptUntilChanged) {
  init_write_haku_moji_mode(2, -1, -1.0);
  init_write_haku_moji_mode(-1, 3, -1.0);
  init_write_haku_moji_mode(-1, -1, 1.2);
  const auto reports = read("<學。><<o>而。><時。>");
  const std::vector<std::string> expected = {"open 2 3 1.2", "open 3 3 1.2", "open 3 3 1.2"};
  EXPECT_EQ(reports, expected);
}

// A passage after the "&" of an item, on the same line, runs on in the
// item; after other text, or alone, it opens a paragraph as before.
TEST_F(SheetReports, APassageInAnItemLineRunsOnInIt) {
  init_write_haku_moji_mode(-1, -1, 1.5);
  const auto reports = read("&<大行不顧。>　大行は\n前<學。>\n");
  const std::vector<std::string> expected = {
      doc(kItem, "[][\n] @1"),   "open 0 0 1.5 in line", doc(kText, "[][　大行は\n] @1"),
      doc(kText, "[][前\n] @2"), "open 0 0 1.5",         doc(kText, "[][\n] @2"),
  };
  EXPECT_EQ(reports, expected);
}

TEST(DocumentLineParse, KindsAndPieces) {
  struct Case {
    const char *line;
    DocumentCommandKind kind;
    const char *before;
    const char *body;
    bool has_value;
    const char *value;
    bool closes;
  };
  using K = DocumentCommandKind;
  const Case cases[] = {
      {"漢文\n", K::text, "", "漢文\n", false, "", false},
      {"甲/乙\n", K::text, "", "甲", false, "", true},
      {"前&甲/乙\n", K::item, "前", "甲", false, "", true},
      {"a/b&c\n", K::item, "a/b", "c\n", false, "", false},  // "&" comes before "/"
      {"#大問第一問\n", K::main_question, "", "第一問\n", false, "", false},
      {"#小問=問1\n", K::sub_questions, "", "", true, "問1\n", false},
      {"#選択縦並び=アイウ$問&甲&乙\n", K::choice_row, "", "", true, "アイウ$問&甲&乙\n", false},
      {"#選択横並び\n", K::choice_list, "", "\n", false, "", false},
      {"#選択括弧付=丸数字\n", K::choice_brace, "", "", true, "丸数字\n", false},
      {"#改行幅全体=1.5\n", K::spacing, "", "", true, "1.5\n", false},
      {"前#改行幅一行=2\n", K::line_skip, "前", "", true, "2\n", false},
      {"前#文字空け=2　後\n", K::char_skip, "前", "", true, "2　後\n", false},
      {"#下詰め氏名\n", K::push_right, "", "氏名\n", false, "", false},
      {"#表題a=b=c/\n", K::title, "", "a", true, "b=c\n",
       true},  // the first "=" splits; "/" at the end closes
      {"#表題7/15\n", K::title, "", "7/15\n", false, "", false},  // "/" inside the line is text
      {"#段組=２\n", K::columns, "", "", true, "2\n", false},
      {"#文字空け=３　１０\n", K::char_skip, "", "", true, "3　１０\n", false},  // the number only
      {"#小問=問１\n", K::sub_questions, "", "", true, "問1\n", false},
      {"#解答欄問一=20\n", K::answer_space, "", "問一", true, "20\n", false},
      {"#解答欄=線３\n", K::answer_space, "", "", true, "線3\n", false},
      {"#氏名欄\n", K::name_line, "", "\n", false, "", false},
      {"#注\n", K::notes, "", "\n", false, "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const DocumentCommand d = parse_document_line(c.line, 7).front();
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.line, c.line);
    EXPECT_EQ(d.before, c.before);
    EXPECT_EQ(d.body, c.body);
    EXPECT_EQ(d.has_value, c.has_value);
    EXPECT_EQ(d.value, c.value);
    EXPECT_EQ(d.closes, c.closes);
    EXPECT_EQ(d.line_no, 7);
  }
}

TEST(DocumentLineParse, TheTextAfterAClosingSlashIsALineOfItsOwn) {
  const std::vector<DocumentCommand> item = parse_document_line("前&甲/&乙/丙\n", 3);
  ASSERT_EQ(item.size(), 3U);
  EXPECT_EQ(item[1].kind, DocumentCommandKind::item);
  EXPECT_EQ(item[1].body, "乙");
  EXPECT_TRUE(item[1].closes);
  EXPECT_EQ(item[2].kind, DocumentCommandKind::text);
  EXPECT_EQ(item[2].body, "丙\n");
  EXPECT_EQ(item[2].line_no, 3);
  EXPECT_EQ(parse_document_line("甲/ \n", 1).size(), 1U);  // nothing but spacing after it
}

// Each piece keeps only its own text: a line of many "/" is not copied once for each.
TEST(DocumentLineParse, ALineOfManySlashesIsReadInItsPieces) {
  constexpr std::size_t kPieces = 20000;
  std::string line;
  for (std::size_t i = 0; i < kPieces; ++i) line += "甲/";
  line += "\n";
  const std::vector<DocumentCommand> commands = parse_document_line(line, 1);
  ASSERT_EQ(commands.size(), kPieces);
  std::size_t bytes = 0;
  for (const DocumentCommand &c : commands) bytes += c.line.size();
  // The first holds the whole line, the others their piece up to the "/";
  // the line end after the last "/" is no command.
  EXPECT_EQ(bytes, 2 * line.size() - std::string("甲/").size() - 1);
  EXPECT_EQ(commands.back().line, "甲/");
}

// The answer after "@" is cut off every kind of line before it is parsed,
// so that no piece a question sheet prints holds it.
TEST(DocumentLineParse, TheAnswerIsCutOffTheLine) {
  struct Case {
    const char *typed;
    const char *line;
    const char *answer;
    DocumentCommandKind kind;
    const char *body;
  };
  using K = DocumentCommandKind;
  const Case cases[] = {
      {"&書き下せ。@学びて/\n", "&書き下せ。\n", "学びて/", K::item,
       "書き下せ。\n"},  // "/" after "@" is answer
      {"#解答欄=10@学而\n", "#解答欄=10\n", "学而", K::answer_space, ""},
      {"#選択縦並び=丸数字&甲&乙@②\n", "#選択縦並び=丸数字&甲&乙\n", "②", K::choice_row, ""},
      {"問い@答@え", "問い", "答@え", K::text, "問い"},  // a line without its line end
      {"問い\n", "問い\n", "", K::text, "問い\n"},
      // A mail address is text of the line; an answer may still follow it.
      {"連絡先 sensei@school.jp まで\n", "連絡先 sensei@school.jp まで\n", "", K::text,
       "連絡先 sensei@school.jp まで\n"},
      {"a@b.jp へ@答え\n", "a@b.jp へ\n", "答え", K::text, "a@b.jp へ\n"},
      {"#解答欄=2@復習\n", "#解答欄=2\n", "復習", K::answer_space, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    const DocumentCommand d = parse_document_line(c.typed, 3).front();
    EXPECT_EQ(d.line, c.line);
    EXPECT_EQ(d.answer, c.answer);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.body, c.body);
  }
}

TEST(DocumentLineParse, AnUnknownCommandIsReportedOnce) {
  testing::internal::CaptureStdout();
  const DocumentCommand d = parse_document_line("#見出し=1\n", 1).front();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(d.kind, DocumentCommandKind::unknown);
  EXPECT_NE(printed.find("命令は、表題,大問"), std::string::npos) << printed;
}

}  // namespace
}  // namespace ribaso
