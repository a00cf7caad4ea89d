// Character classes at the edges of their ranges, and the class codes the
// readers dispatch on.
#include <gtest/gtest.h>

#include <string>

#include "text/utf_char.h"

namespace ribaso {
namespace {

// Pins the int codes of the character predicates, mostly with tables of UTF-8 literals and
// expected results. The wider sweeps instead build their strings from code points with utf8 and
// compute the expected code per character. They also drop trailing bytes, so a character cut short
// must fall out of its class. No state is shared, so the tests can run in any order.
struct ClassCase {
  const char *text;
  int kanji;        // is_utf_kanji
  int char_class;   // is_utf_char
  int kan_or_yaku;  // is_utf_kan_or_yaku
};

// The kanji code equals the byte length: 3 for U+3400, 4 for U+20000. Rows come in neighbours
// around a range edge, so a bound moved by one fails here. Punctuation shows how the codes differ:
// 、 is no kanji (0), has class 11, and counts as 2 in is_utf_kan_or_yaku.
TEST(CharClassTest, ClassesAtTheirRangeEdges) {
  const ClassCase cases[] = {
      {"\u33FF", 0, 0, 0},     {"\u3400", 3, 3, 3},     {"\u9FEE", 3, 3, 3},
      {"\u9FEF", 0, 0, 0},     {"\uF8FF", 0, 0, 0},     {"\uF900", 3, 3, 3},
      {"\uFAFF", 3, 3, 3},     {"\uFB00", 0, 0, 0},     {"\U0001FBFF", 0, 0, 0},
      {"\U0001FC00", 4, 4, 4}, {"\U00020000", 4, 4, 4}, {"\U0003134A", 4, 4, 4},
      {"\U0003134B", 0, 0, 0}, {"\U00040000", 0, 0, 0},  // lead byte 0xF1
      {"\xE5\xAD", 0, 0, 0},                             // kanji cut off by the NUL
      {"\u3040", 0, 0, 0},     {"ぁ", 0, 43, 0},        {"ゟ", 0, 43, 0},
      {"\u30A0", 0, 0, 0},     {"ァ", 0, 41, 0},        {"ヹ", 0, 41, 0},
      {"ヺ", 0, 0, 0},         {"\xE3\x82", 0, 0, 0},  // kana cut off by the NUL
      {"\uFF00", 0, 0, 0},     {"！", 0, 5, 0},         {"Ａ", 0, 5, 0},
      {"～", 0, 5, 0},         {"\uFF5F", 0, 0, 0},     {"A", 0, 1, 0},
      {"\x7F", 0, 1, 0},       {"é", 0, 0, 0},          {"\u3000", 0, 0, 0},
      {"々", 0, 0, 0},         {"、", 0, 11, 2},        {"。", 0, 13, 2},
      {"」", 0, 17, 2},        {"』", 0, 17, 2},        {"「", 0, 34, 2},
      {"『", 0, 34, 2},        {"・", 0, 8, 5},         {"〻", 0, 10, 0},
      {"ー", 0, 6, 0},         {"―", 0, 6, 0},          {"—", 0, 6, 0},
      {"–", 0, 6, 0},          {"‒", 0, 6, 0},          {"‑", 0, 6, 0},
      {"‐", 0, 6, 0},          {"−", 0, 6, 0},          {"‖", 0, 0, 0},
      {"＜", 0, 5, 0},
  };
  for (const ClassCase &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_utf_kanji(c.text), c.kanji);
    EXPECT_EQ(is_utf_char(c.text), c.char_class);
    EXPECT_EQ(is_utf_kan_or_yaku(c.text), c.kan_or_yaku);
  }
}

// The second character belongs to another class on purpose: "ハは" must answer 0 for hiragana
// although one follows.
TEST(CharClassTest, OnlyTheFirstCharacterCounts) {
  EXPECT_EQ(is_utf_kanji("學ハ"), 3);
  EXPECT_EQ(is_utf_kata("ハ學"), 1);
  EXPECT_EQ(is_utf_hira("ハは"), 0);
  EXPECT_EQ(is_utf_char("a學"), 1);
  EXPECT_EQ(is_utf_kuten("。」"), 1);
}

// Each predicate knows one bracket shape and answers 0 for the others. ＝ lies between ＜ and ＞ in
// Unicode, so a plain range test for the angle pair would fail on it.
TEST(CharClassTest, BracketPairsAnswerTwoForOpeningAndOneForClosing) {
  struct Case {
    const char *text;
    int kakko;
    int wkakko;
    int angle;
  };
  const Case cases[] = {
      {"「", 2, 0, 0}, {"」", 1, 0, 0}, {"『", 0, 2, 0}, {"』", 0, 1, 0},
      {"＜", 0, 0, 2}, {"＞", 0, 0, 1}, {"<", 0, 0, 0},  {"＝", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_utf_kakko(c.text), c.kakko);
    EXPECT_EQ(is_utf_wkakko(c.text), c.wkakko);
    EXPECT_EQ(is_utf_angle(c.text), c.angle);
  }
}

// Encodes one code point without checking it, so callers must leave out surrogates and values past
// U+10FFFF. U+3007 becomes E3 80 87: the top four bits go into the lead byte, then six bits into
// each following byte.
std::string utf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Every code point, whole and cut short by the end of the string: a kanji is
// one of the three ranges, exclusive at both ends, and a cut one is none.
TEST(CharClassTest, KanjiAreExactlyTheThreeRangesAndTheBlanksOverAllCodePoints) {
  // Starts at 1 because code point 0 would read as an empty C string.
  for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
    // Surrogates have no valid UTF-8 form.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    // These three marks lie outside the kanji ranges but still count as three-byte kanji.
    const bool blank = cp == 0x25A1 || cp == 0x25CB || cp == 0x3007;
    EXPECT_EQ(is_utf_blank(utf8(cp).c_str()), blank ? 1 : 0);
    const bool bmp = (cp > 0x33FF && cp < 0x9FEF) || (cp > 0xF8FF && cp < 0xFB00) || blank;
    // The conditional nests to the right: 3 for the BMP set, else 4 from U+1FC00 to U+3134A, else
    // 0.
    const int expected = bmp ? 3 : cp > 0x1FBFF && cp < 0x3134B ? 4 : 0;
    const std::string s = utf8(cp);
    ASSERT_EQ(is_utf_kanji(s.c_str()), expected) << "U+" << std::hex << static_cast<unsigned>(cp);
    if (expected != 0) {
      // Without its last byte, 學 is E5 AD before the NUL, which must not pass as a kanji.
      ASSERT_EQ(is_utf_kanji(s.substr(0, s.size() - 1).c_str()), 0);
    }
  }
}

// The one test of a kana run agrees with the two class tests everywhere,
// U+30A0 between the ranges and characters cut short included.
TEST(CharClassTest, KanaIsHiraganaOrKatakanaOverAllCodePoints) {
  for (char32_t cp = 1; cp <= 0xFFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string s = utf8(cp);
    // Tries the whole character and then each shorter prefix, down to the lead byte alone.
    for (std::size_t len = s.size(); len > 0; --len) {
      const std::string cut = s.substr(0, len);
      const int expected = is_utf_hira(cut.c_str()) != 0 || is_utf_kata(cut.c_str()) != 0 ? 1 : 0;
      ASSERT_EQ(is_utf_kana(cut.c_str()), expected)
          << "U+" << std::hex << static_cast<unsigned>(cp) << " " << len;
    }
  }
  // The loop compares the predicates only with each other and would pass if they all answered 0,
  // so these fixed values anchor it.
  EXPECT_EQ(is_utf_kana("ぁ"), 1);
  EXPECT_EQ(is_utf_kana("ヹ"), 1);
  EXPECT_EQ(is_utf_kana("\u30A0"), 0);
}

TEST(CharClassTest, NullIsInNoClass) {
  using Predicate = int (*)(const char *);
  // The shared signature lets one loop cover them; a new predicate has to be added to this list by
  // hand.
  const Predicate predicates[] = {is_utf_kanji, is_utf_hira,        is_utf_kata,    is_utf_3b_ascii,
                                  is_utf_toten, is_utf_kuten,       is_utf_nakaten, is_utf_odori,
                                  is_utf_hyph,  is_utf_kakko,       is_utf_wkakko,  is_utf_angle,
                                  is_utf_char,  is_utf_kan_or_yaku, is_utf_kana};
  for (Predicate predicate : predicates) EXPECT_EQ(predicate(nullptr), 0);
}

}  // namespace
}  // namespace ribaso
