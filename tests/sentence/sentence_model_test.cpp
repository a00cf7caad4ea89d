// The sentence tables and the per-run input state: slot access and its
// bounds, the resets the analysis makes between attempts, the release of the
// records, the message text of a run of entries, and the state reset.
#include "sentence/sentence_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/kana_string.h"

namespace ribaso {
namespace {

// Checks the two parallel tables of a sentence, one of characters and one of return marks, and the
// input state kept beside them. An appended pair of records belongs to the tables until index_free
// releases it, while records that never got in, or were forgotten by index_init, stay with the
// test, which frees them itself. The build helper fills the tables through the public calls, and
// the fixture resets everything around each test.
class SentenceModelTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_sentence_state(); }
  void TearDown() override { reset_sentence_state(); }

  // One entry per (character, kunjun) pair, as the markup parser would leave them.
  static void build(const std::vector<std::pair<std::string, int>> &entries) {
    // The ASSERT macros only return from this helper; the calling test goes on after a failure
    // here.
    for (const auto &[kanji, kunjun] : entries) {
      kan_entry *e = new_kan_entry();
      ASSERT_NE(e, nullptr);
      // Strictly less, because std::string::copy writes no closing NUL: at least one byte of the
      // field has to stay as the new record left it.
      ASSERT_LT(kanji.size(), sizeof e->kanji);
      kanji.copy(e->kanji, kanji.size());
      e->kunjun = kunjun;
      ASSERT_TRUE(append_kan_index(e, new_kaeri_entry()));
    }
  }
};

// Both lookups answer NULL in three situations: a slot not yet filled (3), a negative index, and
// an index past the table (100, the last slot being 99).
TEST_F(SentenceModelTest, SlotsEndAtTheFirstEmptyOneAndOutsideTheTable) {
  build({{"學", 0}, {"而", 0}, {"時", 0}});
  EXPECT_STREQ(get_kan_index(0)->kanji, "學");
  EXPECT_STREQ(get_kan_index(2)->kanji, "時");
  EXPECT_NE(get_kaeri_index(2), nullptr);
  EXPECT_EQ(get_kan_index(3), nullptr);
  EXPECT_EQ(get_kaeri_index(3), nullptr);
  EXPECT_EQ(get_kan_index(-1), nullptr);
  EXPECT_EQ(get_kan_index(100), nullptr);
  EXPECT_EQ(get_kaeri_index(-1), nullptr);
  EXPECT_EQ(get_kaeri_index(100), nullptr);
}

TEST_F(SentenceModelTest, NewRecordsStartEmpty) {
  kan_entry *e = new_kan_entry();
  kaeri_entry *k = new_kaeri_entry();
  label_record *l = new_label_record();
  EXPECT_STREQ(e->okuri, "");
  EXPECT_EQ(e->label, nullptr);
  EXPECT_EQ(e->kunjun, 0);
  EXPECT_EQ(k->juku, 0);
  EXPECT_EQ(k->level[6], 0);
  EXPECT_STREQ(l->text, "");
  free_kan_entry(e);
  free_kaeri_entry(k);
  free_label_record(l);
}

// A refused pair is not taken over, so the caller still owns both records and must free them. The
// full table has to stay as it was.
TEST_F(SentenceModelTest, AppendRefusesTheHundredAndFirstEntry) {
  std::vector<std::pair<std::string, int>> hundred(kMaxEntries, {"人", 0});
  build(hundred);
  kan_entry *extra = new_kan_entry();
  kaeri_entry *extra_kaeri = new_kaeri_entry();
  EXPECT_FALSE(append_kan_index(extra, extra_kaeri));
  free_kan_entry(extra);
  free_kaeri_entry(extra_kaeri);
  EXPECT_NE(get_kan_index(99), nullptr);
}

TEST_F(SentenceModelTest, IndexFreeReleasesRecordsAndLabelsAndEmptiesTheSlots) {
  build({{"學", 0}, {"而", 0}});
  // The label hangs on the entry and is released with it, so it must not be freed separately.
  get_kan_index(1)->label = new_label_record();
  index_free();  // the leak checker of the sanitizer build sees a forgotten label
  EXPECT_EQ(get_kan_index(0), nullptr);
  EXPECT_EQ(get_kaeri_index(0), nullptr);
}

// index_init empties the slots without freeing the records. If it did free them, the two calls at
// the end of this test would release them a second time.
TEST_F(SentenceModelTest, IndexInitForgetsTheSlots) {
  kan_entry *e = new_kan_entry();
  kaeri_entry *k = new_kaeri_entry();
  ASSERT_TRUE(append_kan_index(e, k));
  index_init();
  EXPECT_EQ(get_kan_index(0), nullptr);
  free_kan_entry(e);
  free_kaeri_entry(k);
}

// The two lists hold kunjun values by slot, before and after the operation.
struct OrderCase {
  const char *operation;
  void (*run)();
  std::vector<int> before;
  std::vector<int> after;
};

// The three differ in which values they spare. kunjun_setup keeps -1 and the positive numbers and
// turns the other negatives into 0; the two clearing functions do the reverse, turning 4 into 0
// and leaving -1 and -5 alone.
TEST_F(SentenceModelTest, OrderResetsTouchOnlyTheirValues) {
  const std::vector<OrderCase> cases = {
      {"kunjun_setup", kunjun_setup, {-1, -5, 3, 0, -2}, {-1, 0, 3, 0, 0}},
      {"clear_set_kanji", clear_set_kanji, {-1, 4, 0, -5}, {-1, 0, 0, -5}},
      {"kunjun_clear", kunjun_clear, {-1, 4, 0, -5}, {-1, 0, 0, -5}},
  };
  for (const OrderCase &c : cases) {
    SCOPED_TRACE(c.operation);
    reset_sentence_state();
    for (int k : c.before) build({{"學", k}});
    c.run();
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(get_kan_index(static_cast<int>(i))->kunjun, c.after[i]) << "slot " << i;
    }
  }
}

// The two clearing functions treat kunjun alike but not the readings: clear_set_kanji empties
// yomi, okuri and its length, whereas kunjun_clear empties yomi only.
TEST_F(SentenceModelTest, ClearingEmptiesReadingsAsTheAnalysisExpects) {
  build({{"學", 2}});
  kan_entry *e = get_kan_index(0);
  auto fill = [](kan_entry *entry) {
    std::string("マナ").copy(entry->yomi, 6);
    std::string("ビテ").copy(entry->okuri, 6);
    // The length is in bytes: two katakana of three bytes each.
    entry->okuri_len = 6;
    std::string("ス").copy(entry->okuri2, 3);
  };
  fill(e);
  clear_set_kanji();
  EXPECT_STREQ(e->yomi, "");
  EXPECT_STREQ(e->okuri, "");
  EXPECT_EQ(e->okuri_len, 0);
  EXPECT_STREQ(e->okuri2, "ス");

  reset_sentence_state();
  build({{"學", 2}});
  // The reset has emptied the slots, so the earlier pointer no longer leads to an entry of the
  // table.
  e = get_kan_index(0);
  fill(e);
  kunjun_clear();
  EXPECT_STREQ(e->yomi, "");
  EXPECT_STREQ(e->okuri, "ビテ");
  EXPECT_EQ(e->okuri_len, 6);
}

// The second argument is the slot after the last one wanted, so (2, 4) joins slots 2 and 3. A 0
// there means up to the end, and a value past the end stops at the last entry. A start outside the
// entries gives an empty string.
TEST_F(SentenceModelTest, KanindexToStrJoinsARunOfEntries) {
  build({{"學", 0}, {"而", 0}, {"時", 0}, {"習", 0}, {"之", 0}});
  EXPECT_STREQ(kanindex_to_str(2, 4), "時習");
  EXPECT_STREQ(kanindex_to_str(0, 0), "學而時習之");
  EXPECT_STREQ(kanindex_to_str(3, 50), "習之");
  EXPECT_STREQ(kanindex_to_str(5, 0), "");
  EXPECT_STREQ(kanindex_to_str(-1, 3), "");
  // The result sits in one shared buffer, so a text has to be used or copied before the next call
  // overwrites it.
  EXPECT_EQ(kanindex_to_str(0, 1), read_temp_error_str());
}

// One hundred characters of four bytes each, the longest UTF-8 form, must come out uncut.
TEST_F(SentenceModelTest, KanindexToStrHoldsAFullSentenceOfLongCharacters) {
  std::vector<std::pair<std::string, int>> longest(kMaxEntries, {"\xF0\xA0\x80\x8B", 0});
  build(longest);
  EXPECT_EQ(std::string(kanindex_to_str(0, 0)).size(), 400u);
}

// add_read_num returns the count after adding. The quote depth takes signed steps, so 2 and then
// -1 leave 1, and the plain text and the reading text each have a depth of their own.
TEST_F(SentenceModelTest, InputStateAccessors) {
  EXPECT_EQ(read_read_num(), 0);
  EXPECT_EQ(add_read_num(), 1);
  EXPECT_EQ(add_read_num(), 2);
  write_read_num(7);
  EXPECT_EQ(read_read_num(), 7);
  write_file_end_flag(1);
  EXPECT_EQ(get_file_end_flag(), 1);
  write_kan_haku_flag(1);
  EXPECT_EQ(get_kan_haku_flag(), 1);
  add_kakko_u(2);
  add_kakko_u(-1);
  EXPECT_EQ(read_kakko_u(), 1);
  init_kakko_u();
  EXPECT_EQ(read_kakko_u(), 0);
  add_kakko_kun_u(1);
  EXPECT_EQ(read_kakko_kun_u(), 1);
  write_non_sai_okiji(3);
  EXPECT_EQ(read_non_sai_okiji(), 3);
  write_unclosed_passage_end(1);
  EXPECT_EQ(get_unclosed_passage_end(), 1);
  write_kan_length(4);
  write_chofuku_n(2);
  EXPECT_EQ(read_kan_length(), 4);
  EXPECT_EQ(read_chofuku_n(), 2);
}

TEST_F(SentenceModelTest, ResetPutsEverythingBack) {
  build({{"學", 0}});
  add_read_num();
  write_file_end_flag(1);
  write_kan_haku_flag(1);
  add_kakko_u(1);
  add_kakko_kun_u(1);
  // The reset value of this field is -1, so 0 is a real change that the reset has to undo.
  write_kan_length(0);
  write_unclosed_passage_end(1);
  write_haku_file_name("haku.txt");
  reset_sentence_state();
  EXPECT_EQ(get_kan_index(0), nullptr);
  EXPECT_EQ(read_read_num(), 0);
  EXPECT_EQ(get_file_end_flag(), 0);
  EXPECT_EQ(get_kan_haku_flag(), 0);
  EXPECT_EQ(read_kakko_u(), 0);
  EXPECT_EQ(read_kakko_kun_u(), 0);
  EXPECT_EQ(read_kan_length(), -1);
  EXPECT_EQ(get_unclosed_passage_end(), 0);
  EXPECT_STREQ(read_haku_file_name(), "");
  EXPECT_EQ(read_haku_line_no(), 0);
}

}  // namespace
}  // namespace ribaso
