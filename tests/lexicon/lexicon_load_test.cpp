// Loading the whole lexicon: the start-up order and descriptions (seen in
// the messages for missing tables), each table in its own list head with its
// own letter set, and the shipped tables loading without a word and in the
// shape their lookups need.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lexicon_fixture.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

// The test writes no table, so each loader fails in turn and the output shows the order of the
// calls. The whole text is compared, so moving a loader or rewording a description fails here. Of
// the sixteen, the kankun table alone also prints its path and the system error.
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
  // A failed load must leave the head null, which the lookups take as an empty list.
  EXPECT_EQ(find_root_kanakan(), nullptr);
  EXPECT_EQ(find_hendoku_moji(), nullptr);
}

// A folder or an empty file in a table's place would otherwise pass as a
// table with no entries and silently drop every mark it gives.
TEST_F(LexiconTest, FolderAndEmptyTablesAreNamed) {
  // On Linux a folder can be opened for reading and fails only at the first read, with EISDIR, so
  // a check of fopen alone would not notice it.
  std::filesystem::create_directories(dir_.path() / "data/list/kankun.tbl");
  table("kaisi.tbl", "");
  const std::string out = printed(load_lexicon);
  const std::string list = cdir_name();
  // The message that names the folder must come directly before the general one for that table.
  // Searching for parts of the output leaves room for the messages of the other tables, which are
  // missing here.
  EXPECT_NE(out.find(list + "kankun.tblはフォルダです。この表は空のまま進みます。\n"
                            "ひらがなにすべき漢字のデータファイルが開けません!\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("print error code: " + std::to_string(EISDIR) + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find(list + "kaisi.tblは空です。この表は空のまま進みます。\n"), std::string::npos) << out;
  EXPECT_EQ(find_root_kanakan(), nullptr);
}

TEST_F(LexiconTest, LinesThatAreNotUtf8AreNamedAndSkipped) {
  table("okuri.tbl", "% title\n\x93\xfa?!\xb8\n曰!ク\n\xed\xa0\x80!ク\n\xe6\x9b\n");
  const std::string out = printed(load_lexicon);
  for (const char *line : {"okuri.tblの2行目: UTF-8ではないバイトがあるので読み飛ばします。\n",
                           "okuri.tblの4行目: UTF-8ではないバイトがあるので読み飛ばします。\n",
                           "okuri.tblの5行目: UTF-8ではないバイトがあるので読み飛ばします。\n"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
  ASSERT_NE(find_root_okuri(), nullptr);
  EXPECT_STREQ(find_root_okuri()->key, "曰");
  EXPECT_EQ(find_root_okuri()->next, nullptr);
}

TEST_F(LexiconTest, EachTableLandsInItsOwnHeadWithItsOwnLetters) {
  // Each table gets a different kanji, so a list stored under the wrong head shows up as a wrong
  // key. The letters after "?" are chosen to include some that a table does not accept.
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
  // The accepted letters differ by table: N is accepted in hendoku3.tbl but refused for 代詞, and O
  // is accepted in fukusi.tbl but refused for 介詞. The messages come in loading order, which is not
  // the order of the array above.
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
    // This also shows that a refused letter does not cost the entry: "吾", "於" and "自" are still
    // loaded.
    ASSERT_NE(head, nullptr) << key;
    EXPECT_STREQ(head->key, key);
  }
  EXPECT_EQ(find_hendoku_moji()->attr, 6630);
  EXPECT_EQ(find_root_daisi()->attr, -1);
  // The same letter O gives 37 here, while the 介詞 entry below, where it was refused, has 1.
  EXPECT_EQ(find_fukusi()->attr, 37);
  EXPECT_EQ(find_root_kaisi()->attr, 1);
  EXPECT_STREQ(find_siyeki()->key, "使");
  EXPECT_STREQ(find_hitei_hukusi()->key, "不");
  // The line is "學?学", yet the head is "学": the member written last comes first in the list.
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
  // An exact comparison with the empty string makes a single warning, refused letter or missing
  // file in the shipped tables fail the test.
  EXPECT_EQ(printed(load_lexicon), "");
  // The lists have different node types, so they are gathered as untyped pointers; only null or
  // not null matters here.
  const void *heads[] = {
      find_root_okuri(),    find_root_okikana(),  find_hendoku_moji(),  find_hendoku_moji2(),
      find_hendoku_moji3(), find_hendoku_moji4(), find_hendoku_moji5(), find_root_daisi(),
      find_fukusi(),        find_root_kaisi(),    find_no_hendoku(),    find_siyeki(),
      find_hitei_hukusi(),  find_root_itai(),     find_root_saidoku(),  find_root_kanakan()};
  for (const void *head : heads) EXPECT_NE(head, nullptr);
}

// Returns the node nearest the head whose key begins with the same kanji as the argument, or null.
// Both sides may be longer than one kanji, since the first character decides.
const lex_entry *first_with_kanji(const lex_entry *list, const char *kanji) {
  for (; list != nullptr; list = list->next) {
    if (kanji_cmp(list->key, kanji) == 0) return list;
  }
  return nullptr;
}

// A reading without kana of its own makes the kanji unread as soon as some
// neighbour carries its pattern, so every reading with kana must come first.
template <typename Entry>
void expect_unread_readings_last(const Entry *list) {
  for (const Entry *e = list; e != nullptr; e = e->next) {
    // The flag starts afresh for each entry, because the order matters only among the readings of
    // one kanji. Several readings without kana may stand together at the end; one with kana after
    // them fails.
    bool unread_seen = false;
    for (const yomi_record *r = e->readings; r != nullptr; r = r->next) {
      if (r->yomi_len == 0) {
        // The length checked is that of yomi, the kana for the kanji itself. Such a reading may
        // still have a pattern that is matched against the neighbours.
        unread_seen = true;
      } else {
        EXPECT_FALSE(unread_seen) << e->kanji << " " << r->pattern;
      }
    }
  }
}

TEST_F(LexiconTest, ShippedTablesAgreeWithTheirLookups) {
  dir_.copy_repo_data("list");
  printed(load_lexicon);
  expect_unread_readings_last(find_root_kanakan());
  expect_unread_readings_last(find_root_saidoku());

  // A not-return-reading ending counts only when no return reading of the
  // kanji opens the okurigana.
  const lex_entry *hendoku[] = {find_hendoku_moji(), find_hendoku_moji2(), find_hendoku_moji3(),
                                find_hendoku_moji4(), find_hendoku_moji5()};
  for (const lex_entry *n = find_no_hendoku(); n != nullptr; n = n->next) {
    for (const lex_entry *list : hendoku) {
      // Only the first node for the kanji in each of the five lists is compared, so a later node
      // with the same kanji is not covered.
      const lex_entry *h = first_with_kanji(list, n->key);
      // A kanji that is missing from this list has no return reading there to conflict with.
      if (h == nullptr) continue;
      for (const lex_reading *ending = n->readings; ending != nullptr; ending = ending->next) {
        for (const lex_reading *r = h->readings; r != nullptr; r = r->next) {
          // A result of 0 means a match, so each ending is tried against each return reading and
          // none may match. The message names the kanji and both texts, which are what to look for
          // in the tables.
          EXPECT_NE(b3_strlcmp(ending->text, r->text), 0) << n->key << " " << ending->text << " " << r->text;
        }
      }
    }
  }

  // A special okurigana is looked up by the kanji that carries it.
  for (const lex_entry *e = find_root_okuri(); e != nullptr; e = e->next) {
    // is_utf_kanji is compared with the byte length of the whole key, so the key must be one kanji
    // and nothing more: "曰" has 3 bytes and must give 3. A kana or a second kanji after it would
    // make the key longer than its first character.
    EXPECT_EQ(is_utf_kanji(e->key), static_cast<int>(std::strlen(e->key))) << e->key;
  }
}

}  // namespace
}  // namespace ribaso::test
