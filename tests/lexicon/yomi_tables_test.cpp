// The re-read table and the kana-written table: the fields of each reading,
// both placeholder kinds, blank and comment lines anywhere, and lines outside
// the format.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "lexicon_fixture.h"

namespace ribaso::test {
namespace {

using Strings = std::vector<std::string>;

// The expected values of one yomi_record. yomi_len and pattern_len are left out because
// expect_fields derives them from the strings; pre_len has to be given, since it can be -1 while
// pre is empty.
struct Fields {
  const char *yomi;
  const char *pattern;
  const char *pre;
  int pre_len;
  int tail;
};

void expect_fields(const yomi_record *r, const Fields &f) {
  // A null record ends this helper but not the test that called it, which goes on with its next
  // statement.
  ASSERT_NE(r, nullptr);
  SCOPED_TRACE(f.pattern);
  EXPECT_STREQ(r->yomi, f.yomi);
  EXPECT_STREQ(r->pattern, f.pattern);
  EXPECT_STREQ(r->pre, f.pre);
  EXPECT_EQ(r->pre_len, f.pre_len);
  EXPECT_EQ(r->yomi_len, static_cast<int>(std::strlen(f.yomi)));
  EXPECT_EQ(r->pattern_len, static_cast<int>(std::strlen(f.pattern)));
  EXPECT_EQ(r->tail, f.tail);
}

class YomiTablesTest : public LexiconTest {
 protected:
  // No title line is added here: the first line of this table is data, so reported line numbers
  // match the lines of content directly.
  SaidokuList saidoku(const std::string &content, std::string *out = nullptr) {
    table("saidoku.tbl", content);
    saidoku_entry *list = nullptr;
    std::string said = printed([&] { list = readdata_sai(); });
    if (out != nullptr) *out = said;
    return SaidokuList(list, free_saidoku_entries);
  }
  KankunList kankun(const std::string &content, std::string *out = nullptr) {
    table("kankun.tbl", content);
    kankun_entry *list = nullptr;
    std::string said = printed([&] { list = readdata_kanakan(); });
    if (out != nullptr) *out = said;
    return KankunList(list, free_kankun_entries);
  }
};

TEST_F(YomiTablesTest, SaidokuEntriesAndTheirReadings) {
  std::string out;
  // Blank lines, comment lines and lines of spaces may stand between entries and are passed over
  // silently. Spaces around 宜, a comment after a reading and a CR LF ending leave no trace in the
  // stored strings.
  SaidokuList list = saidoku(
      "未?ダ!ズ\n"
      "\n"
      "% 注だけの行\n"
      "   \n"
      "将?ニ!ント=ス|ント=ス-ル  % 行末の注\n"
      " 宜 ?シク!ベ-シ\r\n",
      &out);
  EXPECT_EQ(out, "");
  ASSERT_NE(list, nullptr);
  const saidoku_entry *yoroshiku = list.get();
  EXPECT_STREQ(yoroshiku->kanji, "宜");
  EXPECT_STREQ(yoroshiku->okuri, "シク");
  EXPECT_EQ(yoroshiku->okuri_len, 6);
  expect_fields(yoroshiku->readings, {"ベ", "ベシ", "", 0, 0});

  const saidoku_entry *masani = yoroshiku->next;
  EXPECT_STREQ(masani->kanji, "将");
  // ント=ス-ル splits at "=" into pre ント and the rest, and at "-" into yomi ス and the ending ル. The
  // pattern joins the three without the separators, giving ントスル. pre_len counts bytes, so two kana
  // make 6.
  expect_fields(masani->readings, {"ス", "ントスル", "ント", 6, 0});
  expect_fields(masani->readings->next, {"ス", "ントス", "ント", 6, 0});

  const saidoku_entry *imada = masani->next;
  EXPECT_STREQ(imada->kanji, "未");
  EXPECT_STREQ(imada->okuri, "ダ");
  expect_fields(imada->readings, {"ズ", "ズ", "", 0, 0});
  EXPECT_EQ(imada->next, nullptr);
}

TEST_F(YomiTablesTest, SaidokuPlaceholdersBeforeAndAfterTheDash) {
  // A placeholder after "-" varies the ending, so yomi stays ベ and pre stays empty. One before "="
  // varies pre, so the head record has レ there with pre_len 3. $k$ expands to シ, ク, キ, ケ and $r$
  // to ラ, リ, ル, レ, both stored in reverse.
  SaidokuList list = saidoku("当?ニ!ベ-$k$\n猶?ホ!$r$=ゴト-シ\n");
  EXPECT_EQ(patterns(list->readings), (Strings{"レゴトシ", "ルゴトシ", "リゴトシ", "ラゴトシ"}));
  expect_fields(list->readings, {"ゴト", "レゴトシ", "レ", 3, 0});
  EXPECT_EQ(patterns(list->next->readings), (Strings{"ベケ", "ベキ", "ベク", "ベシ"}));
  expect_fields(list->next->readings->next->next->next, {"ベ", "ベシ", "", 0, 0});
}

TEST_F(YomiTablesTest, KankunReadingForms) {
  std::string out;
  // The letter after "?" sets the mode: E gives 1, X 0, L -1 and R -2. The line for 於 covers four
  // forms of reading, which are checked below from the last to the first.
  KankunList list = kankun(
      "之?E!ノ\n"
      "而已?L!ノミ\n"
      "於?R!=ニ|-ニ-|ニ=オイ-テ|オイ-\n"
      "也?X!ナリ\n",
      &out);
  EXPECT_EQ(out, "");
  const kankun_entry *nari = list.get();
  EXPECT_EQ(nari->mode, 0);
  const kankun_entry *oite = nari->next;
  EXPECT_STREQ(oite->kanji, "於");
  EXPECT_EQ(oite->mode, -2);
  const yomi_record *r = oite->readings;
  // A closing "-" with nothing after it is recorded as tail -1 and adds nothing to the pattern.
  expect_fields(r, {"オイ", "オイ", "", 0, -1});
  expect_fields(r->next, {"オイ", "ニオイテ", "ニ", 3, 0});
  // From -ニ-: the text between two dashes goes into the pattern while yomi stays empty.
  expect_fields(r->next->next, {"", "ニ", "", 0, -1});
  // From =ニ: a "=" with nothing before it gives pre_len -1, which tells it apart from a reading
  // without "=", where pre_len is 0.
  expect_fields(r->next->next->next, {"ニ", "ニ", "", -1, 0});
  const kankun_entry *nomi = oite->next;
  EXPECT_STREQ(nomi->kanji, "而已");
  EXPECT_EQ(nomi->mode, -1);
  const kankun_entry *no = nomi->next;
  EXPECT_STREQ(no->kanji, "之");
  EXPECT_EQ(no->mode, 1);
  expect_fields(no->readings, {"ノ", "ノ", "", 0, 0});
}

TEST_F(YomiTablesTest, KankunPlaceholdersBeforeAndAfterTheDash) {
  KankunList list = kankun("使?R!$r$=シ-ム\n不?R!ザ-$r$\n");
  EXPECT_EQ(patterns(list->readings), (Strings{"ザレ", "ザル", "ザリ", "ザラ"}));
  for (const yomi_record *r = list->readings; r != nullptr; r = r->next) EXPECT_STREQ(r->yomi, "ザ");
  const yomi_record *shimu = list->next->readings;
  EXPECT_EQ(patterns(shimu), (Strings{"レシム", "ルシム", "リシム", "ラシム"}));
  expect_fields(shimu, {"シ", "レシム", "レ", 3, 0});
}

TEST_F(YomiTablesTest, SaidokuLinesOutsideTheFormatAreReported) {
  std::string out;
  SaidokuList list = saidoku(
      "未ダ!ズ\n"
      "未?ダズ\n"
      "未?ダ!\n"
      "未?ダ!ズ-ル-\n"
      "未?ダ!ア=イ=ウ\n"
      "未?ダ!$k$\n"
      "未?ダ!$k$=ズ-$r$\n"
      "未未未?ダ!ズ\n"
      "未?ダダダダダ!ズ\n"
      "未?ダ!アイウエ\n"
      "未?ダ!ズ-$z$\n"
      "?ダ!ズ\n"
      "未?ダ!ズ||ザ-ル\n"
      "未?ダ!ア-イ=ウ\n",
      &out);
  EXPECT_EQ(
      out,
      "saidoku.tblの1行目: 「?」がないので読み飛ばします。\n"
      "saidoku.tblの2行目: 「!」がないので読み飛ばします。\n"
      "saidoku.tblの3行目: 読みがないので読み飛ばします。\n"
      "saidoku.tblの4行目: 読み「ズ-ル-」に「-」が二つあるので読み飛ばします。\n"
      "saidoku.tblの5行目: 読み「ア=イ=ウ」に「=」が二つあるので読み飛ばします。\n"
      "saidoku.tblの6行目: 読み「$k$」は読みそのものに略号があるので読み飛ばします。\n"
      "saidoku.tblの7行目: 読み「$k$=ズ-$r$」は「-」の前と後に略号があるので読み飛ばします。\n"
      "saidoku.tblの8行目: 見出し「未未未」が6バイトを超えるので読み飛ばします。\n"
      "saidoku.tblの9行目: 送り仮名「ダダダダダ」が12バイトを超えるので読み飛ばします。\n"
      "saidoku.tblの10行目: 読み「アイウエ」の読みそのもの「アイウエ」が9バイトを超えるので読み飛ばします。\n"
      "saidoku.tblの11行目: 読み「ズ-$z$」の略号の行「z」がないので読み飛ばします。\n"
      "saidoku.tblの12行目: 見出しがないので読み飛ばします。\n"
      "saidoku.tblの13行目: 空の読みを読み飛ばします。\n"
      "saidoku.tblの14行目: 読み「ア-イ=ウ」は「=」の前に「-」があるので読み飛ばします。\n");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(patterns(list->readings), (Strings{"ザル", "ズ"}));
  EXPECT_EQ(list->next, nullptr);  // the line whose only reading was dropped left no entry
}

TEST_F(YomiTablesTest, KankunLinesOutsideTheFormatAreReported) {
  std::string out;
  KankunList list = kankun(
      "之?EL!ノ\n"
      "之?!ノ\n"
      "之?E!ノ-ミ-ア\n"
      "之?E!ノ-ミ-\n",
      &out);
  EXPECT_EQ(out,
            "kankun.tblの1行目: 「?」の後に検索方向の文字が一つだけではないので読み飛ばします。\n"
            "kankun.tblの2行目: 「?」の後に検索方向の文字が一つだけではないので読み飛ばします。\n"
            "kankun.tblの3行目: 読み「ノ-ミ-ア」は二つ目の「-」の後に文字があるので読み飛ばします。\n");
  ASSERT_NE(list, nullptr);
  expect_fields(list->readings, {"", "ノミ", "", 0, -1});
}

TEST_F(YomiTablesTest, MissingTablesAreReported) {
  std::string out = printed([] { EXPECT_EQ(readdata_sai(), nullptr); });
  EXPECT_EQ(out, "再読文字のデータファイルが開けません!\n");

  out = printed([] { EXPECT_EQ(readdata_kanakan(), nullptr); });
  // This loader also prints the path and the system error. The expected text is built from
  // cdir_name, strerror and ENOENT at run time, so it does not depend on the directory or on the
  // wording of the platform.
  EXPECT_EQ(out,
            "ひらがなにすべき漢字のデータファイルが開けません!\n"
            "データファイル" +
                std::string(cdir_name()) +
                "kankun.tblが開けません!\n"
                "print error string by strerror: " +
                std::strerror(ENOENT) +
                "\n"
                "print error code: " +
                std::to_string(ENOENT) + "\n");
}

}  // namespace
}  // namespace ribaso::test
