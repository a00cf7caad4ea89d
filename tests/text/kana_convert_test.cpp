// Folding of half-width punctuation and full-width ASCII, and the conversion
// between hiragana and katakana at the edges of the byte ranges.
#include <gtest/gtest.h>

#include <string>

#include "text/utf_char.h"

namespace ribaso {
namespace {

struct InPlaceCase {
  const char *text;
  const char *expected;
};

std::string converted(char *(*convert)(char *), const char *text) {
  std::string work(text);
  EXPECT_EQ(convert(work.data()), work.data());
  return work;
}

TEST(KanaConvertTest, HanYakuNormalizeFoldsHalfWidthPunctuation) {
  const InPlaceCase cases[] = {
      {"\uFF61", "。"}, {"\uFF62", "「"}, {"\uFF63", "」"},
      {"\uFF64", "、"}, {"。", "。"},     {"\uFF65", "\uFF65"},  // half-width middle dot is not folded
      {"a", "a"},       {"", ""},
  };
  for (const InPlaceCase &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(converted(han_yaku_normalize, c.text), c.expected);
  }
  EXPECT_EQ(han_yaku_normalize(nullptr), nullptr);
}

TEST(KanaConvertTest, B3ToAsciiGivesTheAsciiCodeOfFullWidthCharacters) {
  struct Case {
    const char *text;
    int code;
  };
  const Case cases[] = {
      {"<", '<'},    {"a", 'a'},  {"＜", '<'}, {"（", '('}, {"｛", '{'}, {"\uFF00", ' '}, {"～", '~'},
      {"\uFF5F", 0}, {"Ａ", 'A'}, {"ｚ", 'z'}, {"あ", 0},   {"學", 0},   {"\xEF\xBC", 0}, {"", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(b3_to_ascii(c.text), c.code);
  }
  EXPECT_EQ(b3_to_ascii(nullptr), 0);
}

TEST(KanaConvertTest, HiraToKataShiftsEveryHiraganaUnit) {
  const InPlaceCase cases[] = {
      {"かな", "カナ"},
      {"カな", "カナ"},
      {"\u3040", "\u30A0"},
      {"ぁ", "ァ"},
      {"た", "タ"},  // U+305F, last of the first byte run
      {"だ", "ダ"},  // U+3060, first of the second
      {"み", "ミ"},
      {"む", "ム"},
      {"ゟ", "ヿ"},
      {"ーヴ", "ーヴ"},
      {"か\xE3\x81", "カ\xE3\x81"},  // a cut-off unit is left alone
  };
  for (const InPlaceCase &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(converted(hira_to_kata, c.text), c.expected);
  }
}

TEST(KanaConvertTest, KataToHiraShiftsEveryKatakanaUnit) {
  const InPlaceCase cases[] = {
      {"カナ", "かな"}, {"かカ", "かか"}, {"\u30A0", "\u30A0"}, {"ァ", "ぁ"}, {"タ", "た"}, {"ダ", "だ"},
      {"ミ", "み"},     {"ム", "む"},     {"ヴ", "ゔ"},         {"・", "゛"}, {"ー", "゜"}, {"ヿ", "ゟ"},
  };
  for (const InPlaceCase &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(converted(kata_to_hira, c.text), c.expected);
  }
}

}  // namespace
}  // namespace ribaso
