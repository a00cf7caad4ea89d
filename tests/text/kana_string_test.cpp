// The kanji and kana string helpers: their 0/1 answers at prefix, suffix and
// boundary cases, searches that respect characters, replacement within the
// work buffer, and the texts kept for messages.
#include "text/kana_string.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_state.h"

namespace ribaso {
namespace {

// Exercises the string helpers on kanji, kana and mixed text, chiefly through tables whose rows
// name the input and the expected answer. Searches and skips are checked as pointers into the
// input, so a result must be the right position and not merely equal text. Helpers that edit in
// place get a writable copy, and those with a size limit are tried at the limit and one byte past
// it. The fixture resets the text state before each of its tests, since the message texts outlive
// a single call. The key test at the end needs no such state and runs without the fixture.
class KanaStringTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_text_state(); }
};

using Compare = int (*)(const char *, const char *);

// One call of a two-string comparison; name serves the failure trace, and either string may be
// null.
struct CompareCase {
  const char *name;
  Compare compare;
  const char *a;
  const char *b;
  int expected;
};

// As with strcmp, 0 means a match, but every mismatch gives 1, with no ordering. kanji_cmp looks
// at the first kanji only, so "學而" matches "學", while kana_cmp needs the whole strings equal.
// Empty input differs too: two empty strings match for the b3 functions but not for kana_cmp, and
// a null on either side gives 1.
TEST_F(KanaStringTest, ComparisonsAnswerZeroForEqualOrFound) {
  const CompareCase cases[] = {
      {"kanji_cmp", kanji_cmp, "學而", "學", 0},
      {"kanji_cmp", kanji_cmp, "學", "學而", 0},
      {"kanji_cmp", kanji_cmp, "學", "覺", 1},
      {"kanji_cmp", kanji_cmp, "、", "、", 1},
      {"kanji_cmp", kanji_cmp, "\U00020000", "\U00020000之", 0},
      {"kanji_cmp", kanji_cmp, "\U00020000", "\U00020001", 1},
      {"kanji_cmp", kanji_cmp, "學", "", 1},
      {"kanji_cmp", kanji_cmp, nullptr, "學", 1},
      {"kanji_cmp", kanji_cmp, "學", nullptr, 1},
      {"kana_cmp", kana_cmp, "ハ", "ハ", 0},
      {"kana_cmp", kana_cmp, "ハノ", "ハノ", 0},
      {"kana_cmp", kana_cmp, "ハ", "ハノ", 1},
      {"kana_cmp", kana_cmp, "", "", 1},
      {"kana_cmp", kana_cmp, "a", "a", 1},
      {"kana_cmp", kana_cmp, "學", "學", 1},
      {"kana_cmp", kana_cmp, nullptr, "ハ", 1},
      {"b3_strlcmp", b3_strlcmp, "ヲシテ", "ヲ", 0},
      {"b3_strlcmp", b3_strlcmp, "ヲシテ", "ヲシテ", 0},
      {"b3_strlcmp", b3_strlcmp, "ヲシテ", "シ", 1},
      {"b3_strlcmp", b3_strlcmp, "ヲ", "ヲシ", 1},
      {"b3_strlcmp", b3_strlcmp, "", "", 0},
      {"b3_strlcmp", b3_strlcmp, "ヲ", "", 1},
      {"b3_strlcmp", b3_strlcmp, "", "ヲ", 1},
      {"b3_strlcmp", b3_strlcmp, nullptr, "", 1},
      {"b3_strrcmp", b3_strrcmp, "ヲシテ", "シテ", 0},
      {"b3_strrcmp", b3_strrcmp, "ヲシテ", "ヲシテ", 0},
      {"b3_strrcmp", b3_strrcmp, "像", "ハ", 1},  // last two bytes agree, the first does not
      {"b3_strrcmp", b3_strrcmp, "テ", "シテ", 1},
      {"b3_strrcmp", b3_strrcmp, "ヲシテ", "シ", 1},
      {"b3_strrcmp", b3_strrcmp, "", "", 0},
      {"b3_strrcmp", b3_strrcmp, "テ", "", 1},
      {"b3_strrcmp", b3_strrcmp, "", "テ", 1},
      {"b3_strrcmp", b3_strrcmp, "テ", nullptr, 1},
      {"b3_strstr", b3_strstr, "ヲシテ", "ヲ", 0},
      {"b3_strstr", b3_strstr, "ヲシテ", "シ", 0},
      {"b3_strstr", b3_strstr, "ヲシテ", "テ", 0},
      {"b3_strstr", b3_strstr, "ヲシテ", "シテ", 0},
      {"b3_strstr", b3_strstr, "ヲシテ", "テモ", 1},
      {"b3_strstr", b3_strstr, "aハ", "ハ", 1},  // offset 1 is no character boundary
      {"b3_strstr", b3_strstr, "ヲ", "ヲシテ", 1},
      {"b3_strstr", b3_strstr, "", "", 0},
      {"b3_strstr", b3_strstr, "ヲ", "", 1},
      {"b3_strstr", b3_strstr, "", "ヲ", 1},
      {"b3_strstr", b3_strstr, nullptr, nullptr, 1},
  };
  for (const CompareCase &c : cases) {
    // A null operand is replaced by a word because appending a null char pointer to a std::string
    // is undefined.
    SCOPED_TRACE(std::string(c.name) + " " + (c.a ? c.a : "NULL") + " / " + (c.b ? c.b : "NULL"));
    EXPECT_EQ(c.compare(c.a, c.b), c.expected);
  }
}

TEST_F(KanaStringTest, MbStrstrFindsOnlyWholeCharacters) {
  const char *text = "學 而之";
  // EXPECT_EQ on char pointers compares addresses. The offset is 3 bytes for 學, 1 for the space
  // and 3 for 而.
  EXPECT_EQ(mb_strstr(text, "之"), text + 7);
  EXPECT_EQ(mb_strstr(text, " "), text + 3);
  EXPECT_EQ(mb_strstr(text, "學"), text);
  EXPECT_EQ(mb_strstr(text, "\x8B"), nullptr);  // last byte of 之
  EXPECT_EQ(mb_strstr(text, "時"), nullptr);
  EXPECT_EQ(mb_strstr(text, ""), nullptr);
  EXPECT_EQ(mb_strstr("", "之"), nullptr);
  EXPECT_EQ(mb_strstr(nullptr, "之"), nullptr);
  EXPECT_EQ(mb_strstr("學\xE4", "x"), nullptr);  // a cut-off last character ends the walk
  // A broken lead byte takes the next bytes with it: 之 at bytes 1 and 4 is
  // inside characters, and only the one after "a" stands on a boundary.
  EXPECT_EQ(mb_strstr("\xE4\xE4\xB9\x8B\xE4\xB9\x8B", "之"), nullptr);
  // The walk takes three bytes for E4 and two for 8B, so it stands at 0, 3 and 5. The literal is
  // split because an "a" directly after \x8B would be read as another hex digit.
  const char *broken =
      "\xE4\xE4\xB9\x8B"
      "a之";
  EXPECT_EQ(mb_strstr(broken, "之"), broken + 5);
  EXPECT_EQ(mb_strcount("之之x之", "之"), 3);
}

// The copy is three bytes long, or four when the lead byte announces a four-byte character, and
// stops early at the NUL. It is therefore one whole character only when the text starts with a
// three- or four-byte one.
TEST_F(KanaStringTest, MbStrnCopiesThreeOrFourBytesUpToTheNul) {
  struct Case {
    const char *text;
    const char *copied;
  };
  const Case cases[] = {
      {"學而", "學"},
      {"abcd", "abc"},  // a shorter character comes with the bytes after it
      {"ab", "ab"},
      {"\U00020000而", "\U00020000"},
      {"\xF0\xA0", "\xF0\xA0"},
      {"", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_STREQ(mb_strn(c.text), c.copied);
  }
  // Null gives an empty string, not a null pointer.
  EXPECT_STREQ(mb_strn(nullptr), "");
}

// next_kanji searches forward and returns null when there is none; del_kanji steps over one
// leading kanji and otherwise returns its argument unchanged.
TEST_F(KanaStringTest, NextKanjiAndDelKanji) {
  const char *mixed = "ab(まな)學";
  // Two letters, a bracket, two kana of three bytes and a bracket make 10 bytes before 學.
  EXPECT_EQ(next_kanji(mixed), mixed + 10);
  const char *kana_first = "ハ\U00020000";
  EXPECT_EQ(next_kanji(kana_first), kana_first + 3);
  EXPECT_EQ(next_kanji("ハシ、"), nullptr);
  EXPECT_EQ(next_kanji(""), nullptr);
  EXPECT_EQ(next_kanji(nullptr), nullptr);

  const char *kanji = "學而";
  EXPECT_EQ(del_kanji(kanji), kanji + 3);
  const char *wide = "\U00020000a";
  EXPECT_EQ(del_kanji(wide), wide + 4);
  const char *kana = "ハ";
  EXPECT_EQ(del_kanji(kana), kana);
}

// Groups are skipped together or not at all: "(まな)[ぶ]" passes 8 + 5 = 13 bytes, but "(まな)(マ)"
// passes none, because the katakana group spoils the hiragana one before it. An unclosed group,
// mismatched brackets or a cut-off kana also leave the pointer at the start.
TEST_F(KanaStringTest, SkipYomiPassesBracketedHiraganaGroups) {
  struct Case {
    const char *text;
    int skipped;
  };
  const Case cases[] = {
      {"(まな)ビテ", 8}, {"[まな]ビ", 8},     {"()ビ", 2},   {"(まな)[ぶ]ビ", 13},
      {"(マナ)ビテ", 0}, {"(まな)(マ)ビ", 0}, {"(まな", 0},  {"(ま]ビ", 0},
      {"ビ", 0},         {"(ま\xE3\x81", 0},  {"(まゟ)", 8}, {"", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(skip_yomi(c.text), c.text + c.skipped);
  }
  EXPECT_EQ(skip_yomi(nullptr), nullptr);
}

TEST_F(KanaStringTest, CutFromStringStrstrchrAndInitBuf) {
  const char *text = "學而時";
  char cut[16];
  // The end pointer is exclusive, so bytes 3 to 5 are copied, and equal pointers give an empty
  // string.
  EXPECT_STREQ(cut_from_string(cut, text + 3, text + 6), "而");
  EXPECT_STREQ(cut_from_string(cut, text, text), "");

  const char *set = "之而";
  // The order of the second argument decides: 學 is not in the set, 而 is found at byte 3, and 之 at
  // byte 0 is never reached.
  EXPECT_EQ(strstrchr(set, "學而之"), set + 3);
  EXPECT_EQ(strstrchr(set, "學時"), nullptr);
  EXPECT_EQ(strstrchr(set, ""), nullptr);
  EXPECT_EQ(strstrchr(nullptr, "之"), nullptr);

  char buf[4] = {'a', 'b', 'c', 'd'};
  init_buf(buf, 3);
  // The fourth byte must survive. The buffer has no closing NUL after it, so the comparison passes
  // the length explicitly.
  EXPECT_EQ(std::string(buf, 4), std::string("\0\0\0d", 4));
}

// The rows cover replacements of equal length, growing from three to four bytes and shrinking from
// four to three, so the tail has to move both ways.
TEST_F(KanaStringTest, ReplaceKanReplacesEveryOccurrenceWhateverTheLengths) {
  struct Case {
    const char *text;
    const char *from;
    const char *to;
    const char *expected;
  };
  const Case cases[] = {
      {"學學而", "學", "学", "学学而"},
      {"學而學", "學", "\U00020000", "\U00020000而\U00020000"},
      {"\U00020000之", "\U00020000", "學", "學之"},
      {"之學", "學", "学", "之学"},
      {"之而", "學", "学", "之而"},
      {"之ハ", "ハ", "学", "之ハ"},  // only a kanji is replaced
      {"", "學", "学", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // replace_kan is given no size and works to the limit of kTempBufKunSize, so the destination
    // must be that large even for short texts.
    char dst[kTempBufKunSize];
    std::snprintf(dst, sizeof dst, "%s", c.text);
    EXPECT_EQ(replace_kan(dst, c.from, c.to), dst);
    EXPECT_STREQ(dst, c.expected);
  }
}

TEST_F(KanaStringTest, ReplaceKanRefusesAResultThatWouldNotFitTheWorkBuffer) {
  char dst[kTempBufKunSize];
  // 3 + 2043 bytes grow to 4 + 2043 = 2047, which with the NUL fills the buffer exactly.
  const std::string fits = "學" + std::string(kTempBufKunSize - 5, 'a');  // 2047 bytes once widened
  std::snprintf(dst, sizeof dst, "%s", fits.c_str());
  replace_kan(dst, "學", "\U00020000");
  EXPECT_EQ(std::string(dst), "\U00020000" + std::string(kTempBufKunSize - 5, 'a'));

  // One more letter makes 2047 bytes, which still fit before the replacement but would need 2048
  // plus the NUL after it. The text must then stay untouched and a message go to standard output.
  const std::string too_long = "學" + std::string(kTempBufKunSize - 4, 'a');
  std::snprintf(dst, sizeof dst, "%s", too_long.c_str());
  testing::internal::CaptureStdout();
  replace_kan(dst, "學", "\U00020000");
  const std::string message = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::string(dst), too_long);
  EXPECT_NE(message.find("2047"), std::string::npos);
}

// strswp takes no sizes, so both arrays must have room for the longer string and its NUL. A string
// of exactly kStrswpLimit bytes is still exchanged; one byte more is refused with a message, and
// both strings keep their content.
TEST_F(KanaStringTest, StrswpExchangesStringsUpToTheLimit) {
  char a[kStrswpLimit + 1] = "ハ";
  char b[kStrswpLimit + 1] = "ノミ";
  EXPECT_EQ(strswp(a, b), a);
  EXPECT_STREQ(a, "ノミ");
  EXPECT_STREQ(b, "ハ");

  const std::string longest(kStrswpLimit, 'x');
  std::snprintf(a, sizeof a, "%s", longest.c_str());
  std::snprintf(b, sizeof b, "y");
  strswp(a, b);
  EXPECT_STREQ(a, "y");
  EXPECT_EQ(std::string(b), longest);

  char over[kStrswpLimit + 2];
  std::snprintf(over, sizeof over, "%s", std::string(kStrswpLimit + 1, 'z').c_str());
  testing::internal::CaptureStdout();
  EXPECT_EQ(strswp(over, b), over);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("111バイト"), std::string::npos);
  EXPECT_EQ(std::string(over), std::string(kStrswpLimit + 1, 'z'));
  // b still holds the longest string from the exchange above, which shows the refusal wrote
  // nothing into it.
  EXPECT_EQ(std::string(b), longest);
}

// n limits how many table slots are tried: 學モ is cut with 3 but not with 2, since モ is in slot 2.
// The return value is the number of bytes removed. A lone ハ stays, whereas a lone ノミ is cut to an
// empty string.
TEST_F(KanaStringTest, DelKanaPosteriaListCutsATrailingParticle) {
  struct Case {
    const char *text;
    int n;
    const char *left;
    int cut;
  };
  const Case cases[] = {
      {"之ノミ", 3, "之", 6}, {"ノミ", 3, "", 6},     {"ハ", 3, "ハ", 0},         {"學ハ", 3, "學", 3},
      {"學モ", 3, "學", 3},   {"學モ", 2, "學モ", 0}, {"之ノミ", 1, "之ノミ", 0}, {"ヲシテ", 3, "ヲシテ", 0},
      {"ハモ", 3, "ハ", 3},  // the whole tail, not the first particle found
      {"學ハ", 9, "學", 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    std::string work(c.text);
    // The cut happens inside the string's own storage, so work.size() keeps the old length and the
    // result has to be read as a C string.
    EXPECT_EQ(del_kana_posteria_list(work.data(), c.n), c.cut);
    EXPECT_STREQ(work.c_str(), c.left);
  }
  EXPECT_EQ(del_kana_posteria_list(nullptr, 3), 0);
}

// The order matters because del_kana_posteria_list takes a count of slots from the front. Unused
// and out-of-range slots give an empty string, not null.
TEST_F(KanaStringTest, HukujosiSlotsInTableOrder) {
  EXPECT_STREQ(get_huku_josi(0), "ハ");
  EXPECT_STREQ(get_huku_josi(1), "ノミ");
  EXPECT_STREQ(get_huku_josi(2), "モ");
  EXPECT_STREQ(get_huku_josi(3), "");
  EXPECT_STREQ(get_huku_josi(4), "");
  EXPECT_STREQ(get_huku_josi(-1), "");
}

TEST_F(KanaStringTest, MessageTextsAreKeptUntilOverwrittenOrReset) {
  std::snprintf(temp_error_str_buffer(), kTempErrorStrSize, "%s", "時習");
  EXPECT_STREQ(read_temp_error_str(), "時習");
  write_error_kun("學ビテ時ニ");
  EXPECT_STREQ(read_temp_error_kun(), "學ビテ時ニ");
  write_error_kun(nullptr);
  EXPECT_STREQ(read_temp_error_kun(), "");

  // The null write above already emptied this text, so it is filled again to make the reset
  // visible.
  write_error_kun("之");
  reset_text_state();
  EXPECT_STREQ(read_temp_error_kun(), "");
  EXPECT_STREQ(read_temp_error_str(), "");
}

TEST_F(KanaStringTest, AReadingTextTooLongForTheMessageIsCutAtACharacter) {
  std::string text;
  while (text.size() < static_cast<std::size_t>(kTempErrorKunSize)) text += "學";
  testing::internal::CaptureStdout();
  write_error_kun(text.c_str());
  const std::string message = testing::internal::GetCapturedStdout();
  // Integer division rounds the room down to whole three-byte characters: 2047 / 3 * 3 = 2046, or
  // 682 kanji.
  const std::size_t whole = (kTempErrorKunSize - 1) / 3 * 3;
  EXPECT_EQ(std::string(read_temp_error_kun()), text.substr(0, whole));
  EXPECT_NE(message.find("2047"), std::string::npos);
}

// The key stands for kanji_cmp: equal keys of a kanji exactly when the two
// strings start with the same kanji, also for cut and non-kanji characters.
TEST(KanjiKeyTest, EqualKeysExactlyWhenKanjiCmpFindsTheSameKanji) {
  const char *texts[] = {"學",     "學而", "覺",          "学", "\U00020000", "\U00020000之", "\U00020001",
                         "、",     "ハ",   "a",           "",   "\xE5\xAD",   "\xE5",         "\uF900",
                         "\u33FF", "é",    "\xF0\xA0\x80"};
  for (const char *a : texts) {
    for (const char *b : texts) {
      SCOPED_TRACE(std::string(a) + " / " + b);
      // Key 0 stands for "no kanji". Without the first condition, "、" and "ハ" would count as the
      // same kanji through their equal zero keys.
      const bool same_key = kanji_key(a) != 0 && kanji_key(a) == kanji_key(b);
      EXPECT_EQ(kanji_cmp(a, b) == 0, same_key);
    }
  }
  EXPECT_EQ(kanji_key(nullptr), 0U);
}

}  // namespace
}  // namespace ribaso
