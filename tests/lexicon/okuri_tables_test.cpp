// The long-form and short-form loaders: list and reading order, attribute
// letters, placeholders, "%", the first line, Windows files, and lines
// outside the format reported with their line numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon_fixture.h"

namespace ribaso::test {
namespace {

using Strings = std::vector<std::string>;

class OkuriTablesTest : public LexiconTest {
 protected:
  // A title line is put before the body because the loader skips the first line of a table. Line n
  // of the body is therefore reported as line n + 1. The returned LexList owns the entries and
  // releases them with free_lex_entries.
  LexList long_table(const std::string &body, const char *letters = "GECASTYWHNMR",
                     std::string *out = nullptr) {
    table("hendoku.tbl", "% title\n" + body);
    lex_entry *list = nullptr;
    std::string said = printed([&] { list = readdata_long_okuri("hendoku.tbl", "特殊な返読文字", letters); });
    if (out != nullptr) *out = said;
    return LexList(list, free_lex_entries);
  }
  LexList short_table(const std::string &body, const char *letters = "NTYMO", std::string *out = nullptr) {
    table("fukusi.tbl", "% title\n" + body);
    lex_entry *list = nullptr;
    std::string said = printed([&] { list = readdata_short_okuri("fukusi.tbl", "副詞", letters); });
    // This assigns and does not append, so a test can pass one string to several loads and see
    // just the messages of the latest.
    if (out != nullptr) *out = said;
    return LexList(list, free_lex_entries);
  }
};

TEST_F(OkuriTablesTest, LaterLinesAndLaterReadingsComeFirst) {
  // 有 stands on two lines and yields two separate entries, since equal keys are not merged. Both
  // entries and readings are put at the head, so the last line and the last reading come first.
  // Lengths count bytes: ラン is two kana of three bytes, hence 6. Without a "?" the attribute is 1.
  LexList list = long_table("有!ル\n無!ク|カラ\n有!リ|ラン\n");
  EXPECT_EQ(keys(list.get()), (Strings{"有", "無", "有"}));
  EXPECT_EQ(texts(list->readings), (Strings{"ラン", "リ"}));
  EXPECT_EQ(texts(list->next->readings), (Strings{"カラ", "ク"}));
  EXPECT_EQ(list->readings->len, 6);
  EXPECT_EQ(list->attr, 1);

  LexList okuri = short_table("曰!ズ|ズン\n");
  EXPECT_EQ(texts(okuri->readings), (Strings{"ズン", "ズ"}));
}

TEST_F(OkuriTablesTest, LongFormLettersMultiplyOrSet) {
  struct Case {
    const char *letters;
    const char *allowed;
    int attr;
    const char *message;
  };
  // Letters are taken from left to right, starting from 1. In "AN", A sets 26 and N multiplies it
  // by 23, giving 598; in "NA", the 23 from N is overwritten by A, leaving 26. A letter outside
  // the allowed set is reported and leaves the value as it was, so "NX" stays 23. ア takes three
  // bytes but is reported once, as a whole character.
  const Case cases[] = {
      {"AN", "GECASTYWHNMR", 598, ""},
      {"NA", "GECASTYWHNMR", 26, ""},
      {"E", "GECASTYWHNMR", 6630, ""},
      {"CTWS", "GECASTYWHNMR", 77 * 29 * 37 * 15, ""},
      {"D", "D", -1, ""},
      {"DN", "D", -1, "特殊な返読文字の属性設定にNはありません\n"},
      {"NX", "GECASTYWHNMR", 23, "特殊な返読文字の属性設定にXはありません\n"},
      {"N", "", 1, "特殊な返読文字の属性設定にNはありません\n"},
      {"ア", "GECASTYWHNMR", 1, "特殊な返読文字の属性設定にアはありません\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.letters);
    std::string out;
    LexList list = long_table(std::string("有?") + c.letters + "!リ\n", c.allowed, &out);
    // A rejected letter does not cost the line: the entry and its reading are still there.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->attr, c.attr);
    EXPECT_EQ(texts(list->readings), (Strings{"リ"}));
    EXPECT_EQ(out, c.message);
  }
}

TEST_F(OkuriTablesTest, LongFormAttributeBeyondInt32IsReportedAndTheLineSkipped) {
  std::string out;
  // The value must fit a 32-bit int. Unlike an unknown letter, an overflow drops the whole line,
  // so 無 is the sole entry left.
  LexList list = long_table("有?EGCH!リ\n無!ク\n", "GECASTYWHNMR", &out);
  EXPECT_EQ(keys(list.get()), (Strings{"無"}));
  EXPECT_EQ(out, "hendoku.tblの2行目: 属性「EGCH」の値が2147483647を超えるので読み飛ばします。\n");
}

TEST_F(OkuriTablesTest, ShortFormOneLetterSetsTheAttribute) {
  struct Case {
    const char *letter;
    const char *allowed;
    int attr;
  };
  const Case cases[] = {{"N", "NTYMO", 23},  {"T", "NTYMO", 29},  {"Y", "NTYMO", 31},
                        {"M", "NTYMO", 713}, {"O", "NTYMO", 37},  {"W", "WFGQ", 1537},
                        {"F", "WFGQ", 1643}, {"G", "WFGQ", 1829}, {"Q", "WFGQ", 47647}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.letter);
    std::string out;
    LexList list = short_table(std::string("常?") + c.letter + "!ニ\n", c.allowed, &out);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->attr, c.attr);
    EXPECT_EQ(out, "");
  }
  std::string out;
  // G is a valid letter with the set "WFGQ" above, but here the caller allows "NTYMO". The allowed
  // set decides, and the entry stays with the default attribute 1.
  LexList kept = short_table("於?G!ニ\n", "NTYMO", &out);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->attr, 1);
  EXPECT_EQ(out, "副詞の属性設定にGはありません\n");
}

TEST_F(OkuriTablesTest, ShortFormWantsExactlyOneLetter) {
  std::string out;
  // Two letters or none after "?" drop the line, while leaving out the "?" altogether is allowed,
  // so 遂 is kept. The long form differs here, as it accepts several letters.
  LexList list = short_table("常?NT!ニ\n既?!ニ\n遂!ニ\n", "NTYMO", &out);
  EXPECT_EQ(keys(list.get()), (Strings{"遂"}));
  EXPECT_EQ(out,
            "fukusi.tblの2行目: 「?」の後に属性の文字が一つだけではないので読み飛ばします。\n"
            "fukusi.tblの3行目: 「?」の後に属性の文字が一つだけではないので読み飛ばします。\n");
}

TEST_F(OkuriTablesTest, PlaceholderExpandsOnlyInTheLongForm) {
  // $u$ stands for 13 kana, from ク to ル with ウ last, and head insertion turns that order round.
  // Together with ア and イ this makes 15 readings, and the expansions take the place of the
  // placeholder between their neighbours.
  LexList long_list = long_table("有!ア|$u$ル|イ\n");
  EXPECT_EQ(texts(long_list->readings), (Strings{"イ", "ウル", "ルル", "ユル", "ムル", "ブル", "フル", "ヌル",
                                                 "ヅル", "ツル", "ズル", "スル", "グル", "クル", "ア"}));
  // The loop leaves out the first reading, イ, and the last, ア, which are three bytes long. Those
  // between are one expanded kana plus ル, so 6 bytes.
  for (const lex_reading *r = long_list->readings->next; r->next != nullptr; r = r->next)
    EXPECT_EQ(r->len, 6);

  LexList short_list = short_table("之!$u$ル\n");
  EXPECT_EQ(texts(short_list->readings), (Strings{"$u$ル"}));
}

TEST_F(OkuriTablesTest, PercentDropsALongFormLineButEndsAShortFormLine) {
  // In the long form a "%" anywhere discards the line, readings before it included, so 有 vanishes
  // without a message. The short form cuts the line at "%" and keeps ア and イ.
  const std::string body = "有!ア|イ%注\n%注だけの行\n無!ウ\n";
  std::string out;
  LexList long_list = long_table(body, "", &out);
  EXPECT_EQ(keys(long_list.get()), (Strings{"無"}));
  EXPECT_EQ(out, "");

  LexList short_list = short_table(body, "", &out);
  EXPECT_EQ(keys(short_list.get()), (Strings{"無", "有"}));
  EXPECT_EQ(texts(short_list->next->readings), (Strings{"イ", "ア"}));
  EXPECT_EQ(out, "");
}

TEST_F(OkuriTablesTest, TheFirstLineIsNeverData) {
  // Calls the loader directly, because short_table would add a title line and 曰!ク would then count
  // as data.
  table("okuri.tbl", "曰!ク\n云!フ\n");
  LexList list(readdata_short_okuri("okuri.tbl", "特殊な送り仮名", ""), free_lex_entries);
  EXPECT_EQ(keys(list.get()), (Strings{"云"}));
}

TEST_F(OkuriTablesTest, ALineWithoutReadingsHasNone) {
  LexList list = long_table("有!\n");
  ASSERT_NE(list, nullptr);
  // The entry exists but its readings pointer is null, so code that walks the readings must allow
  // for that.
  EXPECT_EQ(list->readings, nullptr);
}

TEST_F(OkuriTablesTest, WindowsFileWithoutFinalLineFeed) {
  // Combines a UTF-8 byte order mark, CR LF line ends and a last line without a line feed. A
  // carriage return left on イ would make it 4 bytes long, not 3.
  table("hendoku.tbl", "\xEF\xBB\xBF% title\r\n有!ア|イ\r\n無!ウ");
  LexList list(readdata_long_okuri("hendoku.tbl", "特殊な返読文字", ""), free_lex_entries);
  EXPECT_EQ(keys(list.get()), (Strings{"無", "有"}));
  EXPECT_EQ(texts(list->readings), (Strings{"ウ"}));
  EXPECT_EQ(texts(list->next->readings), (Strings{"イ", "ア"}));
  EXPECT_EQ(list->next->readings->len, 3);
}

TEST_F(OkuriTablesTest, LinesOutsideTheFormatAreReportedWithTheirNumbers) {
  std::string out;
  // Faults in the line or its key drop the line; a fault in a reading drops just that reading.
  // Plain readings may have 15 bytes, so アイウエオカ with 18 is too long. Those with a placeholder may
  // have 12, and $u$ルルルル has 15. The blanks after ス are trimmed without a message, and loading
  // goes on normally after the overlong line.
  LexList list = long_table(
      "有ア\n"
      "\n"
      "有無為!ア\n"
      "!ア\n"
      "有!アイウエオカ|ア\n"
      "無!$z$ル|ア||イ\n"
      "無!$u$ルルルル\n"
      "無!ア$u\n"
      "為!ス   \n" +
          std::string(600, 'x') + "\n" + "以!テ\n",
      "", &out);
  EXPECT_EQ(out,
            "hendoku.tblの2行目: 「!」がないので読み飛ばします。\n"
            "hendoku.tblの3行目: 空行なので読み飛ばします。\n"
            "hendoku.tblの4行目: 見出し「有無為」が7バイトを超えるので読み飛ばします。\n"
            "hendoku.tblの5行目: 見出しがないので読み飛ばします。\n"
            "hendoku.tblの6行目: 読み「アイウエオカ」が15バイトを超えるので読み飛ばします。\n"
            "hendoku.tblの7行目: 読み「$z$ル」の略号の行「z」がないので読み飛ばします。\n"
            "hendoku.tblの7行目: 空の読みを読み飛ばします。\n"
            "hendoku.tblの8行目: 略号を含む読み「$u$ルルルル」が12バイトを超えるので読み飛ばします。\n"
            "hendoku.tblの9行目: 読み「ア$u」の「$」が「$行$」の形でないので読み飛ばします。\n"
            "hendoku.tblの11行目: 511バイトを超える行なので読み飛ばします。\n");
  EXPECT_EQ(keys(list.get()), (Strings{"以", "為", "無", "無", "無", "有"}));
  EXPECT_EQ(texts(list->next->readings), (Strings{"ス"}));
  EXPECT_EQ(list->next->next->readings, nullptr);
  EXPECT_EQ(list->next->next->next->readings, nullptr);
  EXPECT_EQ(texts(list->next->next->next->next->readings), (Strings{"イ", "ア"}));
  EXPECT_EQ(texts(list->next->next->next->next->next->readings), (Strings{"ア"}));
}

TEST_F(OkuriTablesTest, ALongCommentIsNoLongLine) {
  const std::string note(600, 'x');
  // The comments push these lines past 511 bytes, but a comment does not count toward the limit,
  // so nothing is reported. The blank between ア and "%" is not part of the reading.
  const std::string body = "%" + note + "\n有!ア %" + note + "\n無!ウ\n";
  std::string out;
  LexList long_list = long_table(body, "", &out);
  EXPECT_EQ(keys(long_list.get()), (Strings{"無"}));
  EXPECT_EQ(out, "");

  LexList short_list = short_table(body, "", &out);
  EXPECT_EQ(keys(short_list.get()), (Strings{"無", "有"}));
  EXPECT_EQ(texts(short_list->next->readings), (Strings{"ア"}));
  EXPECT_EQ(out, "");
}

TEST_F(OkuriTablesTest, AMissingTableIsReportedWithItsDescription) {
  lex_entry *list = nullptr;
  std::string out = printed([&] {
    // The message is built from the description argument, not from the file name.
    list = readdata_long_okuri("hendoku3.tbl", "別の読み方をする返読文字用の補助リスト２", "GECASTYWHNMR");
  });
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(out, "別の読み方をする返読文字用の補助リスト２のデータファイルが開けません。\n");
}

}  // namespace
}  // namespace ribaso::test
