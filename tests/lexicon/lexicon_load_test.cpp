// Loading the whole lexicon: the start-up order and descriptions (seen in
// the messages for missing tables), each table in its own list head with its
// own letter set, and the shipped tables loading without a word.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexicon_fixture.h"

namespace ribaso::test {
namespace {

TEST_F(LexiconTest, MissingTablesAreReportedInStartUpOrder) {
  std::string out = printed(load_lexicon);
  EXPECT_EQ(out,
            "ひらがなにすべき漢字のデータファイルが開けません!\n"
            "データファイル" +
                std::string(cdir_name()) +
                "kankun.tblが開けません!\n"
                "print error string by strerror: No such file or directory\n"
                "print error code: 2\n"
                "再読文字のデータファイルが開けません!\n"
                "異体字のデータファイルが開けません！\n"
                "特殊な送り仮名のデータファイルが開けません。\n"
                "他に挟まれる助字のデータファイルが開けません。\n"
                "特殊な返読文字のデータファイルが開けません。\n"
                "別の読み方をする返読文字用の補助リスト１のデータファイルが開けません。\n"
                "別の読み方をする返読文字用の補助リスト２のデータファイルが開けません。\n"
                "別の読み方をする返読文字用の補助リスト３のデータファイルが開けません。\n"
                "別の読み方をする返読文字用の補助リスト４のデータファイルが開けません。\n"
                "代詞のデータファイルが開けません。\n"
                "副詞のデータファイルが開けません。\n"
                "介詞のデータファイルが開けません。\n"
                "使役の助動詞で読む漢字のデータファイルが開けません。\n"
                "否定の副詞となる漢字のデータファイルが開けません。\n"
                "返読文字と紛れやすい漢字のデータファイルが開けません。\n");
  EXPECT_EQ(find_root_kanakan(), nullptr);
  EXPECT_EQ(find_hendoku_moji(), nullptr);
}

TEST_F(LexiconTest, EachTableLandsInItsOwnHeadWithItsOwnLetters) {
  const std::pair<const char *, const char *> tables[] = {
      {"okuri.tbl", "曰!ク"},        {"okikana.tbl", "而!テ"},    {"hendoku.tbl", "有?E!リ"},
      {"hendoku2.tbl", "為?T!ル"},   {"hendoku3.tbl", "与?N!ル"}, {"hendoku4.tbl", "如?N!カ"},
      {"hendoku5.tbl", "若?N!カ"},   {"daisi.tbl", "吾?DN!ガ"},   {"fukusi.tbl", "常?O!ニ"},
      {"kaisi.tbl", "於?O!ニ"},      {"siyeki.tbl", "使"},        {"hiteihukusi.tbl", "不"},
      {"nonhendoku.tbl", "自?N!ラ"}, {"itaiji.tbl", "學?学"},
  };
  for (const auto &[name, line] : tables) table(name, std::string("% title\n") + line + "\n");
  table("saidoku.tbl", "未?ダ!ズ\n");
  table("kankun.tbl", "之?E!ノ\n");
  std::string out = printed(load_lexicon);
  EXPECT_EQ(out,
            "代詞の属性設定にNはありません\n"
            "介詞の属性設定にOはありません\n"
            "返読文字と紛れやすい漢字の属性設定にNはありません\n");

  const std::pair<const lex_entry *, const char *> heads[] = {
      {find_root_okuri(), "曰"},    {find_root_okikana(), "而"},  {find_hendoku_moji(), "有"},
      {find_hendoku_moji2(), "為"}, {find_hendoku_moji3(), "与"}, {find_hendoku_moji4(), "如"},
      {find_hendoku_moji5(), "若"}, {find_root_daisi(), "吾"},    {find_fukusi(), "常"},
      {find_root_kaisi(), "於"},    {find_no_hendoku(), "自"},
  };
  for (const auto &[head, key] : heads) {
    ASSERT_NE(head, nullptr) << key;
    EXPECT_STREQ(head->key, key);
  }
  EXPECT_EQ(find_hendoku_moji()->attr, 6630);
  EXPECT_EQ(find_root_daisi()->attr, -1);
  EXPECT_EQ(find_fukusi()->attr, 37);
  EXPECT_EQ(find_root_kaisi()->attr, 1);
  EXPECT_STREQ(find_siyeki()->key, "使");
  EXPECT_STREQ(find_hitei_hukusi()->key, "不");
  EXPECT_STREQ(find_root_itai()->text, "学");
  EXPECT_STREQ(find_root_saidoku()->kanji, "未");
  EXPECT_STREQ(find_root_kanakan()->kanji, "之");

  reset_lexicon();
  EXPECT_EQ(find_root_okuri(), nullptr);
  EXPECT_EQ(find_root_itai(), nullptr);
  EXPECT_EQ(find_root_kanakan(), nullptr);
}

TEST_F(LexiconTest, ShippedTablesLoadWithoutAnyMessage) {
  dir_.copy_repo_data("list");
  EXPECT_EQ(printed(load_lexicon), "");
  const void *heads[] = {
      find_root_okuri(),    find_root_okikana(),  find_hendoku_moji(),  find_hendoku_moji2(),
      find_hendoku_moji3(), find_hendoku_moji4(), find_hendoku_moji5(), find_root_daisi(),
      find_fukusi(),        find_root_kaisi(),    find_no_hendoku(),    find_siyeki(),
      find_hitei_hukusi(),  find_root_itai(),     find_root_saidoku(),  find_root_kanakan()};
  for (const void *head : heads) EXPECT_NE(head, nullptr);
}

}  // namespace
}  // namespace ribaso::test
