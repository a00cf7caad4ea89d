// The HTML writer on its own: what a character cell holds and where its
// annotations stand, the document commands as headings, lists and choices,
// the numbering and label forms, and the paper a style header names.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "html/html_cell.h"
#include "html/html_sheet_writer.h"
#include "html/html_text.h"
#include "sentence/sentence_model.h"
#include "support/test_support.h"

namespace ribaso {
namespace {

using test::contains;

// Expected strings below rest on these values: four cells to a column, so six cells come out as 4
// + 2, and the three name fields, which a name line without a value of its own prints. Changing
// one means changing the cases that count on it.
HtmlSheetSettings settings() {
  return HtmlSheetSettings{"exam.txt",  {210.0, 297.0, 10.0},      {3, 2},         2, 1,
                           2,           Numbering::question_kanji, Numbering::aiu, 1, 4,
                           "組,番,氏名"};
}

// `has_value` is passed apart from `value`, so a command with no "=" differs from one whose value
// is empty. `before` and `body` are also joined into one text. The answer is not set here; the
// exam part test fills it in on the returned command.
DocumentCommand command(DocumentCommandKind kind, const std::string &body, const std::string &value = "",
                        bool has_value = false, bool closes = false, const std::string &before = "") {
  return DocumentCommand{kind, before + body, before, body, has_value, value, closes, 1};
}

// The page between <main> and </main> for a series of reports.
std::string sheet_of(const std::function<void(HtmlSheetWriter &)> &reports) {
  // finish() has to run inside the capture, because lists and columns still open at that point are
  // closed there and their end tags belong to the page under test.
  const std::string page = test::capture_stream([&](FILE *out) {
    HtmlSheetWriter writer(out, settings());
    reports(writer);
    writer.finish();
  });
  // The search for ">" starts at "<main", so any attributes of the tag are skipped. The newline
  // after the tag stays in the result. On a page with neither tag, npos + 1 wraps to 0 and the
  // whole page is returned, so a failing test still shows its output.
  const std::size_t start = page.find('>', page.find("<main")) + 1;
  return page.substr(start, page.find("</main>") - start);
}

// Builds the plainest cell: value initialisation leaves the readings, okurigana and marks empty,
// so a test copies in only the strings it is about. Mode `all` holds nothing back; the mode and
// group tests overwrite those two members.
kan_entry entry(const char *kanji) {
  kan_entry e{};
  std::strcpy(e.kanji, kanji);
  e.group = 'x';
  e.moji_mode = static_cast<int>(Annotation::all);
  return e;
}

// The classes and tops of the annotations of a cell, as "class@top".
std::vector<std::string> placed(const std::string &cell) {
  std::vector<std::string> out;
  // Matches only annotations that hold plain text: a label with a nested span fails at `[^<]*`,
  // and lines and hyphens lack the "a" class. The style is optional, and an annotation without a
  // top is listed with "-". A reading いま at top:0em becomes "r@0 いま".
  const std::regex annotation(R"re(<span class="a (\w+)"(?: style="top:([\d.]+)em")?>([^<]*)</span>)re");
  for (std::sregex_iterator it(cell.begin(), cell.end(), annotation), end; it != end; ++it) {
    out.push_back((*it)[1].str() + "@" + ((*it)[2].matched ? (*it)[2].str() : "-") + " " + (*it)[3].str());
  }
  return out;
}

// Tops count rows of kana, and the longer lane sets the height. On the right, two rows of reading
// and one of okurigana make 3; on the left 2 + 1 + 1 make 4, and four rows at half an em give the
// 2em checked below.
TEST(HtmlCell, AnnotationsStandInTheirLanesOneAfterAnother) {
  kan_entry e = entry("未");
  std::strcpy(e.yomi, "いま");
  std::strcpy(e.okuri, "ダ");
  std::strcpy(e.yomi2, "ざる");
  std::strcpy(e.okuri2, "ル");
  std::strcpy(e.kaeri, "レ");
  const std::string cell = character_cell(e, false);
  // The reading beside the kanji, the okurigana below it from the lower half
  // on; on the left the second reading, its okurigana, then the mark.
  EXPECT_EQ(placed(cell), (std::vector<std::string>{"r@0 いま", "o@2 ダ", "r2@0 ざる", "o2@2 ル", "m@3 レ"}));
  EXPECT_TRUE(cell.starts_with("<span class=\"k\" style=\"height:2em\">未")) << cell;
}

// The kanji is two rows tall, so a reading of three rows moves the okurigana from 2 to 3. Three
// rows and four more are seven, at half an em each 3.5em.
TEST(HtmlCell, LongReadingsPushTheKanaDownAndLengthenTheCell) {
  kan_entry e = entry("説");
  std::strcpy(e.yomi, "よろこ");
  std::strcpy(e.okuri, "バシカラ");
  const std::string cell = character_cell(e, false);
  EXPECT_EQ(placed(cell), (std::vector<std::string>{"r@0 よろこ", "o@3 バシカラ"}));
  EXPECT_TRUE(contains(cell, "height:3.5em")) << cell;
  // A short reading is centred on the kanji; okurigana alone start at its middle.
  kan_entry short_reading = entry("不");
  std::strcpy(short_reading.yomi, "ず");
  std::strcpy(short_reading.okuri, "ル");
  // One row centred on two starts at (2 - 1) / 2 = 0.5, and the okurigana follow where it ends, at
  // 1.5.
  EXPECT_EQ(placed(character_cell(short_reading, false)), (std::vector<std::string>{"r@0.5 ず", "o@1.5 ル"}));
}

// `shown` lists annotation classes in the order the cell writes them; the comparison is of whole
// vectors, so a change of order fails as well as a missing or extra annotation.
struct ModeCase {
  Annotation mode;
  bool aligned;
  std::vector<std::string> shown;
};

class HtmlCellModes : public testing::TestWithParam<ModeCase> {};

// The sample has a reading, okurigana, a second reading and a mark, but no second okurigana, so
// none of the cases says anything about class "o2". Partial mode drops the second reading, and
// with `reading_aligned` set it drops the first one too.
TEST_P(HtmlCellModes, TheModePrintsWhatTheTexPrints) {
  kan_entry e = entry("使");
  std::strcpy(e.yomi, "し");
  std::strcpy(e.okuri, "ム");
  std::strcpy(e.yomi2, "せ");
  std::strcpy(e.kaeri, "二");
  e.moji_mode = static_cast<int>(GetParam().mode);
  e.reading_aligned = GetParam().aligned;
  std::vector<std::string> kinds;
  for (const std::string &p : placed(character_cell(e, false))) kinds.push_back(p.substr(0, p.find('@')));
  EXPECT_EQ(kinds, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Modes, HtmlCellModes,
                         testing::Values(ModeCase{Annotation::all, false, {"r", "o", "r2", "m"}},
                                         ModeCase{Annotation::partial, false, {"r", "o", "m"}},
                                         ModeCase{Annotation::partial, true, {"o", "m"}},
                                         ModeCase{Annotation::marks_only, false, {"m"}},
                                         ModeCase{Annotation::kana_only, false, {"o"}},
                                         ModeCase{Annotation::none, false, {}}),
                         [](const testing::TestParamInfo<ModeCase> &param_info) {
                           // Names within a suite must be unique and may hold only letters, digits
                           // and underscores. `partial` occurs twice, so the suffix is what tells
                           // its two cases apart.
                           return "mode" + std::to_string(static_cast<int>(param_info.param.mode)) +
                                  (param_info.param.aligned ? "_aligned" : "");
                         });

TEST(HtmlCell, GroupsLabelsHyphensAndIterationMarks) {
  // The entry keeps only a pointer to this record, so it has to outlive the calls that draw
  // `head`.
  label_record label{LabelForm::bracketed_number, "1"};
  kan_entry head = entry("学");
  head.group = 'd';
  head.label = &label;
  // The second argument asks for the hyphen that joins this character to the next; the other cells
  // in these tests pass false.
  const std::string cell = character_cell(head, true);
  EXPECT_TRUE(contains(cell, "<span class=\"a lb\">（<span class=\"tcy\">1</span>）</span>")) << cell;
  EXPECT_TRUE(contains(cell, "<span class=\"hy\"></span>")) << cell;
  EXPECT_TRUE(contains(cell, "<span class=\"ln double\"></span>")) << cell;
  kan_entry wavy = entry("而");
  wavy.group = 'w';
  EXPECT_TRUE(contains(character_cell(wavy, false), "ln wavy"));
  // A question group leaves its annotations out and draws no line.
  kan_entry blank = entry("之");
  blank.group = 'q';
  std::strcpy(blank.okuri, "ヲ");
  // The whole cell is compared, so a stray ヲ or line would fail here. 1.25em is the least height,
  // which a cell with nothing beside it gets.
  EXPECT_EQ(character_cell(blank, false), "<span class=\"k\" style=\"height:1.25em\">之</span>");
  kan_entry repeat = entry("年");
  std::strcpy(repeat.iteration_mark, "々");
  // The ">" in front matters: it shows that 々 opens its element instead of following 年.
  EXPECT_TRUE(contains(character_cell(repeat, false), ">々</span>"));
}

// Values arrive with their newline, which must not reach the page. "問1" replaces the 問一 numbering
// of the settings. In the choice row, the part before "$" names the numbering, the part up to the
// first "&" is the question, and each later part is a choice.
TEST(HtmlSheet, DocumentCommandsBecomeHeadingsListsAndChoices) {
  const std::string sheet = sheet_of([](HtmlSheetWriter &w) {
    w.document_command(command(DocumentCommandKind::title, "漢文", "第一回\n", true));
    w.document_command(command(DocumentCommandKind::main_question, "第一問 <次>&の文\n"));
    w.document_command(command(DocumentCommandKind::sub_questions, "", "問1\n", true));
    w.document_command(command(DocumentCommandKind::item, "傍線部(p1)を"));
    // `closes` ends the question list after this entry. Without it the list would still be open
    // when the later commands arrive.
    w.document_command(command(DocumentCommandKind::item, "訳せ。", "", false, true));
    w.document_command(command(DocumentCommandKind::choice_row, "", "丸数字$意味は&甲&乙\n", true));
    w.document_command(command(DocumentCommandKind::item, "一覧の外\n"));
  });
  EXPECT_TRUE(contains(
      sheet, "<header class=\"title\"><h1 class=\"s3\">漢文</h1><p class=\"subtitle s2\">第一回</p>"))
      << sheet;
  EXPECT_TRUE(contains(sheet, "第一問 &lt;次&gt;&amp;の文</h2>")) << sheet;
  EXPECT_TRUE(contains(sheet,
                       "<li><span class=\"no\">問<span class=\"tcy\">1</span></span>傍線部（<span "
                       "class=\"ref\">p1</span>）を</li><li><span class=\"no\">問<span "
                       "class=\"tcy\">2</span></span>訳せ。</li></ol>"))
      << sheet;
  EXPECT_TRUE(contains(sheet,
                       "<span class=\"question\">意味は</span><ol class=\"inline\"><li><span "
                       "class=\"no\">①</span>甲</li><li><span class=\"no\">②</span>乙</li>"))
      << sheet;
  // An item with no list open is a line of text.
  EXPECT_TRUE(contains(sheet, "<p>一覧の外</p>")) << sheet;
}

// No command here sets `closes`, so finish() must end everything itself, innermost first: the
// choices, the unnumbered entry that holds them with its question list, then the columns. 乙 comes
// from the command's value and takes イ, so the later item 甲 is numbered ロ.
TEST(HtmlSheet, OpenBlocksAreClosedAtTheEndAndPassagesGoInsideListEntries) {
  const std::string sheet = sheet_of([](HtmlSheetWriter &w) {
    w.document_command(command(DocumentCommandKind::columns, "", "2\n", true));
    w.document_command(command(DocumentCommandKind::sub_questions, ""));
    w.passage_open(PassageMode{Annotation::all, 2, 1.5});
    w.passage_close();
    w.document_command(command(DocumentCommandKind::choice_list, "", "イロハ&乙\n", true));
    w.passage_open(PassageMode{Annotation::all, 2, 1.5});
    w.passage_close();
    w.document_command(command(DocumentCommandKind::item, "甲\n"));
  });
  // A passage before the first entry gets an entry without a number.
  EXPECT_TRUE(contains(sheet, "<ol class=\"questions\">\n<li class=\"bare\"><section")) << sheet;
  // Choices on the command line are the first entries; a passage after one belongs to it.
  EXPECT_TRUE(contains(sheet, "<ol class=\"choices list\">\n<li><span class=\"no\">イ</span>乙<section"))
      << sheet;
  EXPECT_TRUE(contains(sheet, "<li><span class=\"no\">ロ</span>甲</li></ol>\n</li></ol>\n</div>\n")) << sheet;
  EXPECT_TRUE(contains(sheet, "<div class=\"columns\" style=\"column-count:2\">\n<ol")) << sheet;
}

// The parts a pupil writes in: each command gives its element, and the
// answer after "@" is never on the page, which is a question sheet.
struct ExamPartCase {
  // `name` becomes part of the test name. Each string in `expected` has to occur somewhere on the
  // sheet; their order relative to one another is not checked.
  const char *name;
  DocumentCommandKind kind;
  const char *body;
  const char *value;  // nullptr: no "="
  const char *answer;
  std::vector<std::string> expected;
};

class HtmlExamParts : public testing::TestWithParam<ExamPartCase> {};

std::string repeated(const std::string &text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

TEST_P(HtmlExamParts, GiveTheirElementWithoutTheAnswer) {
  const ExamPartCase &param = GetParam();
  // std::string cannot be built from nullptr, so a missing value is passed as an empty string with
  // `has_value` false.
  DocumentCommand c = command(param.kind, param.body, param.value ? param.value : "", param.value != nullptr);
  c.answer = param.answer;
  const std::string sheet = sheet_of([&](HtmlSheetWriter &w) {
    w.document_command(c);
    // The list a note list opens takes the "&" lines after it.
    if (param.kind == DocumentCommandKind::notes) {
      w.document_command(command(DocumentCommandKind::item, "朋――友人。"));
      // The last note carries `closes`, which is why the expected fragment can include the end tag
      // of the list.
      w.document_command(command(DocumentCommandKind::item, "說――喜ぶ。", "", false, true));
    }
  });
  for (const std::string &expected : param.expected)
    EXPECT_TRUE(contains(sheet, expected)) << expected << "\n" << sheet;
  // Every string contains the empty one, so a case without an answer has to skip this check or it
  // would always fail.
  if (*param.answer != '\0') {
    EXPECT_FALSE(contains(sheet, param.answer)) << sheet;
  }
}

const std::string kCell = "<span class=\"cell\"></span>";
// The column span is left open on purpose; the cases add its cells and then the end tag.
const std::string kColumn = "<span class=\"col\">";

// Cells fill columns of four, so the ten of a malformed size show as 4 + 4 + 2. Ruled lines do not
// grow with the answer: nine characters still get three lines. Name fields split at both "、" and
// ",", an empty field between two separators is dropped, and 氏名 gets a box of 10em where 組 and 番
// get 3em.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HtmlExamParts,
    testing::Values(
        // The settings put four cells in a column.
        ExamPartCase{
            "cells_in_columns",
            DocumentCommandKind::answer_space,
            "問一",
            "6\n",
            "復習",
            {"<div class=\"answer\"><span class=\"label\">問一</span><div class=\"cells\">" + kColumn +
             repeated(kCell, 4) + "</span>" + kColumn + repeated(kCell, 2) + "</span></div></div>"}},
        // An answer longer than the cells gets the cells it needs, as on the answer sheet.
        ExamPartCase{
            "cells_grow_to_the_answer",
            DocumentCommandKind::answer_space,
            "",
            "1",
            "学而時習",
            {"<div class=\"answer\"><div class=\"cells\">" + kColumn + repeated(kCell, 4) + "</span></div>"}},
        ExamPartCase{"ruled_lines",
                     DocumentCommandKind::answer_space,
                     "問二",
                     "線3\n",
                     "学びて時に之を習ふ",
                     {"<span class=\"label\">問二</span><div class=\"ruled\">" +
                      repeated("<span class=\"line\"></span>", 3) + "</div>"}},
        // A malformed size gives the ten cells the TeX writer gives.
        ExamPartCase{"malformed_size",
                     DocumentCommandKind::answer_space,
                     "",
                     "線x",
                     "",
                     {kColumn + repeated(kCell, 4) + "</span>" + kColumn + repeated(kCell, 4) + "</span>" +
                      kColumn + repeated(kCell, 2) + "</span></div>"}},
        ExamPartCase{"name_line_of_the_settings",
                     DocumentCommandKind::name_line,
                     "",
                     nullptr,
                     "",
                     {"<p class=\"name-line\"><span class=\"field\">組<span class=\"box\" "
                      "style=\"inline-size:3em\"></span></span><span class=\"field\">番<span class=\"box\" "
                      "style=\"inline-size:3em\"></span></span><span class=\"field\">氏名<span class=\"box\" "
                      "style=\"inline-size:10em\"></span></span></p>"}},
        ExamPartCase{
            "name_line_of_its_own",
            DocumentCommandKind::name_line,
            "",
            "年、<組>,,氏名\n",
            "",
            {">年<span", ">&lt;組&gt;<span", ">氏名<span class=\"box\" style=\"inline-size:10em\">"}},
        ExamPartCase{
            "notes",
            DocumentCommandKind::notes,
            "",
            nullptr,
            "",
            {"<p class=\"notes-heading s1\">（注）</p>\n<ol class=\"notes s1\">\n<li><span "
             "class=\"no\">１</span>朋――友人。</li><li><span class=\"no\">２</span>說――喜ぶ。</li></ol>"}},
        ExamPartCase{"notes_with_a_heading",
                     DocumentCommandKind::notes,
                     "語注\n",
                     nullptr,
                     "",
                     {"<p class=\"notes-heading s1\">語注</p>"}}),
    [](const testing::TestParamInfo<ExamPartCase> &param_info) {
      return std::string(param_info.param.name);
    });

// The value is present but holds only separators, so no field remains, and the writer must not
// fall back on the fields of the settings. The newline left over is the one after the opening main
// tag.
TEST(HtmlSheet, NameLineWithoutFieldsWritesNothing) {
  const std::string sheet = sheet_of([](HtmlSheetWriter &w) {
    w.document_command(command(DocumentCommandKind::name_line, "", "、,", true));
  });
  EXPECT_EQ(sheet, "\n") << sheet;
}

TEST(HtmlCell, BlankIsAnEmptyFrameWithoutItsAnswer) {
  kan_entry blank = entry("□");
  std::strcpy(blank.answer, "慍");
  std::strcpy(blank.okuri, "ミ");
  const std::string cell = character_cell(blank, false);
  EXPECT_TRUE(cell.starts_with("<span class=\"k\" style=\"height:1.25em\"><span class=\"blank\">□</span>"))
      << cell;
  EXPECT_FALSE(contains(cell, "慍")) << cell;
  // Its okurigana stay, as the sentence keeps its marks.
  EXPECT_EQ(placed(cell), (std::vector<std::string>{"o@1 ミ"}));
}

// The kanbun paragraph is hidden from screen readers, and the yomi paragraph gives the passage as
// running text instead. Both sentences land in one such paragraph: 為スコト becomes 為すこと, then the
// bare sentence adds 為.
TEST(HtmlSheet, EachPassageCarriesItsReadingInHiragana) {
  kan_entry kan = entry("為");
  kan_entry *kans[] = {&kan};
  kaeri_entry kaeri{};
  kaeri_entry *kaeris[] = {&kaeri};
  const std::string sheet = sheet_of([&](HtmlSheetWriter &w) {
    w.passage_open(PassageMode{Annotation::all, 2, 1.5});
    w.sentence(SheetSentence{kans, kaeris, "", "為スコト"});
    // A sentence set bare has no reading: its characters stand in.
    w.sentence(SheetSentence{kans, kaeris, "", ""});
    w.passage_close();
  });
  EXPECT_TRUE(contains(sheet, "<p class=\"kanbun\" aria-hidden=\"true\">")) << sheet;
  EXPECT_TRUE(contains(sheet, "<p class=\"yomi\" lang=\"ja\" id=\"yomi-1\">為すこと為</p>")) << sheet;
}

TEST(HtmlSheet, PunctuationStaysWithTheCharacterBeforeItAndBracketsWithTheOneAfter) {
  kan_entry open = entry("「");
  kan_entry a = entry("学");
  kan_entry close = entry("」");
  kan_entry stop = entry("。");
  kan_entry b = entry("習");
  kan_entry *kans[] = {&open, &a, &close, &stop, &b};
  kaeri_entry k{};
  // One empty entry can stand for all five characters, since none of them has a return mark or a
  // hyphen.
  kaeri_entry *kaeris[] = {&k, &k, &k, &k, &k};
  const std::string sheet = sheet_of([&](HtmlSheetWriter &w) {
    w.passage_open(PassageMode{Annotation::all, 2, 1.5});
    w.sentence(SheetSentence{kans, kaeris, "", ""});
    w.passage_close();
  });
  const std::regex cell("<span class=\"k\"[^>]*>([^<]*)</span>");
  // Taking the character spans away leaves the bare text and the "nb" groups, so grouping can be
  // checked as a single string. 「, 」 and 。 all join 学, while 習 has nothing to hold on to and stays
  // outside the group.
  const std::string cells = std::regex_replace(sheet, cell, "$1");
  EXPECT_TRUE(contains(cells, "<span class=\"nb\">「学」。</span>習</p>")) << cells;
}

TEST(HtmlText, NumbersAndLabels) {
  EXPECT_EQ(entry_number(Numbering::question_kanji, 1), "問一");
  EXPECT_EQ(entry_number(Numbering::question_kanji, 11), "問十一");
  EXPECT_EQ(entry_number(Numbering::question_kanji, 20), "問二十");
  EXPECT_EQ(entry_number(Numbering::question_fullwidth, 12), "問１２");
  EXPECT_EQ(entry_number(Numbering::circled_digits, 20), "⑳");
  // Circled digits are used up to 20; from 21 on, the number stands in fullwidth brackets.
  EXPECT_EQ(entry_number(Numbering::circled_digits, 21), "（21）");
  EXPECT_EQ(entry_number(Numbering::aiu, 3), "ウ");
  EXPECT_EQ(entry_number(Numbering::circled_aiu, 2), "㋑");
  EXPECT_EQ(entry_number(Numbering::iroha, 3), "ハ");
  EXPECT_EQ(label_text(LabelForm::circled_number, "3"), "③");
  // A label that is not a number has no circled form and falls back to brackets in the same way.
  EXPECT_EQ(label_text(LabelForm::circled_number, "x"), "（<span class=\"tcy\">x</span>）");
  EXPECT_EQ(label_text(LabelForm::number, "abcd"), "abcd");
  EXPECT_EQ(label_text(LabelForm::circled_katakana, "ア"), "㋐");
  // The letter is set upright by itself, while "<" is escaped and stays outside the upright span.
  // A run as long as "abcd" above gets no span at all.
  EXPECT_EQ(label_text(LabelForm::bracketed_letter, "a<"), "（<span class=\"tcy\">a</span>&lt;）");
  EXPECT_EQ(label_text(LabelForm::number, "12"), "<span class=\"tcy\">12</span>");
  EXPECT_EQ(label_text(LabelForm::katakana, "イ"), "イ");
  Numbering n = Numbering::aiu;
  // The name may still have its newline. The width of the digit matters: "問１" selects fullwidth
  // numbers, whereas "問1" in the sheet test gives upright halfwidth ones.
  EXPECT_TRUE(question_style_named("問１\n", &n));
  EXPECT_EQ(n, Numbering::question_fullwidth);
  EXPECT_TRUE(question_style_named("（1）", &n));
  EXPECT_EQ(entry_number(n, 12), "（１２）");
  EXPECT_EQ(entry_number(Numbering::notes, 3), "３");
  EXPECT_EQ(label_text(LabelForm::note, "1"), "注<span class=\"tcy\">1</span>");
  EXPECT_FALSE(choice_style_named("ABC", &n));
  EXPECT_TRUE(choice_style_named("漢数字", &n));
  EXPECT_EQ(n, Numbering::kanji);
}

TEST(HtmlText, SpokenKanaTurnsOnlyKatakana) {
  // 為 and 曽 share bytes with katakana after their first byte.
  EXPECT_EQ(spoken_kana("為スコトヲ曽テヴァヶ"), "為すことを曽てゔぁゖ");
  // The long vowel sign and the iteration mark sit in the katakana block too, but they have to
  // stay as they are.
  EXPECT_EQ(spoken_kana("ーヽabc"), "ーヽabc");
}

TEST(HtmlPage, PaperOfTheStyleHeaders) {
  const auto style = [](const char *name) { return (test::repo_root() / "data" / "style" / name).string(); };
  const auto paper = [&](const char *name) {
    // Sizes are cut to whole numbers before comparing, so a fraction of a millimetre or point in a
    // header does not show here.
    const PrintPage p = print_page_of_style_header(style(name));
    return std::to_string(static_cast<int>(p.width)) + "x" + std::to_string(static_cast<int>(p.height)) +
           " " + std::to_string(static_cast<int>(p.text_pt)) + "pt";
  };
  EXPECT_EQ(paper("xb4w.hd"), "364x257 12pt");
  EXPECT_EQ(paper("ub5w.hd"), "257x182 10pt");
  EXPECT_EQ(paper("xa4h.hd"), "210x297 11pt");
  EXPECT_EQ(paper("minimal.hd"), "210x297 10pt");
  // A header that does not exist gives upright A4 with 10pt text instead of an error.
  EXPECT_EQ(paper("no-such.hd"), "210x297 10pt");
}

}  // namespace
}  // namespace ribaso
