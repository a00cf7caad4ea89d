// The kana rows behind "$x$", writing a kana over placeholders, expanding a
// placeholder reading into one record per kana (in chain order), and
// matching a text against prefix + row kana + suffix.
#include "lexicon/kana_abbrev.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lexicon_fixture.h"

namespace ribaso {
namespace {

using test::patterns;
using test::texts;

// The indices probe the ends of the rows: the last valid index is the row length minus one, so 'u'
// with 13 kana gives "ウ" at 12 and an empty string at 13. An unknown letter, a negative index and
// the capital 'U' also give an empty string and not a null pointer, which EXPECT_STREQ would tell
// apart.
TEST(KanaAbbrevTest, HojoHandsOutTheKanaOfEachRow) {
  struct Case {
    char letter;
    int index;
    const char *kana;
  };
  const Case cases[] = {
      {'u', 0, "ク"},  {'u', 12, "ウ"}, {'u', 13, ""},   {'z', 0, ""},   {'a', 8, "ラ"},  {'a', 9, ""},
      {'e', 13, "ヘ"}, {'g', 3, "カ"},  {'i', 11, "ニ"}, {'k', 0, "シ"}, {'m', 13, "シ"}, {'q', 4, "シ"},
      {'r', 3, "レ"},  {'s', 5, "ズ"},  {'u', -1, ""},   {'U', 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(1, c.letter) + " " + std::to_string(c.index));
    EXPECT_STREQ(hojo(c.letter, c.index), c.kana);
  }
  // A kana added to 'r' or 'k' changes its count here and also the chains that the expansion tests
  // below expect.
  const std::pair<char, int> lengths[] = {{'a', 9},  {'e', 14}, {'g', 4}, {'i', 12}, {'k', 4},
                                          {'m', 14}, {'q', 5},  {'r', 4}, {'s', 6},  {'u', 13}};
  for (const auto &[letter, length] : lengths) EXPECT_EQ(kana_row_length(letter), length) << letter;
}

TEST(KanaAbbrevTest, DlReplaceWritesTheKanaOverEveryPlaceholder) {
  // The text is an array because dl_replace writes into it. "$u$" and a kana are both three bytes
  // in UTF-8, so the string keeps its length: six bytes before and after.
  char one[] = "$u$ル";
  EXPECT_STREQ(dl_replace(one, "ク"), "クル");
  char two[] = "ト$r$ノ$r$";
  EXPECT_STREQ(dl_replace(two, "ラ"), "トラノラ");
  char cut_off[] = "ア$u";  // too short to hold a kana: left alone rather than overrun
  EXPECT_STREQ(dl_replace(cut_off, "ク"), "ア$u");
}

TEST(KanaAbbrevTest, ScanPlaceholdersFindsTheRowLetterOrAMalformedOne) {
  struct Case {
    const char *text;
    int result;
    char letter;
  };
  // The result is 0 for no placeholder, 1 for well-formed ones and -1 for a malformed one. With
  // two placeholders the later letter is reported, so "$r$ト$k$" gives 'k'.
  const Case cases[] = {{"ズ", 0, '\0'},  {"$u$ル", 1, 'u'},  {"$r$ト$k$", 1, 'k'}, {"ア$u", -1, '\0'},
                        {"$$", -1, '\0'}, {"$ab$", -1, '\0'}, {"$ア$", -1, '\0'}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    char letter = '\0';
    EXPECT_EQ(scan_placeholders(c.text, &letter), c.result);
    if (c.result == 1) {
      EXPECT_EQ(letter, c.letter);
    }
  }
}

// Puts a heap node ahead of next and returns it as the new head. The text must fit the node's
// fixed buffer, since strcpy does not check.
lex_reading *lex_reading_of(const char *text, lex_reading *next) {
  auto *r = static_cast<lex_reading *>(std::malloc(sizeof(lex_reading)));
  std::strcpy(r->text, text);
  r->len = static_cast<int>(std::strlen(text));
  r->next = next;
  return r;
}

TEST(KanaAbbrevTest, ExpandKanaAbbPutsTheLaterKanaAheadOfTheFirst) {
  lex_reading *earlier = lex_reading_of("ア", nullptr);
  // The 6 is the byte length of "$r$ル" and of each expansion. Row 'r' runs ラ, リ, ル, レ, and each
  // new record goes to the front, so the chain reads backwards and ends in the untouched earlier
  // node.
  lex_reading *head = expand_kana_abb(lex_reading_of("$r$ル", earlier), 'r', 6);
  EXPECT_EQ(texts(head), (std::vector<std::string>{"レル", "ルル", "リル", "ラル", "ア"}));
  for (const lex_reading *r = head; r != earlier; r = r->next) EXPECT_EQ(r->len, 6);
  free_lex_readings(head);

  // With nothing to expand, the call returns the old next node, which the test must still free.
  lex_reading *kept = lex_reading_of("ア", nullptr);
  EXPECT_EQ(expand_kana_abb(lex_reading_of("$z$ル", kept), 'z', 6), kept);  // no row: the reading is dropped
  free_lex_readings(kept);
}

// The lengths are in bytes and must match the strings. calloc zeroes the fields not set here.
yomi_record *yomi_of(const char *pre, const char *yomi, const char *pattern, yomi_record *next) {
  auto *r = static_cast<yomi_record *>(std::calloc(1, sizeof(yomi_record)));
  std::strcpy(r->pre, pre);
  std::strcpy(r->yomi, yomi);
  std::strcpy(r->pattern, pattern);
  r->pre_len = static_cast<int>(std::strlen(pre));
  r->yomi_len = static_cast<int>(std::strlen(yomi));
  r->pattern_len = static_cast<int>(std::strlen(pattern));
  r->tail = -1;
  r->next = next;
  return r;
}

TEST(KanaAbbrevTest, ExpandKanaKindOneFillsPreAndPatternKindTwoOnlyThePattern) {
  yomi_record *earlier = yomi_of("", "ズ", "ズ", nullptr);
  // Kind 1 takes its row letter from the second argument, kind 2 from the third; the unused one is
  // '\0'.
  yomi_record *before = expand_kana(yomi_of("$k$", "ゴト", "$k$ゴト", earlier), 'k', '\0', 1);
  EXPECT_EQ(patterns(before), (std::vector<std::string>{"ケゴト", "キゴト", "クゴト", "シゴト", "ズ"}));
  for (const yomi_record *r = before; r != earlier; r = r->next) {
    EXPECT_STREQ(r->yomi, "ゴト");
    // The first three bytes of the pattern are its first kana, so this checks that pre and pattern
    // received the same one.
    EXPECT_EQ(std::string(r->pattern).substr(0, 3), r->pre);
    EXPECT_EQ(r->pattern_len, 9);
    EXPECT_EQ(r->tail, -1);
  }
  free_yomi_records(before);

  yomi_record *after = expand_kana(yomi_of("ノ", "ベ", "ノベ$k$", nullptr), '\0', 'k', 2);
  EXPECT_EQ(patterns(after), (std::vector<std::string>{"ノベケ", "ノベキ", "ノベク", "ノベシ"}));
  for (const yomi_record *r = after; r != nullptr; r = r->next) EXPECT_STREQ(r->pre, "ノ");
  free_yomi_records(after);

  yomi_record *kept = yomi_of("", "ズ", "ズ", nullptr);
  EXPECT_EQ(expand_kana(yomi_of("", "ベ", "ベ$z$", kept), '\0', 'z', 2), kept);
  free_yomi_records(kept);
}

TEST(KanaAbbrevTest, AbbIncludedCmpTriesEveryKanaOfTheRow) {
  struct Case {
    const char *text;
    const char *prefix;
    char letter;
    const char *suffix;
    int test;
    int result;
  };
  // In these cases test 1 wants the whole text to equal prefix + kana + suffix, 2 wants the text
  // to begin with it, 3 to end with it and 4 to contain it. So "リルト" with row 'r' and suffix "ル"
  // fails 1 but passes 2. The result is 0 for a match, as with strcmp, and 1 otherwise, also for
  // an unknown row or test number.
  const Case cases[] = {
      {"アル", "", 'm', "", 3, 0},       {"ヨシ", "", 'm', "", 3, 0},     {"アニ", "", 'm', "", 3, 1},
      {"ヨルガ", "", 'm', "ガ", 3, 0},   {"ヨニガ", "", 'm', "ガ", 3, 1}, {"リル", "", 'r', "ル", 1, 0},
      {"リルト", "", 'r', "ル", 1, 1},   {"リルト", "", 'r', "ル", 2, 0}, {"アリルト", "", 'r', "ル", 2, 1},
      {"アリルト", "", 'r', "ル", 4, 0}, {"トセ", "ト", 's', "", 1, 0},   {"アル", "", 'z', "", 3, 1},
      {"アル", "", 'm', "", 5, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.letter + " test " + std::to_string(c.test));
    EXPECT_EQ(abb_included_cmp(c.text, c.prefix, c.letter, c.suffix, c.test), c.result);
  }
}

TEST(KanaAbbrevTest, AbbIncludedCmpRefusesACandidateLongerThanItsBuffer) {
  // The prefix has 12 bytes and a kana adds 3, so the candidate needs 15. Without the limit this
  // text would match, since "ル" is in row 'm'. The message is expected once, not once for each
  // kana of the row.
  std::string out =
      test::printed([] { EXPECT_EQ(abb_included_cmp("アイウエル", "アイウエ", 'm', "", 3), 1); });
  EXPECT_EQ(out, "略号の照合文字列「アイウエ…」が13バイトを超えるので照合しません。\n");
}

}  // namespace
}  // namespace ribaso
