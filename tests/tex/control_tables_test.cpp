// Reading kancom.ini and mondaicom.ini: names after "=", numbers, comments
// that join entries, unrecognised values, CR LF, a last line without a line
// end, the limits, and the files that ship in data/.
#include <filesystem>
#include <string>

#include "tex_test_support.h"

namespace ribaso::test {
namespace {

// What one kancom.ini must lead to, with the annotation mode and the label form as the integers
// behind their enums. The defaults are 0, 2, 1.5, an empty string and 0, so a row that differs
// from them in one place shows which key took effect.
struct KanSettings {
  int mode, size;
  double width;
  const char *line_adjust;
  int label;
};

// With stdout_has left null the reader must print nothing at all, so a row whose entry draws a
// warning has to spell out a piece of that warning.
struct KanCase {
  const char *name;
  // This is a std::string because the binary row holds a zero byte in its middle, where a C string
  // would end; that row gives its length explicitly.
  std::string ini;
  KanSettings expected;
  const char *stdout_has = nullptr;
};

// An unknown KANSIZE keeps the value before it, so 普通 then 巨大 stays 2, while an unknown
// STANDARDLABEL silently goes back to 0. A space after "=" is accepted before a width but not
// before a size name. A "%" hides the line end too: after "KUNSTYLE=なし % none" the next line joins
// the same entry, its KANSIZE=大 is lost and the size stays 2. One entry sets one key, chosen by
// table order, so KANSIZE wins over the LFWIDTH typed before it. An over-long entry is dropped
// whole, not shortened.
const KanCase kKanCases[] = {
    {"size large", "KANSIZE=大\n", {0, 5, 1.5, "", 0}},
    {"size extra large is not large", "KANSIZE=特大\n", {0, 6, 1.5, "", 0}},
    {"size smaller is not small", "KANSIZE=より小\nKANSIZE=小\n", {0, 1, 1.5, "", 0}},
    {"space after = changes nothing",
     "KANSIZE=普通\nKANSIZE= 大\n",
     {0, 2, 1.5, "", 0},
     "kancom.iniの2行目: KANSIZEの値が読めません。前の値のままにします。"},
    {"unknown size changes nothing",
     "KANSIZE=普通\nKANSIZE=巨大\n",
     {0, 2, 1.5, "", 0},
     "kancom.iniの2行目: KANSIZEの値が読めません"},
    {"key without = changes nothing", "KANSIZE=普通\nKANSIZE大\n", {0, 2, 1.5, "", 0}},
    {"annotation mode", "KUNSTYLE=返点のみ\n", {2, 2, 1.5, "", 0}},
    {"unknown annotation mode changes nothing",
     "KUNSTYLE=仮名のみ\nKUNSTYLE=全部\n",
     {3, 2, 1.5, "", 0},
     "kancom.iniの2行目: KUNSTYLEの値が読めません"},
    {"width zero changes nothing",
     "LFWIDTH=1.5\nLFWIDTH=0\n",
     {0, 2, 1.5, "", 0},
     "kancom.iniの2行目: LFWIDTHの値が0より大きい数ではありません"},
    {"width too large falls back to the default",
     "LFWIDTH=2\nLFWIDTH=1e300\n",
     {0, 2, 1.5, "", 0},
     "kancom.iniの2行目: LFWIDTHの値が大きすぎます。既定の1.5にします。"},
    {"width with space after =", "LFWIDTH= 2.5\n", {0, 2, 2.5, "", 0}},
    {"line adjustment rounded", "LINEADJUST=1.26\n", {0, 2, 1.5, "[1.3]", 0}},
    {"line adjustment without a number", "LINEADJUST=\n", {0, 2, 1.5, "[0.0]", 0}},
    {"line adjustment without =", "LINEADJUST\n", {0, 2, 1.5, "", 0}},
    {"line adjustment too long",
     "LINEADJUST=1.5\nLINEADJUST=1e20\n",
     {0, 2, 1.5, "[1.5]", 0},
     "kancom.iniの2行目: LINEADJUSTの値が大きすぎて15文字に収まりません"},
    {"label form", "STANDARDLABEL=丸アイウ\n", {0, 2, 1.5, "", 7}},
    {"unknown label form selects the first", "STANDARDLABEL=アイウ\nSTANDARDLABEL=ABC\n", {0, 2, 1.5, "", 0}},
    {"only a comment gives the defaults",
     "% KANSIZE=大\n",
     {0, 2, 1.5, "", 0},
     "に設定が一つもありません。既定の設定で組みます。"},
    {"empty file gives the defaults", "", {0, 2, 1.5, "", 0}, "kancom.iniに設定が一つもありません"},
    {"binary garbage gives the defaults",
     std::string("\x01\x80PK\0\x03=", 8),
     {0, 2, 1.5, "", 0},
     "kancom.iniに設定が一つもありません"},
    {"trailing comment joins the next line", "KUNSTYLE=なし % none\nKANSIZE=大\n", {4, 2, 1.5, "", 0}},
    {"comment lines between entries", "% a\nKUNSTYLE=なし\n% b\n% c\nKANSIZE=大\n", {4, 5, 1.5, "", 0}},
    {"last line without a line end", "KUNSTYLE=なし\nKANSIZE=大", {4, 5, 1.5, "", 0}},
    {"CR LF", "KUNSTYLE=なし\r\nKANSIZE=特大\r\n", {4, 6, 1.5, "", 0}},
    {"CR", "KUNSTYLE=なし\rKANSIZE=特大\r", {4, 6, 1.5, "", 0}},
    {"byte-order mark", "\xEF\xBB\xBFKANSIZE=大\n", {0, 5, 1.5, "", 0}},
    {"keys without effect", "KANHEAD=大\nNAKAGURO=大\nLABELFORM=x\n", {0, 2, 1.5, "", 0}},
    {"later entries win", "KANSIZE=大\nKANSIZE=小\n", {0, 1, 1.5, "", 0}},
    {"first key in table order", "LFWIDTH=2 KANSIZE=大\n", {0, 5, 1.5, "", 0}},
    {"byte FF ends the file", "KANSIZE=大\n\xFFKANSIZE=小\n", {0, 5, 1.5, "", 0}},
    {"over-long entry is skipped",
     "KANSIZE=大\nKUNSTYLE=なし" + std::string(4100, ' ') + "\n",
     {0, 5, 1.5, "", 0},
     "kancom.iniの2行目: 設定が4095バイトを超えています"},
};

class KanComTest : public TexTest, public testing::WithParamInterface<KanCase> {};

TEST_P(KanComTest, SetsThePassageSettings) {
  const KanCase &c = GetParam();
  TempDir dir;
  dir.write("kancom.ini", c.ini);
  // The folder is passed with its "/" at the end, because the reader's messages show the file name
  // set directly behind it. The joined string lives until the call returns, so the pointer from
  // c_str stays valid long enough.
  const std::string printed = stdout_of([&] { read_kan_com((dir.path().string() + "/").c_str()); });
  const tex_state_record &st = tex_state();
  const PassageMode mode = read_passage_mode();
  EXPECT_EQ(static_cast<int>(mode.annotation), c.expected.mode);
  EXPECT_EQ(mode.size, c.expected.size);
  EXPECT_DOUBLE_EQ(mode.width, c.expected.width);
  // The value is kept as text with its brackets, rounded to one decimal: 1.26 becomes "[1.3]". An
  // empty string means that no adjustment was set, which differs from "[0.0]", the result of
  // "LINEADJUST=" with nothing after it.
  EXPECT_STREQ(st.line_adjust_com, c.expected.line_adjust);
  EXPECT_EQ(static_cast<int>(read_default_label_form()), c.expected.label);
  if (c.stdout_has) {
    EXPECT_NE(printed.find(c.stdout_has), std::string::npos) << printed;
  } else {
    EXPECT_EQ(printed, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, KanComTest, testing::ValuesIn(kKanCases),
                         [](const testing::TestParamInfo<KanCase> &p) { return test_name(p.param.name); });

// The first four fields are compared with two arrays: title and subtitle with my_title[0] and
// my_title[1], daimon_size and daimon_pos with my_daimon[0] and my_daimon[1].
struct MonSettings {
  int title, subtitle, daimon_size, daimon_pos, mondai, shomon, item;
};

struct MonCase {
  const char *name;
  std::string ini;
  MonSettings expected;
  const char *stdout_has = nullptr;
};

// Size names give the same numbers as in kancom.ini: 小 is 1, 普通 2, 大 5 and 特大 6. DAIMONPOS has to
// lie from 0 to 40; 99999999 sets it back to 0 even though the line before gave 5, whereas "x" is
// no number and leaves the earlier 2 in place. An unknown TITLESIZE likewise leaves the earlier 5.
const MonCase kMonCases[] = {
    {"every key",
     "TITLESIZE=大\nSUBTITLE=小\nDAIMONSIZE=やや大\nDAIMONPOS=2\nMONDAISEZE=普通\nSHOMONFORM=問1\nITEM_LABEL="
     "イロハ\n",
     {5, 1, 3, 2, 2, 2, 4}},
    {"negative indent",
     "DAIMONPOS=-3\n",
     {3, 2, 2, 0, 2, 0, 0},
     "mondaicom.iniの1行目: DAIMONPOSの値が0から40の外です。既定の0にします。"},
    {"huge indent",
     "DAIMONPOS=5\nDAIMONPOS=99999999\n",
     {3, 2, 2, 0, 2, 0, 0},
     "mondaicom.iniの2行目: DAIMONPOSの値が0から40の外です"},
    {"indent with space after =", "DAIMONPOS= 4\n", {3, 2, 2, 4, 2, 0, 0}},
    {"indent that is not a number",
     "DAIMONPOS=2\nDAIMONPOS=x\n",
     {3, 2, 2, 2, 2, 0, 0},
     "mondaicom.iniの2行目: DAIMONPOSの値が整数ではありません"},
    {"full-width sub-question style", "SHOMONFORM=問１\n", {3, 2, 2, 0, 2, 1, 0}},
    {"unknown size",
     "TITLESIZE=大\nTITLESIZE=巨大\n",
     {5, 2, 2, 0, 2, 0, 0},
     "mondaicom.iniの2行目: 文字の大きさにそのようなものはありません。\n"},
    {"unknown sub-question style",
     "SHOMONFORM=第一\n",
     {3, 2, 2, 0, 2, 0, 0},
     "mondaicom.iniの1行目: 小問の形式にそのようなものはありません。\n"},
    {"unknown choice label",
     "ITEM_LABEL=ABC\n",
     {3, 2, 2, 0, 2, 0, 0},
     "mondaicom.iniの1行目: 選択肢記号にそのようなものはありません。\n"},
    {"empty file gives the defaults", "", {3, 2, 2, 0, 2, 0, 0}, "mondaicom.iniに設定が一つもありません"},
    {"last line without a line end", "SUBTITLE=特大", {3, 6, 2, 0, 2, 0, 0}},
};

class MonComTest : public TexTest, public testing::WithParamInterface<MonCase> {};

TEST_P(MonComTest, SetsTheQuestionSettings) {
  const MonCase &c = GetParam();
  TempDir dir;
  dir.write("mondaicom.ini", c.ini);
  const std::string printed = stdout_of([&] { read_mon_com((dir.path().string() + "/").c_str()); });
  const tex_state_record &st = tex_state();
  EXPECT_EQ(st.my_title[0], c.expected.title);
  EXPECT_EQ(st.my_title[1], c.expected.subtitle);
  EXPECT_EQ(st.my_daimon[0], c.expected.daimon_size);
  EXPECT_EQ(st.my_daimon[1], c.expected.daimon_pos);
  EXPECT_EQ(st.mondai_moji_size, c.expected.mondai);
  EXPECT_EQ(st.shomon_style, c.expected.shomon);
  EXPECT_EQ(st.choice_question_default, c.expected.item);
  if (c.stdout_has) {
    EXPECT_NE(printed.find(c.stdout_has), std::string::npos) << printed;
  } else {
    EXPECT_EQ(printed, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, MonComTest, testing::ValuesIn(kMonCases),
                         [](const testing::TestParamInfo<MonCase> &p) { return test_name(p.param.name); });

using ControlTableFileTest = TexTest;

TEST_F(ControlTableFileTest, MissingFilesAreReportedAndGiveTheDefaults) {
  TempDir dir;
  const std::string path = dir.path().string() + "/";
  // Both start at 0 so that the expected 1 can only come from the readers.
  int kan = 0;
  int mon = 0;
  const std::string printed = stdout_of([&] {
    kan = read_kan_com(path.c_str());
    mon = read_mon_com(path.c_str());
  });
  EXPECT_EQ(kan, 1);
  EXPECT_EQ(mon, 1);
  // The whole output is compared, not a piece of it, so each reader has to print its own two lines
  // and nothing more.
  EXPECT_EQ(printed,
            "漢文用のコントロールシークエンスの表が読み込めません\n既定の設定で組みます。\n"
            "問題用のコントロールシークエンスの表が読み込めません\n既定の設定で組みます。\n");
  EXPECT_EQ(read_passage_mode().size, 2);
  EXPECT_DOUBLE_EQ(read_passage_mode().width, 1.5);
  EXPECT_EQ(tex_state().my_title[0], 3);
}

TEST_F(ControlTableFileTest, FolderIsNamedAndGivesTheDefaults) {
  TempDir dir;
  // A folder takes the place of the file. On Linux fopen can open a folder for reading and only
  // the reads fail, so this case needs a message of its own to be told apart from an empty file.
  std::filesystem::create_directory(dir.path() / "kancom.ini");
  const std::string path = dir.path().string() + "/";
  const std::string printed = stdout_of([&] { read_kan_com(path.c_str()); });
  EXPECT_NE(printed.find(path + "kancom.iniはフォルダです。"), std::string::npos) << printed;
  EXPECT_DOUBLE_EQ(read_passage_mode().width, 1.5);
}

TEST_F(ControlTableFileTest, ResultIsTheKeyOfTheLastEntry) {
  TempDir dir;
  dir.write("kancom.ini", "KANSIZE=大\nLFWIDTH=2\n% end\n");
  // The file sets KANSIZE and then LFWIDTH, so the 2 stands for LFWIDTH. The comment line at the
  // end is no entry and must not change the result.
  EXPECT_EQ(read_kan_com((dir.path().string() + "/").c_str()), 2);
}

TEST_F(ControlTableFileTest, ShippedFilesGiveTheDefaults) {
  const std::string data = (repo_root() / "data").string() + "/";
  const std::string printed = stdout_of([&] {
    read_kan_com(data.c_str());
    read_mon_com(data.c_str());
  });
  // Silence also shows that each shipped file holds at least one setting, since a file without any
  // is reported. Changing a default in the code or a value in data/ alone makes this test fail.
  EXPECT_EQ(printed, "");
  const tex_state_record &st = tex_state();
  EXPECT_EQ(read_passage_mode().annotation, Annotation::all);
  EXPECT_EQ(read_passage_mode().size, 2);
  EXPECT_DOUBLE_EQ(read_passage_mode().width, 1.5);
  EXPECT_STREQ(st.line_adjust_com, "");
  EXPECT_EQ(read_default_label_form(), LabelForm::number);
  EXPECT_EQ(st.my_title[0], 3);
  EXPECT_EQ(st.my_title[1], 2);
  EXPECT_EQ(st.my_daimon[0], 2);
  EXPECT_EQ(st.my_daimon[1], 0);
  EXPECT_EQ(st.mondai_moji_size, 2);
  EXPECT_EQ(st.shomon_style, 0);
  EXPECT_EQ(st.choice_question_default, 0);
}

}  // namespace
}  // namespace ribaso::test
