// Document lines in, LaTeX out: every document command, the plain-line
// characters "&", "/", "R(" and parentheses, and the messages of malformed
// and over-long input.
#include <algorithm>
#include <string>

#include "sentence/text_readers.h"
#include "tex/tex_sheet_writer.h"
#include "tex_test_support.h"

namespace ribaso::test {
namespace {

// Size 2 comes out as \normalsize. Rows without a setup expect \scriptsize for their headings, so
// this hook shows that the sizes are really read from the state.
void sizes_normal() {
  tex_state_record &st = tex_state();
  st.my_title[0] = st.my_title[1] = st.my_daimon[0] = st.mondai_moji_size = 2;
}
// Size 3 gives \large. The indent of 1 together with unit index 1 gives \hskip1\zw, where rows
// without this setup expect \hskip0zw: the index changes how the unit is written, not only the
// number.
void daimon_large_indented_zw() {
  tex_state_record &st = tex_state();
  st.my_daimon[0] = 3;
  st.my_daimon[1] = 1;
  st.unit_index = 1;
}
// Value 1 selects 丸数字, written as \myitemmsuji. The rows using it name no style or an unknown one,
// so the label in their output can only come from this default.
void choice_default_maru_suji() { tex_state().choice_question_default = 1; }
void question_size_small() { tex_state().mondai_moji_size = 1; }
// Turns on the printing of what follows "@". The answer then goes into the cells or ruled lines of
// an answer space, or into a \ribasoanswer after any other line. With the flag off the answer text
// is left out, but its length still counts: "#解答欄=1@学而" gets two cells on the question sheet as
// well.
void answer_sheet() { tex_state().answer_sheet = true; }
void answer_sheet_two_cells_a_column() {
  tex_state().answer_sheet = true;
  // At two cells a column, three cells need two columns: 学 and 而 fill the first, and the second
  // holds the one empty cell that is left.
  tex_state().answer_cells = 2;
}
// Used by a bare "#氏名欄". The row that types "組、番,氏名" itself expects the same output, so both kinds
// of comma separate fields there.
void name_fields() { tex_state().name_fields = "組,番,氏名"; }

struct Case {
  const char *name;
  std::string input;
  std::string tex;
  const char *stdout_has;  // nullptr: nothing may be printed
  // 9 is expected where a command is unknown or lacks a value it needs, even if a default is
  // written in its place, as for "#段組". A message alone does not mean 9: "#段組=0" is out of range,
  // is reported and replaced by 2, and still gives 0.
  int result = 0;
  // Plain function pointers are enough here, because the hooks take no arguments and change only
  // the state behind tex_state().
  void (*setup)() = nullptr;
};

// It has to stand above kCases: objects in one source file are initialised from top to bottom, and
// two rows store the pointer that c_str returns. As a constant it is never changed afterwards, so
// that pointer stays valid for the whole run.
const std::string kUnknownCommand =
    "命令は、表題,大問,小問,選択縦並び,選択横並び,選択括弧付,段組,改行幅全体,改行幅一行,文字空け,"
    "下詰め　だけです\n";

// Full-width digits are read as numbers in a command's value, so "段組=２" gives {2}, but stay as
// typed in printed text. In text, ASCII numbers of two or three digits are wrapped in \ribasotcy:
// 50 and 100 are, 7 and 2024 are not, nor is the 52 of B52, which touches a Latin letter. A "/" in
// a text line closes the innermost open environment and simply disappears when none is open. In a
// command line it closes only at the end, so the one in "7/15" is printed.
const Case kCases[] = {
    {"plain line", "漢文の問題\n", "漢文の問題\n", nullptr},
    {"blank line", "\n", "\n", nullptr},
    {"text lines typed one under another print one under another", "一\n二\n\n三\n", "一\n\\par 二\n\n三\n",
     nullptr},
    {"a text line under an item is a line of its own", "#小問\n&甲\n乙\n/\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item 甲\n\\par 乙\n\n\\end{enumerate}\n", "小問形式の設定は"},
    {"text after the / of an item is kept", "#小問\n&甲/乙\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item 甲\n\\end{enumerate}\n乙\n", "小問形式の設定は"},
    {"/ on a command line ends the list", "#小問\n&甲\n#選択縦並び=アイウ&子&丑/\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item 甲\n\n\\begin{description}\n\\item[\\rm ]\\myitemaiu "
     "子\\hskip2zw\\myitemaiu 丑\n\n\n\\setcounter{myitem}{0}\\end{description}\n\\end{enumerate}\n",
     "小問形式の設定は"},
    {"/ inside a command line is text", "#段組=2\n#表題小テスト7/15 /\n",
     "\\begin{multicols}{2}\n\\noindent{\\scriptsize 小テスト7/\\ribasotcy{15} }\n\n\n\\end{multicols}\n",
     nullptr},
    {"full-width digits stay full-width", "第４問　配点５０\n", "第４問　配点５０\n", nullptr},
    {"numbers of two or three digits stand upright", "7 点 50 点 100 点 2024 年 R(p12) A4判\n",
     "7 点 \\ribasotcy{50} 点 \\ribasotcy{100} 点 2024 年 \\ref{p12} A4判\n", nullptr},
    {"two digits beside a Latin letter are part of a word", "B52 x10\n", "B52 x10\n", nullptr},
    {"full-width digits of a reference key are ASCII", "R(p１２)\n", "\\ref{p12}\n", nullptr},
    {"full-width numbers of commands are read", "#段組=２\n#改行幅一行=１．５\n#文字空け=３　後\n",
     "\\begin{multicols}{2}\n\\vskip1.5zw\n\\hskip3.0zw　後\n", nullptr},
    {"r of \\par stays, printed", "\\par\n", "\\textbackslash{}par\n", nullptr},
    {"R of \\renewcommand stays, printed", "\\renewcommand{\\x}{y}\n",
     "\\textbackslash{}renewcommand\\{\\textbackslash{}x\\}\\{y\\}\n", nullptr},
    {"R( is a reference", "R(p1)を見よ\n", "\\ref{p1}を見よ\n", nullptr},
    {"full-width reference", "Ｒ（p1）\n", "\\ref{p1}\n", nullptr},
    {"r( is a reference", "式r(x)\n", "式\\ref{x}\n", nullptr},
    {"reference key leaves out what a key cannot hold", "R(p%1)\n", "\\ref{p1}\n", "使えない文字「%」"},
    {"reference key takes no second parenthesis", "R((p))\n", "\\ref{p}）\n", "使えない文字「(」"},
    {"reference left open is closed at the line end", "R(p1\n", "\\ref{p1}\n", "閉じられていません"},
    {"ASCII specials are printed", "50% $x$ a^2_1~\\{}>|\n",
     "\\ribasotcy{50}\\% \\$x\\$ "
     "a\\textasciicircum{}2\\_1\\textasciitilde{}\\textbackslash{}\\{\\}\\textgreater{}\\textbar{}\n",
     nullptr},
    {"full-width specials stay full-width", "＼｛｝％＾＿～＄\n", "＼｛｝％＾＿～\\$\n", nullptr},
    {"percent in a heading is printed", "#大問第一問（配点５０％）次の文を読め。\n",
     "\\noindent\\hskip0zw{\\scriptsize 第一問（配点５０％）次の文を読め。}\n\n", nullptr},
    {"TeX in a title is printed, not run", "#表題\\input{/etc/hostname}=\\write18{ls}#\n",
     "\\noindent{\\scriptsize \\textbackslash{}input\\{/etc/hostname\\}}"
     "\\hfill{\\scriptsize \\textbackslash{}write18\\{ls\\}\\#}\n\n",
     nullptr},
    {"specials in choices are printed", "#選択縦並び=アイウ$問%&x^2&乙#\n",
     "\n\\begin{description}\n\\item[\\rm 問\\%]\\myitemaiu x\\textasciicircum{}2\\hskip2zw\\myitemaiu "
     "乙\\#\n\n\n"
     "\\setcounter{myitem}{0}\\end{description}",
     nullptr},
    {"specials of an item are printed", "#小問\n&a%b$/\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item a\\%b\\$\n\\end{enumerate}\n", "小問形式の設定は"},
    {"text before a list's first item gets an empty item", "#小問\na%&b/\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item[]\na\\%\\item b\n\\end{enumerate}\n",
     "一覧の最初の「&」より前に文や命令があります。その前に空の項目を一つ入れます。"},
    {"& without an open list is written as text", "a%&b$/\n", "a\\%b\\$",
     "白文の0行目: "
     "「&」の行ですが、#小問や#選択横並びの一覧が開いていません。項目にせず、そのまま書きます。\n"},
    {"specials after a space command are printed", "#文字空け=1 {後}&\n", "\\hskip1.0zw \\{後\\}\\&\n",
     nullptr},
    {"R before R(", "RR(a)R\n", "R\\ref{a}R\n", nullptr},
    {"parentheses become full-width", "(注)\n", "（注）\n", nullptr},
    {"CR LF", "前\r\n", "前\n", nullptr},
    {"full-width & stays syntax, full-width digits stay", "#選択横並び=アイウ\n＆甲１\n",
     "\\begin{enumerate}[kk,itemsep=0pt]\n\\item 甲１\n", nullptr},
    {"/ with empty stack", "前/後\n", "前後\n", nullptr},
    {"sub-questions with items and /", "#小問=問1\n&次の文を書き下せ。\n&傍線部を訳せ。/\n",
     "\\begin{enumerate}[label=問\\rensuji{\\arabic*}]\n\\item 次の文を書き下せ。\n\\item "
     "傍線部を訳せ。\n\\end{enumerate}\n",
     nullptr, 0, sizes_normal},
    {"sub-questions with full-width digit", "#小問=問１\n",
     "\\begin{enumerate}[label=問\\rensuji{\\arabic*}]\n", nullptr},
    {"sub-questions without =", "#小問\n", "\\begin{enumerate}[label=問\\kansuji*]\n",
     "小問形式の設定は、mondaicom.iniで設定してください。\n"},
    {"sub-questions with unknown style", "#小問=第一\n", "\\begin{enumerate}[label=問\\kansuji*]\n",
     "小問形式の設定が違います。、mondaicom.iniで設定してください。\n"},
    {"title with subtitle", "#表題漢文=第一回\n",
     "\\noindent{\\normalsize 漢文}\\hfill{\\normalsize 第一回}\n\n", nullptr, 0, sizes_normal},
    {"empty title", "#表題\n", "\\noindent{\\scriptsize }\n\n", nullptr},
    {"text before # of a title is dropped", "前#表題T\n", "\\noindent{\\scriptsize T}\n\n", nullptr},
    {"main question", "#大問問題\n", "\\noindent\\hskip1\\zw{\\large 問題}\n\n", nullptr, 0,
     daimon_large_indented_zw},
    {"& of a command line stays, printed", "#大問&甲\n", "\\noindent\\hskip0zw{\\scriptsize \\&甲}\n\n",
     nullptr},
    {"choices in a row", "#選択縦並び=アイウ$意味は&甲&乙\n",
     "\n\\begin{description}\n\\item[\\rm 意味は]\\myitemaiu 甲\\hskip2zw\\myitemaiu 乙\n\n\n"
     "\\setcounter{myitem}{0}\\end{description}",
     nullptr},
    {"choices in a row without =", "#選択縦並び&甲&乙\n",
     "\n\\begin{description}\n\\item[\\rm ]\\myitemmsuji 甲\\hskip2zw\\myitemmsuji 乙\n\n\n"
     "\\setcounter{myitem}{0}\\end{description}",
     "選択問題の形式は、mondaicom.iniで設定された規定値を用います。\n", 0, choice_default_maru_suji},
    {"choices with unknown style use the default", "#選択縦並び=ABC&甲\n",
     "\n\\begin{description}\n\\item[\\rm ]\\myitemmsuji 甲\n\n\n\\setcounter{myitem}{0}\\end{description}",
     "アイウ,丸数字,丸アイウ,漢数字,イロハ", 0, choice_default_maru_suji},
    {"question without choices", "#選択縦並び=漢数字$問だけ\n",
     "\n\\begin{description}\n\\item[\\rm 問だけ]\n\\setcounter{myitem}{0}\\end{description}",
     "選択肢がありません"},
    {"choices as a list", "#選択横並び=丸数字\n&甲\n&乙/\n",
     "\\begin{enumerate}[ms,itemsep=0pt]\n\\item 甲\n\\item 乙\n\\end{enumerate}\n", nullptr},
    {"choices as a list without =", "#選択横並び\n", "\\begin{enumerate}[kk,itemsep=0pt]\n",
     "選択問題の形式は、mondaicom.iniで設定された規定値を用います。\n"},
    {"choices on the list's own line become its items", "#選択横並び=丸数字$問&甲&乙\n&丙/\n",
     "\\begin{enumerate}[ms,itemsep=0pt]\n\\item[] 問\n\\item 甲\n\\item 乙\n\\item 丙\n\\end{enumerate}\n",
     "白文の0行目: #選択横並びの選択肢は次の行から「&」で始めて書きます。この行の選択肢も項目にします。\n"},
    {"a list closed without items gets an empty one", "#選択横並び=アイウ\n/\n",
     "\\begin{enumerate}[kk,itemsep=0pt]\n\\item[]\n\\end{enumerate}\n",
     "白文の0行目: "
     "#小問や#選択横並びの一覧に「&」の項目が一つもありません。空の項目を一つ入れて閉じます。\n"},
    {"a fifth list closes the fourth first",
     "#小問\n&一\n#小問\n&二\n#小問\n&三\n#選択横並び\n&四\n#選択横並び\n&五\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item 一\n\\begin{enumerate}[label=問\\kansuji*]\n\\item 二\n"
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item 三\n\\begin{enumerate}[kk,itemsep=0pt]\n\\item 四\n"
     "\n\\end{enumerate}\n\\begin{enumerate}[kk,itemsep=0pt]\n\\item 五\n",
     "一覧が4段より深くなります。「/」で閉じていない一覧を閉じてから始めます。"},
    {"columns opened in a list before its first item", "#小問\n#段組=2\n&甲\n/\n/\n",
     "\\begin{enumerate}[label=問\\kansuji*]\n\\item[]\n\\begin{multicols}{2}\n\\item "
     "甲\n\n\\end{multicols}\n\n\\end{enumerate}\n",
     "小問形式の設定は"},
    {"choices under a brace", "#選択括弧付=イロハ$意味&甲&乙\n",
     "\n\\raisebox{-0.60zw}{意味}\n\\begin{minipage}<y>{3.0zw}\n$\\overbrace{\\begin{tabular}<t>{l}\n"
     "\\myitemiroha 甲\\\\\n\\myitemiroha 乙\\\\\n\\end{tabular}}$\n\\setcounter{myitem}{0}\\end{minipage}\n",
     nullptr, 0, question_size_small},
    {"columns closed by /", "#段組=2\n本文\n/\n", "\\begin{multicols}{2}\n本文\n\n\\end{multicols}\n",
     nullptr},
    {"columns without a number", "#段組\n", "\\begin{multicols}{2}\n", "段組の段数がありません", 9},
    {"columns with = but no number", "#段組=\n", "\\begin{multicols}{2}\n", "段組の段数がありません", 9},
    {"columns out of multicol's range", "#段組=0\n", "\\begin{multicols}{2}\n",
     "段組の段数0は1から10までにしてください。"},
    {"columns beyond multicol's limit", "#段組=99\n", "\\begin{multicols}{2}\n", "段組の段数99は1から10まで"},
    {"line spacing out of range", "#改行幅全体=1e9\n", "\\begin{spacing}{1.0}\n",
     "改行幅1e+09は0より大きく10以下"},
    {"vertical space too large for TeX", "前#改行幅一行=1e9\n", "前\\vskip1.0zw\n",
     "空きの幅1e+09は-100から100まで"},
    {"horizontal space too large for TeX", "#文字空け=-1e9 後\n", "\\hskip1.0zw 後\n", "空きの幅-1e+09は"},
    {"line spacing", "#改行幅全体=1.5\n", "\\begin{spacing}{1.5}\n", nullptr},
    {"line spacing without a number", "#改行幅全体\n", "\\begin{spacing}{1.0}\n", "改行幅の値がありません",
     9},
    {"vertical space", "#改行幅一行=2\n", "\\vskip2.0zw\n", nullptr},
    {"vertical space keeps the text before #", "前#改行幅一行=0.5\n", "前\\vskip0.5zw\n", nullptr},
    {"vertical space without a number", "前#改行幅一行\n", "前\\vskip1.0zw\n", "改行幅の値がありません", 9},
    {"horizontal space", "前#文字空け=3　後\n", "前\\hskip3.0zw　後\n", nullptr},
    {"horizontal space with ASCII space", "前#文字空け=0.5 後\n", "前\\hskip0.5zw 後\n", nullptr},
    {"horizontal space without a space", "前#文字空け=3\n", "前",
     "この命令は数値の後に空白を入れてください。\n", 9},
    {"horizontal space with text after the number", "前#文字空け=3後 x\n", "前",
     "この命令は数値の後に空白を入れてください。\n", 9},
    {"horizontal space without a number", "前#文字空け　後\n", "前\\hskip1.0zw　後\n",
     "文字空けの幅がありません", 9},
    {"space ends the unit before a kanji", "前#文字空け後\n", "前\\hskip1.0zw 後\n",
     "文字空けの幅がありません", 9},
    {"push to the end of the line", "#下詰め（論語）\n", "\n\\hfill  （論語）\n", nullptr},
    {"answer space of cells", "#解答欄=3\n",
     "\\ribasoanswerspace{}{\\ribasoanswercolumn{\\ribasoanswercell{}\\ribasoanswercell{}\\ribasoanswercell{}"
     "}}\n",
     nullptr},
    {"answer space hides its answer on the question sheet", "#解答欄問一=2@学而\n",
     "\\ribasoanswerspace{問一}{\\ribasoanswercolumn{\\ribasoanswercell{}\\ribasoanswercell{}}}\n", nullptr},
    {"answer space holds its answer on the answer sheet", "#解答欄=3@学而\n",
     "\\ribasoanswerspace{}{\\ribasoanswercolumn{\\ribasoanswercell{学}\\ribasoanswercell{而}}\n"
     "\\ribasoanswercolumn{\\ribasoanswercell{}}}\n",
     nullptr, 0, answer_sheet_two_cells_a_column},
    {"answer longer than its space gets cells", "#解答欄=1@学%\n",
     "\\ribasoanswerspace{}{\\ribasoanswercolumn{\\ribasoanswercell{学}\\ribasoanswercell{\\%}}}\n",
     "収まりません", 0, answer_sheet},
    {"answer longer than its space is reported on the question sheet", "#解答欄=1@学而\n",
     "\\ribasoanswerspace{}{\\ribasoanswercolumn{\\ribasoanswercell{}\\ribasoanswercell{}}}\n",
     "収まりません"},
    {"answer space without a size", "#解答欄\n",
     "\\ribasoanswerspace{}{\\ribasoanswercolumn{\\ribasoanswercell{}\\ribasoanswercell{}\\ribasoanswercell{}"
     "\\ribasoanswercell{}\\ribasoanswercell{}\\ribasoanswercell{}\\ribasoanswercell{}\\ribasoanswercell{}"
     "\\ribasoanswercell{}\\ribasoanswercell{}}}\n",
     "解答欄の大きさがありません", 9},
    {"a reference in an answer fills one cell", "#解答欄=2@R(p1)学\n",
     "\\ribasoanswerspace{}{\\ribasoanswercolumn{\\ribasoanswercell{\\ref{p1}}\\ribasoanswercell{学}}}\n",
     nullptr, 0, answer_sheet},
    {"answer space of ruled lines", "#解答欄=線2@学びて\n", "\\ribasoanswerlines{}{2}{}\n", nullptr},
    {"ruled lines hold the answer on the answer sheet", "#解答欄問一=線1@学びて\n",
     "\\ribasoanswerlines{問一}{1}{学びて}\n", nullptr, 0, answer_sheet},
    {"name line with its own fields", "#氏名欄=組、番,氏名\n",
     "\\ribasonameline{\\ribasonamefield{組}{3}\\ribasonamefield{番}{3}\\ribasonamefield{氏名}{10}}\n",
     nullptr},
    {"name line with the fields of mondaicom.ini", "#氏名欄\n",
     "\\ribasonameline{\\ribasonamefield{組}{3}\\ribasonamefield{番}{3}\\ribasonamefield{氏名}{10}}\n",
     nullptr, 0, name_fields},
    {"name line without fields", "#氏名欄=、\n", "", "氏名欄の項目がありません", 9},
    {"note list", "#注\n&朋――友人。/\n",
     "\\par\\noindent{\\scriptsize （注）}\\par\n\\begin{enumerate}[nt,before=\\scriptsize]\n\\item "
     "朋――友人。\n"
     "\\end{enumerate}\n",
     nullptr},
    {"sub-questions numbered in brackets", "#小問=(1)\n&甲/\n",
     "\\begin{enumerate}[kz]\n\\item 甲\n\\end{enumerate}\n", nullptr},
    {"answer of a line left off the question sheet", "問い@答え\n", "問い\n", nullptr},
    {"answer of a line on the answer sheet", "問い@答え%\n", "問い\n\\ribasoanswer{答え\\%}\n", nullptr, 0,
     answer_sheet},
    {"answer of a choice list after it", "#選択縦並び=丸数字&甲&乙@②\n",
     "\n\\begin{description}\n\\item[\\rm ]\\myitemmsuji 甲\\hskip2zw\\myitemmsuji 乙\n\n\n"
     "\\setcounter{myitem}{0}\\end{description}\\ribasoanswer{②}\n",
     nullptr, 0, answer_sheet},
    {"unknown command", "前#題名\n", "", kUnknownCommand.c_str(), 9},
    {"command word after a space", "# 表題\n", "", kUnknownCommand.c_str(), 9},
};

class DocumentLineTest : public TexTest, public testing::WithParamInterface<Case> {};

TEST_P(DocumentLineTest, WritesTheLineAsTex) {
  const Case &c = GetParam();
  // The hook has to run before the document is fed, because the settings are read while the lines
  // are being written.
  if (c.setup) c.setup();
  // No row expects -1, so a result that was never assigned cannot pass.
  int result = -1;
  std::string tex;
  // Two captures are nested: the inner one collects the LaTeX from its own stream, the outer one
  // the messages on standard output. This keeps a message from slipping into the expected LaTeX,
  // and lets a row check both from one run.
  const std::string printed =
      stdout_of([&] { tex = capture_stream([&](FILE *out) { result = feed_document(out, c.input); }); });
  EXPECT_EQ(tex, c.tex);
  EXPECT_EQ(result, c.result);
  // Messages are matched by a piece of their text, so a row need not repeat the whole wording, but
  // a row with a null pointer fails on the first byte printed.
  if (c.stdout_has) {
    EXPECT_NE(printed.find(c.stdout_has), std::string::npos) << printed;
  } else {
    EXPECT_EQ(printed, "");
  }
}

// Row names must stay different after test_name has replaced their punctuation. "R( is a
// reference" and "r( is a reference" become R__is_a_reference and r__is_a_reference, which differ
// only in the case of one letter.
INSTANTIATE_TEST_SUITE_P(Commands, DocumentLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &p) { return test_name(p.param.name); });

using DocumentLimitTest = TexTest;

// Returns the LaTeX and replaces the content of printed, which must not be null. A test that calls
// it twice therefore has to check the first messages before the second call. The result of
// feed_document is dropped, as these tests look at output only.
std::string run_document(const std::string &input, std::string *printed) {
  std::string tex;
  *printed = stdout_of([&] { tex = capture_stream([&](FILE *out) { feed_document(out, input); }); });
  return tex;
}

TEST_F(DocumentLimitTest, LongLineIsWrittenWholeAndReportedOnce) {
  write_haku_file_name("haku.txt");
  // 5000 letters pass the 4095 bytes named in the message, yet they come out unchanged. A run of
  // Latin letters offers no place where a line end would go unseen, so this line is expected
  // without a break.
  const std::string line = std::string(5000, 'x') + "\n";
  std::string printed;
  EXPECT_EQ(run_document(line, &printed), line);
  EXPECT_NE(printed.find("haku.txtの"), std::string::npos) << printed;
  EXPECT_NE(printed.find("4095バイト"), std::string::npos) << printed;
  // The first and the last match are the same only if the text occurs once. The check above is
  // needed too, because without any match both searches return npos and would also be equal.
  EXPECT_EQ(printed.find("4095バイト"), printed.rfind("4095バイト"));
}

// TeX reads a line into a buffer of fixed size; the breaks make no space.
TEST_F(DocumentLimitTest, LongLineIsBrokenWhereTeXSeesNoBreak) {
  // Each 學 takes three bytes in UTF-8, so the kanji alone make 4500 bytes, more than the 4200
  // allowed below. At least one break must therefore fall among them.
  std::string kanji;
  for (int i = 0; i < 1500; ++i) kanji += "學";
  const std::string line = kanji + std::string(2100, 'a') + " b\n";
  std::string printed;
  const std::string tex = run_document(line, &printed);
  std::string joined;
  std::size_t longest = 0;
  std::size_t start = 0;
  // Measures each written line in bytes without its line end. start moves just past the line end
  // found, so the next search begins on the following line.
  for (std::size_t end = tex.find('\n'); end != std::string::npos; end = tex.find('\n', start)) {
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  EXPECT_LE(longest, 4200u);
  // The "%" hides the line end from TeX, so the two characters still stand side by side in print.
  EXPECT_NE(tex.find("學%\n學"), std::string::npos);
  joined = tex;
  // Takes the hidden breaks out again to compare the text itself. The input holds no "%", so
  // nothing but breaks can match. The search goes on from the same position because the erased
  // bytes have moved the rest of the text there.
  for (std::size_t at = joined.find("%\n"); at != std::string::npos; at = joined.find("%\n", at))
    joined.erase(at, 2);
  // The space before b has become a plain line end, which TeX reads as a space; that break needs
  // no "%".
  EXPECT_EQ(joined, kanji + std::string(2100, 'a') + "\nb\n");
}

TEST_F(DocumentLimitTest, LongPiecesAreWrittenWholeAndReported) {
  // 70 bytes pass the 63 named in the messages. The tests expect the pieces in full, so the number
  // is a point for a warning and not for cutting.
  const std::string long_text(70, 'a');
  std::string printed;
  // No list is open, so "&" starts no item, and "/" has nothing to close. Both signs vanish, and
  // so does the line end after "/", which leaves the two pieces joined.
  EXPECT_EQ(run_document(long_text + "&" + long_text + "/\n", &printed), long_text + long_text);
  EXPECT_NE(printed.find("「&」の前の文字列が63バイト"), std::string::npos) << printed;
  EXPECT_NE(printed.find("「&」と「/」の間の文字列が63バイト"), std::string::npos) << printed;

  // This second run overwrites printed, so the message about the title cannot be left over from
  // the run before.
  EXPECT_EQ(run_document("#表題" + long_text + "=副\n", &printed),
            "\\noindent{\\scriptsize " + long_text + "}\\hfill{\\scriptsize 副}\n\n");
  EXPECT_NE(printed.find("表題が63バイト"), std::string::npos) << printed;
}

TEST_F(DocumentLimitTest, ChoicesBeyondTenAreReportedAndWritten) {
  std::string input = "#選択縦並び=アイウ";
  std::string expected = "\n\\begin{description}\n\\item[\\rm ]";
  // Builds the input and the expected LaTeX side by side, with twelve choices against the ten
  // named in the message, so both the eleventh and the twelfth must still be written.
  for (int i = 1; i <= 12; ++i) {
    input += "&" + std::to_string(i);
    // 10, 11 and 12 have two digits and are therefore set upright with \ribasotcy, while 1 to 9
    // stay bare.
    const std::string number = i < 10 ? std::to_string(i) : "\\ribasotcy{" + std::to_string(i) + "}";
    // The space stands between choices only; after the twelfth come two line ends instead.
    expected += "\\myitemaiu " + number + (i < 12 ? "\\hskip2zw" : "\n\n");
  }
  expected += "\n\\setcounter{myitem}{0}\\end{description}";
  std::string printed;
  EXPECT_EQ(run_document(input + "\n", &printed), expected);
  EXPECT_NE(printed.find("選択肢が10個を超えています（12個）。すべて書き出します。"), std::string::npos)
      << printed;
}

TEST_F(DocumentLimitTest, LongQuestionAndChoiceAreWrittenWholeAndReported) {
  // Both lengths are one byte over the number in their message, 64 against 63 and 128 against 127,
  // so a limit moved up by one would show here.
  const std::string question(64, 'q');
  const std::string choice(128, 'c');
  std::string printed;
  EXPECT_EQ(run_document("#選択縦並び=アイウ$" + question + "&" + choice + "\n", &printed),
            "\n\\begin{description}\n\\item[\\rm " + question + "]\\myitemaiu " + choice +
                "\n\n\n\\setcounter{myitem}{0}\\end{description}");
  EXPECT_NE(printed.find("63バイト"), std::string::npos) << printed;
  EXPECT_NE(printed.find("127バイト"), std::string::npos) << printed;
}

// Every \begin written stays on the stack, so the end of the document closes
// it: beyond the stack's depth the innermost environment is closed first.
TEST_F(DocumentLimitTest, EnvironmentBeyondTheStackClosesTheInnermostFirst) {
  struct DeepCase {
    const char *command;
    const char *begin;
    const char *end;
  };
  // Both commands open an environment that stays open until something closes it, but each has its
  // own \begin and \end text. Running both shows that the closing text fits the environment that
  // was opened.
  const DeepCase cases[] = {
      {"#段組=2\n", "\\begin{multicols}{2}\n", "\n\\end{multicols}\n"},
      {"#改行幅全体=1.5\n", "\\begin{spacing}{1.5}\n", "\n\\end{spacing}\n"},
  };
  for (const DeepCase &c : cases) {
    SCOPED_TRACE(c.command);
    // Both cases run inside one test, so the ten environments left open by the first would
    // otherwise still be on the stack when the second starts.
    reset_tex_state();
    std::string input;
    // Eleven openings are one more than the ten the stack holds, so exactly the last one has to
    // make room for itself.
    for (int i = 0; i < 11; ++i) input += c.command;
    std::string printed;
    std::string tex = run_document(input, &printed);
    std::string expected;
    for (int i = 0; i < 10; ++i) expected += c.begin;
    // The end belongs to the tenth environment, which is closed just before the eleventh begins.
    // Closing an outer one instead would leave LaTeX with wrongly nested environments.
    expected += std::string(c.end) + c.begin;
    EXPECT_EQ(tex, expected);
    EXPECT_NE(printed.find("10段を超えます"), std::string::npos) << printed;
    // Ten openings, one closing and one more opening leave ten on the stack, the same number that
    // the LaTeX still has open.
    EXPECT_EQ(tex_state().env_nest_num, 10);
  }
}

TEST_F(DocumentLimitTest, MessagesNameThePlainTextLine) {
  // Through the plain-text reader, which knows the line it stands on.
  write_haku_file_name("haku.txt");
  FILE *haku = stream_from("一行目\n#段組\n");
  std::string printed;
  const std::string tex = capture_stream([&](FILE *out) {
    printed = stdout_of([&] {
      // The writer lives only inside this inner function, so it is gone before capture_stream
      // rewinds the stream and reads it back.
      TexSheetWriter sheet(out);
      while (!get_file_end_flag()) read_buf_kan(haku, sheet);
    });
  });
  // stream_from leaves the closing to its caller, and the reader has used the stream up to its end
  // by now.
  std::fclose(haku);
  EXPECT_NE(printed.find("haku.txtの2行目: 段組の段数がありません"), std::string::npos) << printed;
  // The command without a number still opens two columns, the default. No \end follows, since
  // nothing in this test closes the environment.
  EXPECT_EQ(tex, "一行目\n\\begin{multicols}{2}\n");
}

}  // namespace
}  // namespace ribaso::test
