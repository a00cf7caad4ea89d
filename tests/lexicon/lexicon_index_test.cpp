// The kanji index answers what a walk of each list from its head answers, on
// the shipped tables, and follows the lists when they change.
#include "lexicon/lexicon_index.h"

#include <gtest/gtest.h>

#include <string>

#include "lexicon/lexicon_state.h"
#include "lexicon_fixture.h"
#include "text/kana_string.h"

namespace ribaso::test {
namespace {

// The node types keep their key in differently named fields; these overloads let one template walk
// them all. A new list type needs its own overload here.
const char *key_text(const lex_entry *n) { return n->key; }
const char *key_text(const kan_list_entry *n) { return n->key; }
const char *key_text(const kankun_entry *n) { return n->kanji; }
const char *key_text(const saidoku_entry *n) { return n->kanji; }
const char *key_text(const itai_node *n) { return n->text; }

// What the lookups did before the index: the first node whose key begins
// with the kanji.
template <class Node>
const Node *walk(const Node *head, const char *kanji) {
  for (const Node *n = head; n != nullptr; n = n->next) {
    // The comparison covers the leading kanji, so "常" also finds a node keyed "常也". Where several
    // nodes share that kanji, the one nearest the head wins.
    if (kanji_cmp(kanji, key_text(n)) == 0) return n;
  }
  return nullptr;
}

// Every key's first kanji of every list, looked up in every list.
template <class Node>
void expect_walks_agree(const Node *keys_from, int *checked) {
  for (const Node *k = keys_from; k != nullptr; k = k->next) {
    const char *kanji = key_text(k);
    SCOPED_TRACE(kanji);
    const KanjiLexicon *entries = kanji_lexicon(kanji);
    // A key that does not start with an indexable kanji must have no index entry. It is skipped
    // without being counted.
    if (kanji_key(kanji) == 0) {
      EXPECT_EQ(entries, nullptr);
      continue;
    }
    // A failed ASSERT leaves this function only, so the caller goes on with the next list.
    ASSERT_NE(entries, nullptr);
    const LexiconState &s = read_lexicon_state();
    // These compare pointers, so the index must hold the very node the walk stops at, not another
    // one with an equal key. A kanji missing from a list must give null on both sides.
    EXPECT_EQ(entries->okuri, walk<lex_entry>(s.root_okuri, kanji));
    EXPECT_EQ(entries->okikana, walk<lex_entry>(s.okikana_root, kanji));
    EXPECT_EQ(entries->hendoku, walk<lex_entry>(s.hendoku_moji, kanji));
    EXPECT_EQ(entries->hendoku2, walk<lex_entry>(s.hendoku_moji2, kanji));
    EXPECT_EQ(entries->hendoku3, walk<lex_entry>(s.hendoku_moji3, kanji));
    EXPECT_EQ(entries->hendoku4, walk<lex_entry>(s.hendoku_moji4, kanji));
    EXPECT_EQ(entries->hendoku5, walk<lex_entry>(s.hendoku_moji5, kanji));
    EXPECT_EQ(entries->daisi, walk<lex_entry>(s.daisi, kanji));
    EXPECT_EQ(entries->fukusi, walk<lex_entry>(s.fukusi, kanji));
    EXPECT_EQ(entries->kaisi, walk<lex_entry>(s.kaisi, kanji));
    EXPECT_EQ(entries->no_hendoku, walk<lex_entry>(s.no_hendoku, kanji));
    EXPECT_EQ(entries->siyeki, walk<kan_list_entry>(s.siyeki, kanji));
    EXPECT_EQ(entries->hitei_hukusi, walk<kan_list_entry>(s.hitei_hukusi, kanji));
    EXPECT_EQ(entries->kanakan, walk<kankun_entry>(s.kanakan_moji, kanji));
    EXPECT_EQ(entries->saidoku, walk<saidoku_entry>(s.saidoku_moji, kanji));
    EXPECT_EQ(entries->itai, walk<itai_node>(s.root_itai, kanji));
    // first_keyed is given the list head instead of a field of the entry, and must reach the same
    // node.
    for (const lex_entry *list : {s.root_okuri, s.hendoku_moji, s.hendoku_moji5, s.daisi, s.no_hendoku}) {
      EXPECT_EQ(first_keyed(list, kanji), walk(list, kanji));
    }
    EXPECT_EQ(first_keyed(s.saidoku_moji, kanji), walk<saidoku_entry>(s.saidoku_moji, kanji));
    // This counts nodes, not distinct kanji: a kanji that heads several keys is checked and
    // counted again for each.
    ++*checked;
  }
}

TEST_F(LexiconTest, IndexFindsWhatAWalkOfEachShippedListFinds) {
  dir_.copy_repo_data();
  printed(load_lexicon);
  const LexiconState &s = read_lexicon_state();
  int checked = 0;
  for (const lex_entry *list :
       {s.root_okuri, s.okikana_root, s.hendoku_moji, s.hendoku_moji2, s.hendoku_moji3, s.hendoku_moji4,
        s.hendoku_moji5, s.daisi, s.fukusi, s.kaisi, s.no_hendoku}) {
    expect_walks_agree(list, &checked);
  }
  expect_walks_agree(s.siyeki, &checked);
  expect_walks_agree(s.hitei_hukusi, &checked);
  expect_walks_agree(s.kanakan_moji, &checked);
  expect_walks_agree(s.saidoku_moji, &checked);
  expect_walks_agree(s.root_itai, &checked);
  // Empty lists would pass all the comparisons above without making any, so a minimum count is
  // required.
  EXPECT_GT(checked, 500);
  EXPECT_EQ(kanji_lexicon("、"), nullptr);
  EXPECT_EQ(kanji_lexicon(""), nullptr);
}

TEST_F(LexiconTest, IndexFollowsTheListsWhenTheyChange) {
  table("fukusi.tbl", "% title\n常!ニ\n常也!ニシテ\n");
  printed(load_lexicon);
  ASSERT_NE(kanji_lexicon("常"), nullptr);
  // Both lines begin with "常", and the loader puts the later one nearer the head, so "常也" is the
  // node found.
  EXPECT_STREQ(kanji_lexicon("常")->fukusi->key, "常也");  // the later line governs
  // One entry serves all the lists, so a kanji known from a single table has null for the others.
  EXPECT_EQ(kanji_lexicon("常")->daisi, nullptr);

  reset_lexicon();
  // The earlier lookups have already filled the index, so this fails if it keeps entries for lists
  // that are gone.
  EXPECT_EQ(kanji_lexicon("常"), nullptr);

  // A list that is no loaded head is walked.
  LexList own(readdata_short_okuri("fukusi.tbl", "副詞", "NTYMO"), free_lex_entries);
  // This list belongs to the test and is not reachable from the lexicon state, so the index cannot
  // answer for it.
  EXPECT_STREQ(first_keyed(own.get(), "常")->key, "常也");
  // "也" stands only second in "常也", and a lookup goes by the first kanji.
  EXPECT_EQ(first_keyed(own.get(), "也"), nullptr);

  table("itaiji.tbl", "% title\n常?嘗\n");
  // The head is assigned directly, without load_lexicon, and the next lookup must still notice it.
  // From here the lexicon state owns the list, and TearDown releases it through reset_lexicon.
  lexicon_state().root_itai = readdata_itai();
  ASSERT_NE(kanji_lexicon("嘗"), nullptr);
  EXPECT_STREQ(kanji_lexicon("嘗")->itai->text, "嘗");
  // "常" has an entry again, now through the variant table. Its fukusi stays null although the
  // test's own list holds "常也", because that list is not part of the state.
  EXPECT_EQ(kanji_lexicon("常")->fukusi, nullptr);
}

}  // namespace
}  // namespace ribaso::test
