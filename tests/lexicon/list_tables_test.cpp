// The kanji lists and the variant table: keys, comments, the first line,
// rings of variant groups, and the lookups find_itai and itai_kanji_comp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/lexicon_state.h"
#include "lexicon_fixture.h"

namespace ribaso::test {
namespace {

using Strings = std::vector<std::string>;

// The first line, 使, is missing from the result because the loader never takes it as data. New
// entries go to the head, so the keys come out in reverse file order. A line holding nothing but a
// comment is passed over without a message, while the blank line is reported.
TEST_F(LexiconTest, KanjiListKeepsWhatStandsBeforePercent) {
  table("siyeki.tbl", "使\n令\n%注\n教 %注\n\n使令遣\n使令\n");
  kan_list_entry *list = nullptr;
  std::string out = printed([&] { list = read_kan_list("siyeki.tbl", "使役の助動詞で読む漢字"); });
  KanList owned(list, free_kan_list);
  EXPECT_EQ(keys(list), (Strings{"使令", "教", "令"}));
  EXPECT_EQ(out,
            "siyeki.tblの5行目: 空行なので読み飛ばします。\n"
            "siyeki.tblの6行目: 見出し「使令遣」が7バイトを超えるので読み飛ばします。\n");
}

TEST_F(LexiconTest, MissingKanjiListIsReported) {
  std::string out =
      printed([] { EXPECT_EQ(read_kan_list("hiteihukusi.tbl", "否定の副詞となる漢字"), nullptr); });
  EXPECT_EQ(out, "否定の副詞となる漢字のデータファイルが開けません。\n");
}

// Follows next, not ring: the ring links of a group lead back to their start, so a walk along them
// would never reach nullptr.
std::vector<std::string> chain_texts(const itai_node *n) {
  std::vector<std::string> out;
  for (; n != nullptr; n = n->next) out.emplace_back(n->text);
  return out;
}

TEST_F(LexiconTest, VariantGroupsFormRingsKeyToLastVariantBackToFirst) {
  table("itaiji.tbl", "學?学\n學?学\n弁?辨?辯 %注\n%注\n");
  // The lookups below take no list argument, so the loaded table has to be stored in the shared
  // state first.
  lexicon_state().root_itai = readdata_itai();
  const itai_node *chain = find_root_itai();
  // The opening 學?学 is skipped as the first line, so the pair appears once. In 弁?辨?辯 the key is
  // stored first and ends up last of its group.
  EXPECT_EQ(chain_texts(chain), (Strings{"辯", "辨", "弁", "学", "學"}));
  const itai_node *key = find_itai("弁");
  ASSERT_NE(key, nullptr);
  EXPECT_STREQ(key->ring->text, "辯");
  EXPECT_STREQ(key->ring->ring->text, "辨");
  EXPECT_EQ(key->ring->ring->ring, key);
  // Matching looks at the first character, so the 而 that follows does not matter.
  EXPECT_STREQ(find_itai("学而")->text, "学");
  EXPECT_EQ(find_itai("中"), nullptr);

  struct Case {
    const char *a;
    const char *b;
    int result;
  };
  // The result is 0 for two characters of one group, whichever comes first, and also for 中 against
  // itself although no group holds it. Different characters without a shared group give 1.
  const Case cases[] = {
      {"弁", "辯", 0},   {"辨", "弁", 0}, {"辯", "辨", 0}, {"弁", "辨", 0}, {"辯", "弁", 0},
      {"学", "學也", 0}, {"弁", "学", 1}, {"中", "中", 0}, {"中", "弁", 1}, {"弁", "、", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    EXPECT_EQ(itai_kanji_comp(c.a, c.b), c.result);
  }
}

TEST_F(LexiconTest, VariantLinesOutsideTheFormatAreReported) {
  table("itaiji.tbl", "% title\n說\n說?%注\n?説\n說?說說\n\n說?説\n");
  std::string out = printed([] { lexicon_state().root_itai = readdata_itai(); });
  EXPECT_EQ(chain_texts(find_root_itai()), (Strings{"説", "說"}));
  EXPECT_EQ(out,
            "itaiji.tblの2行目: 「?」がないので読み飛ばします。\n"
            "itaiji.tblの3行目: 「?」の直後に「%」があるので読み飛ばします。\n"
            "itaiji.tblの4行目: 「?」の前後に文字がないので読み飛ばします。\n"
            "itaiji.tblの5行目: 「說說」は一文字ではないので読み飛ばします。\n"
            "itaiji.tblの6行目: 空行なので読み飛ばします。\n");
}

TEST_F(LexiconTest, MissingVariantTableIsReported) {
  std::string out = printed([] { EXPECT_EQ(readdata_itai(), nullptr); });
  EXPECT_EQ(out, "異体字のデータファイルが開けません！\n");
}

}  // namespace
}  // namespace ribaso::test
