// The markup parser: entries per kanji and punctuation mark, the markup
// between them, lexicon memberships, repetition codes and the limits of one
// sentence.
#include "sentence/markup_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/run_state.h"
#include "lexicon/lexicon.h"
#include "sentence/passage_mode.h"
#include "sentence/sentence_model.h"
#include "support/test_support.h"

namespace ribaso::test {
namespace {

class MarkupParser : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  void TearDown() override { reset_all(); }

  static void reset_all() {
    reset_sentence_state();
    reset_run_state();
    reset_lexicon();
  }

  // Parses `text` and returns what it printed on standard output.
  std::string parse(const std::string &text) {
    // set_kanji gets a pointer to characters it may write to, so the text is copied into a buffer
    // of the fixture, which stays alive until the next parse. The iterators leave out the
    // terminating zero, so it is added by hand.
    buffer_.assign(text.begin(), text.end());
    buffer_.push_back('\0');
    testing::internal::CaptureStdout();
    // Null when the text yields no entry, as for an empty sentence.
    first_ = set_kanji(buffer_.data());
    return testing::internal::GetCapturedStdout();
  }

  static const kan_entry &at(int i) {
    const kan_entry *e = get_kan_index(i);
    // Throws instead of using ASSERT_NE, which only works in functions that return void. gtest
    // reports the exception as a failure of the running test, so a missing entry does not crash
    // the whole program.
    if (e == nullptr) throw std::out_of_range("no entry " + std::to_string(i));
    return *e;
  }

  static std::vector<std::string> kanji_of_all() {
    std::vector<std::string> all;
    // The declaration in the condition ends the loop at the first null, so the entries are taken
    // to lie without gaps from index 0.
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) all.emplace_back(e->kanji);
    return all;
  }

  static std::vector<int> codes() {
    std::vector<int> all;
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) all.push_back(e->dup);
    return all;
  }

  std::vector<char> buffer_;
  kan_entry *first_ = nullptr;
};

TEST_F(MarkupParser, PlainSentenceGivesOneFreshEntryPerKanji) {
  EXPECT_EQ(parse("學而時習之"), "");
  ASSERT_EQ(first_, get_kan_index(0));
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"學", "而", "時", "習", "之"}));
  // The length is the index of the last entry, so five kanji give 4 and an empty sentence gives
  // -1.
  EXPECT_EQ(read_kan_length(), 4);
  EXPECT_EQ(length_kan_index(), 4);
  // One more than the number of different kanji that recur: 1 here, where none does.
  EXPECT_EQ(read_chofuku_n(), 1);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const kan_entry &e = at(i);
    EXPECT_EQ(e.kunjun, 0);
    EXPECT_EQ(e.dup, 0);
    // The white space code is a product of factors, so 1 means that nothing follows the kanji.
    // Likewise -1 in property is the negated word of a kanji that is in no list.
    EXPECT_EQ(e.space_code, 1);
    EXPECT_EQ(e.group, 'x');
    EXPECT_EQ(e.group_end, 0);
    EXPECT_EQ(e.property, -1);
    EXPECT_EQ(e.tuduki, 0);
    EXPECT_EQ(e.moji_mode, read_haku_moji_mode(1));
    EXPECT_EQ(e.label, nullptr);
    EXPECT_EQ(e.fukusi_node, nullptr);
    EXPECT_STREQ(e.yomi, "");
    EXPECT_STREQ(e.okuri, "");
    EXPECT_STREQ(e.kaeri, "");
    const kaeri_entry *k = get_kaeri_index(i);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->re, 0);
    EXPECT_EQ(k->juku, 0);
  }
}

TEST_F(MarkupParser, NothingToParse) {
  parse("學而");
  // A null text still clears the tables: the two entries parsed just before are gone, and the
  // repeat count is 0 rather than the 1 of a parsed sentence without repeats.
  EXPECT_EQ(set_kanji(nullptr), nullptr);
  EXPECT_EQ(get_kan_index(0), nullptr);
  EXPECT_EQ(read_chofuku_n(), 0);
  parse("");
  EXPECT_EQ(first_, nullptr);
  EXPECT_EQ(read_kan_length(), -1);
  parse("ハ、ヲ");  // kana make no entries; the mark does
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"、"}));
  EXPECT_EQ(read_kan_length(), 0);
}

TEST_F(MarkupParser, PunctuationAndSkippedCharacters) {
  parse("「學、而。」『之』ハ〻・時");
  EXPECT_EQ(kanji_of_all(),
            (std::vector<std::string>{"「", "學", "、", "而", "。", "」", "『", "之", "』", "・", "時"}));
  for (int i : {0, 2, 4, 5, 6, 8, 9}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(at(i).kunjun, -1);
    EXPECT_EQ(at(i).dup, 0);
    EXPECT_EQ(at(i).property, -1);
  }
  EXPECT_EQ(at(1).kunjun, 0);
}

TEST_F(MarkupParser, MarkupActsOnTheEntryCreatedLast) {
  struct Case {
    const char *text;
    int index;
    int kanji_count;
    int space_code, tuduki, juku, moji_mode;  // -1: the passage mode
  };
  // White space multiplies the code of the entry before it: 2 for a space, 3 for a line end, 5 for
  // a tab. Two spaces and a line end give 2 * 2 * 3 = 12. Markup before the first kanji has no
  // entry to act on and is dropped, as in "x之" or "k學".
  const Case cases[] = {
      {"有朋 自", 1, 3, 2, 0, 0, -1},   {"有朋  \n自", 1, 3, 12, 0, 0, -1}, {"朋\t\t", 0, 1, 25, 0, 0, -1},
      {"朋\r\n自", 0, 2, 3, 0, 0, -1},  // CR LF counts as one line end
      {" \n\t朋", 0, 1, 1, 0, 0, -1},   // white space before the first kanji
      {"之x而", 0, 2, 1, 10001, 0, -1}, {"之x而", 1, 2, 1, 0, 0, -1},       {"x之", 0, 1, 1, 0, 0, -1},
      {"之X", 0, 1, 1, 10001, 0, -1},   {"不-亦", 0, 2, 1, 0, 1, -1},       {"不-亦", 1, 2, 1, 0, 0, -1},
      {"-不", 0, 1, 1, 0, 0, -1},       {"學f", 0, 1, 1, 0, 0, 0},          {"學p", 0, 1, 1, 0, 0, 1},
      {"學k", 0, 1, 1, 0, 0, 2},        {"學o", 0, 1, 1, 0, 0, 3},          {"學n", 0, 1, 1, 0, 0, 4},
      {"k學", 0, 1, 1, 0, 0, -1},       {"學a?!0", 0, 1, 1, 0, 0, -1},  // other single bytes are ignored
      {"學 x-k", 0, 1, 2, 10001, 1, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), "");
    // The markup characters must not make entries of their own, so the count covers kanji only.
    EXPECT_EQ(read_kan_length(), c.kanji_count - 1);
    const kan_entry &e = at(c.index);
    EXPECT_EQ(e.space_code, c.space_code);
    EXPECT_EQ(e.tuduki, c.tuduki);
    EXPECT_EQ(get_kaeri_index(c.index)->juku, c.juku);
    EXPECT_EQ(e.moji_mode, c.moji_mode < 0 ? read_haku_moji_mode(1) : c.moji_mode);
  }
}

// An iteration mark is an entry for the kanji it repeats: the analysis
// reads that kanji, with its lexicon properties and its place among the
// repeated kanji, and only the typesetter prints the mark.
TEST_F(MarkupParser, AnIterationMarkStandsForTheKanjiBeforeIt) {
  struct Case {
    const char *text;
    std::vector<std::string> kanji;
    std::vector<std::string> marks;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"年々歳々", {"年", "年", "歳", "歳"}, {"", "々", "", "々"}, {5, 25, 7, 49}},
      {"家〻有", {"家", "家", "有"}, {"", "〻", ""}, {5, 25, 0}},
      {"人々之人", {"人", "人", "之", "人"}, {"", "々", "", ""}, {5, 25, 0, 125}},
      {"人之人々", {"人", "之", "人", "人"}, {"", "", "", "々"}, {5, 0, 25, 125}},
      {"學-々", {"學", "學"}, {"", "々"}, {5, 25}},  // markup between: still the kanji before
      {"𠮟々", {"𠮟", "𠮟"}, {"", "々"}, {5, 25}},   // a four-byte kanji
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), "");
    EXPECT_EQ(kanji_of_all(), c.kanji);
    std::vector<std::string> marks;
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) marks.emplace_back(e->iteration_mark);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(codes(), c.codes);
    EXPECT_EQ(at(1).kunjun, 0);
  }
}

TEST_F(MarkupParser, AnIterationMarkWithoutAKanjiBeforeItIsDropped) {
  const std::string printed = parse("々學、〻");
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"學", "、"}));
  EXPECT_TRUE(contains(printed, "「々」の前に漢字がないので、この字を除きます。")) << printed;
  EXPECT_TRUE(contains(printed, "「〻」の前に漢字がないので、この字を除きます。")) << printed;
}

TEST_F(MarkupParser, NewEntriesTakeThePassageMode) {
  // Sets the passage mode to 3, which both entries take when they are created. The k then changes
  // the entry before it alone, so 學 keeps 3 and 而 gets 2.
  init_write_haku_moji_mode(3, -1, -1.0);
  parse("學而k");
  EXPECT_EQ(at(0).moji_mode, 3);
  EXPECT_EQ(at(1).moji_mode, 2);
}

// "{k…}" gives its kanji one mode and no group; "{bk…}" is a group whose
// kanji also take one mode; a letter after a kanji still decides for it.
TEST_F(MarkupParser, AStretchTakesOneMode) {
  init_write_haku_moji_mode(0, -1, -1.0);
  struct Case {
    const char *text;
    const char *modes;  // the mode of each entry, as its digit
    const char *groups;
    const char *ends;
  };
  const Case cases[] = {
      {"{k大行不顧}細", "22220", "xxxxx", "00000"},
      {"{bn大行}不", "440", "bbx", "010"},
      {"{k大行f}不", "200", "xxx", "000"},
      {"{o大行", "33", "xx", "00"},  // left open: ends with the sentence
      {"{w不亦}說", "000", "wwx", "010"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), "");
    std::string modes, groups, ends;
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
      modes += static_cast<char>('0' + e->moji_mode);
      groups += e->group;
      ends += static_cast<char>('0' + e->group_end);
    }
    EXPECT_EQ(modes, c.modes);
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(ends, c.ends);
  }
  parse("說");  // a stretch does not carry over into the next sentence
  EXPECT_EQ(at(0).moji_mode, 0);
}

// "*1" after a kanji numbers its note; it is set as a label of that kanji.
TEST_F(MarkupParser, NoteMarksNumberTheKanjiBeforeThem) {
  EXPECT_EQ(parse("沛公*1曰*12。"), "");
  ASSERT_NE(at(1).label, nullptr);
  EXPECT_EQ(at(1).label->form, LabelForm::note);
  EXPECT_STREQ(at(1).label->text, "1");
  EXPECT_STREQ(at(2).label->text, "12");
  EXPECT_EQ(at(0).label, nullptr);
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"沛", "公", "曰", "。"}));

  // A kanji that has a label keeps it, and a mark before every kanji has
  // nothing to number: both are reported.
  std::string out = parse("*3(ア)學*2");
  EXPECT_STREQ(at(0).label->text, "ア");
  EXPECT_NE(out.find("*3"), std::string::npos) << out;
  EXPECT_NE(out.find("*2"), std::string::npos) << out;
}

TEST_F(MarkupParser, Groups) {
  struct Case {
    const char *text;
    const char *groups;
    const char *ends;
  };
  // A letter after the brace names the group, and without one it is b; entries outside have x. The
  // end flag sits on the last entry before the closing brace. The last case opens a group that
  // gets no entry, so it is still open when the parse after the loop begins.
  const Case cases[] = {
      {"{w不亦}說", "wwx", "010"}, {"{不亦}說", "bbx", "010"}, {"{Q不}{d亦說}", "Qdd", "101"},
      {"{w不亦", "ww", "00"},  // left open: ends with the sentence
      {"}不", "x", "0"},           {"不{", "x", "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    parse(c.text);
    std::string groups, ends;
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
      groups += e->group;
      // Turns the flag into a digit, so that a whole sentence compares as one string.
      ends += static_cast<char>('0' + e->group_end);
    }
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(ends, c.ends);
  }
  parse("說");  // a group does not carry over into the next sentence
  EXPECT_EQ(at(0).group, 'x');
}

TEST_F(MarkupParser, LabelsWithAndWithoutForm) {
  write_default_label_form(LabelForm::katakana);
  constexpr LabelForm kDefault = LabelForm::katakana;
  struct Case {
    const char *text;
    int index;
    LabelForm form;
    const char *label;
  };
  const Case cases[] = {
      {"(ks甲)學", 0, LabelForm::bracketed_number, "甲"},
      {"(ア)學", 0, kDefault, "ア"},
      {"學(ns1)而", 1, LabelForm::number, "1"},
      {"(hk1)學", 0, LabelForm::circled_katakana, "1"},
      {"(1)學", 0, kDefault, "1"},
      {"(ab)學", 0, LabelForm::number, ""},    // two letters that name no form: numbered
      {"(sm1)學", 0, LabelForm::number, "1"},  // only whole code pairs count
      {"(a)學", 0, kDefault, "a"},
      {"(Ax甲)學", 0, kDefault, "Ax甲"},  // 'x' is beyond 'w': no form
      {"(ア)(イ)學", 0, kDefault, "イ"},  // the later label wins
      {"(ア)、學", 0, kDefault, "ア"},    // a mark takes the label too
      // Written in brackets, a label is numbered in the bracketed form of
      // what it holds; the brackets themselves are the form's.
      {"((ア))學", 0, LabelForm::bracketed_katakana, "ア"},
      {"((1))學", 0, LabelForm::bracketed_number, "1"},
      {"((a))學", 0, LabelForm::bracketed_letter, "a"},
      {"((A))學", 0, LabelForm::bracketed_capital, "A"},
      {"([A])學", 0, LabelForm::square_capital, "A"},
      {"([2])學", 0, LabelForm::square_number, "2"},
      {"(mLA)學", 0, LabelForm::circled_capital, "A"},
      {"(mea)學", 0, LabelForm::circled_small, "a"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse(c.text), "");
    const label_record *l = at(c.index).label;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->form, c.form);
    EXPECT_STREQ(l->text, c.label);
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
      if (i != c.index) {
        EXPECT_EQ(e->label, nullptr) << i;
      }
    }
  }
  parse("學(ア)");  // a label with nothing after it is dropped
  EXPECT_EQ(at(0).label, nullptr);
}

TEST_F(MarkupParser, LabelWithoutClosingParenthesisRunsToTheEnd) {
  // Sentence numbers are stored from 0 and printed from 1, so 4 appears as 第5文 in the message.
  write_bun_line(4);
  std::string out = parse("學(ア而");
  // The open label swallows 而, which therefore makes no entry, and with no entry after it the
  // label is dropped too.
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"學"}));
  EXPECT_EQ(at(0).label, nullptr);
  EXPECT_NE(out.find("第5文"), std::string::npos) << out;
  EXPECT_NE(out.find("ア而"), std::string::npos) << out;
}

// A text deep in a teacher's folders is named whole, however long its path.
TEST_F(MarkupParser, MessagesNameTheFileByItsWholePath) {
  std::string path;
  // Each round adds 27 bytes in UTF-8, so the folders alone come to 810 bytes, and a message built
  // in a short fixed buffer would cut the name.
  for (int i = 0; i < 30; ++i) path += "令和6年度/古典探究/";
  path += "第一回.txt";
  write_haku_file_name(path.c_str());
  const std::string out = parse("學(ア而");
  EXPECT_NE(out.find("第1文（" + path + "、0行目まで）のラベル"), std::string::npos) << out;
}

TEST_F(MarkupParser, LongLabelTextIsCutAtAWholeCharacter) {
  const std::string fits(kLabelTextMax, '1');
  EXPECT_EQ(parse("(" + fits + ")學"), "");
  EXPECT_EQ(at(0).label->text, fits);

  write_bun_line(1);
  std::string out = parse("(" + fits + "2)學");
  EXPECT_EQ(at(0).label->text, fits);
  EXPECT_NE(out.find("第2文"), std::string::npos) << out;
  EXPECT_NE(out.find(std::to_string(kLabelTextMax)), std::string::npos) << out;

  // Eight kana are 24 bytes: seven of them fit.
  out = parse("(ksアイウエオカキク)學");
  EXPECT_EQ(at(0).label->form, LabelForm::bracketed_number);
  EXPECT_STREQ(at(0).label->text, "アイウエオカキ");
  EXPECT_NE(out.find(std::to_string(kLabelTextMax)), std::string::npos) << out;
}

TEST_F(MarkupParser, RepeatedKanjiCarryPrimePowers) {
  EXPECT_EQ(parse("人之人之人"), "");
  // Each kanji that recurs gets its own prime, from 5 upwards in order of first appearance, and
  // its nth occurrence carries the nth power. 人 has 5, 25 and 125, so a shared prime factor shows
  // that two entries are the same kanji.
  EXPECT_EQ(codes(), (std::vector<int>{5, 7, 25, 49, 125}));
  EXPECT_EQ(read_chofuku_n(), 3);

  parse("學、學。而x學");
  // Marks and kanji that occur once get 0, even when a mark stands between two occurrences or
  // repeats. The x makes no entry, so the third 學 is entry 5.
  EXPECT_EQ(codes(), (std::vector<int>{5, 0, 25, 0, 0, 125}));
  EXPECT_EQ(read_chofuku_n(), 2);

  parse("𠮷而𠮷");  // four-byte kanji
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"𠮷", "而", "𠮷"}));
  EXPECT_EQ(codes(), (std::vector<int>{5, 0, 25}));
}

TEST_F(MarkupParser, ChoufukuRecodesTheCurrentSentence) {
  parse("人之人");
  // Both codes are spoilt first, so that the expected values can only come from the new run over
  // the entries and not from the parse.
  get_kan_index(0)->dup = -1;
  get_kan_index(2)->dup = -1;
  // Returns the same count that read_chofuku_n gives after a parse: one kanji recurs, so 2.
  EXPECT_EQ(choufuku(), 2);
  EXPECT_EQ(codes(), (std::vector<int>{5, 0, 25}));
}

TEST_F(MarkupParser, FourteenthRepeatedKanjiGetsCodeOne) {
  const char *kanji[] = {"一", "二", "三", "四", "五", "六", "七", "八",
                         "九", "十", "百", "千", "萬", "億", "兆"};
  std::string text;
  for (const char *k : kanji) text += std::string(k) + k;
  std::string out = parse(text);
  std::vector<int> expected;
  for (int p : {5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}) {
    expected.push_back(p);
    expected.push_back(p * p);
  }
  expected.insert(expected.end(), {1, 1, 1, 1});
  EXPECT_EQ(codes(), expected);
  EXPECT_EQ(read_chofuku_n(), 16);
  // The two kanji past the table give one notice for the sentence.
  EXPECT_EQ(out, "予定の素数の領域を超えています。\n");
}

TEST_F(MarkupParser, CodeBeyond32BitsIsReportedAndBecomesOne) {
  std::string text;
  for (int i = 0; i < 15; ++i) text += "之";
  write_bun_line(6);
  std::string out = parse(text);
  std::vector<int> expected;
  long long power = 1;
  // The running power is a long long, though 5^13 = 1220703125 still fits an int. The next,
  // 6103515625, does not, so the 14th and 15th occurrences get 1.
  for (int i = 0; i < 13; ++i) expected.push_back(static_cast<int>(power *= 5));
  expected.insert(expected.end(), {1, 1});  // 5^14 does not fit
  EXPECT_EQ(codes(), expected);
  EXPECT_NE(out.find("第7文"), std::string::npos) << out;
  // The search starts at byte 1 to pass over the number that opens the first message; any other
  // hit would be a second message. This relies on the message beginning with the sentence number.
  EXPECT_EQ(out.find("第7文", 1), std::string::npos) << "reported once: " << out;
}

TEST_F(MarkupParser, SentenceOfMoreThan100EntriesStopsAtTheLimit) {
  // 學 returns as the 101st entry: it is not marked and does not count as a repeat.
  std::string text = "學";
  for (int i = 0; i < kMaxEntries - 1; ++i) text += "、";
  text += "學而學";
  write_bun_line(2);
  std::string out = parse(text);
  // Marks take slots as kanji do: 學 and 99 commas fill all 100, and the last index is 99.
  EXPECT_EQ(read_kan_length(), kMaxEntries - 1);
  EXPECT_EQ(get_kan_index(kMaxEntries), nullptr);
  EXPECT_STREQ(at(kMaxEntries - 1).kanji, "、");
  EXPECT_EQ(at(0).dup, 0);
  EXPECT_EQ(read_chofuku_n(), 1);
  EXPECT_NE(out.find("第3文"), std::string::npos) << out;
  EXPECT_NE(out.find("100"), std::string::npos) << out;
  EXPECT_EQ(out.find("第3文", 1), std::string::npos) << "reported once: " << out;

  // Takes off the nine bytes of the three surplus kanji. Exactly 100 entries must pass without a
  // message, and the space after them still reaches the last one.
  text.resize(text.size() - std::strlen("學而學"));
  EXPECT_EQ(parse(text + " "), "");  // exactly 100 entries
  EXPECT_EQ(at(kMaxEntries - 1).space_code, 2);
}

TEST_F(MarkupParser, WhiteSpaceBeyondTheCapsIsReportedOncePerKind) {
  struct Case {
    char byte;
    int factor, cap;
  };
  const Case cases[] = {
      {' ', 2, kMaxSpacesAfterKanji}, {'\n', 3, kMaxLineEndsAfterKanji}, {'\t', 5, kMaxTabsAfterKanji}};
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    // The highest code for one kind is its factor raised to the cap, such as 3^6 = 729 for line
    // ends.
    int capped = 1;
    for (int i = 0; i < c.cap; ++i) capped *= c.factor;
    EXPECT_EQ(parse("學" + std::string(static_cast<std::size_t>(c.cap), c.byte)), "");
    EXPECT_EQ(at(0).space_code, capped);
    // Three too many after each of two kanji: both codes stop at the cap, yet the sentence gives
    // one message for that kind of white space.
    std::string over(static_cast<std::size_t>(c.cap + 3), c.byte);
    std::string out = parse("學" + over + "而" + over);
    EXPECT_EQ(at(0).space_code, capped);
    EXPECT_EQ(at(1).space_code, capped);
    EXPECT_NE(out.find(std::to_string(c.cap)), std::string::npos) << out;
    EXPECT_EQ(out.find("第1文", 1), std::string::npos) << "reported once: " << out;
  }
  std::string all = "學" + std::string(kMaxSpacesAfterKanji, ' ') +
                    std::string(kMaxLineEndsAfterKanji, '\n') + std::string(kMaxTabsAfterKanji, '\t');
  EXPECT_EQ(parse(all), "");
  // All three caps together give 1866240000, which fits a signed 32-bit integer. One more space,
  // line end or tab would at least double it and overflow, so raising a cap needs a wider field.
  EXPECT_EQ(at(0).space_code, 4096 * 729 * 625);
}

TEST_F(MarkupParser, IncompleteCharacterAtTheEndIsDropped) {
  // The byte E5 announces a character of three bytes, but only two come before the terminating
  // zero. The parser has to stop there and not read on past it.
  parse("學\xE5\xAD");
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"學"}));
}

// One table per lexicon list, each holding one kanji, and the bit and
// record field the parser fills for it.
struct LexiconCase {
  const char *file;
  const char *content;
  const char *kanji;
  std::int32_t bit;
  // A pointer to the member of kan_entry that this list fills, so one loop can check them all. It
  // is null, as is head, for lists where only the bit is checked.
  const lex_entry *kan_entry::*node;
  const lex_entry *(*head)();
};

TEST_F(MarkupParser, LexiconMembershipsSetBitsAndNodes) {
  const LexiconCase cases[] = {
      {"fukusi.tbl", "%\n嘗!カツテ\n", "嘗", kPropFukusi, &kan_entry::fukusi_node, find_fukusi},
      {"hendoku.tbl", "%\n不!ズ\n", "不", kPropHendoku, &kan_entry::hendoku_node, find_hendoku_moji},
      {"hendoku2.tbl", "%\n無!シ\n", "無", kPropHendoku2, &kan_entry::hendoku2_node, find_hendoku_moji2},
      {"hendoku3.tbl", "%\n有!リ\n", "有", kPropHendoku3, &kan_entry::hendoku3_node, find_hendoku_moji3},
      {"hendoku4.tbl", "%\n難!シ\n", "難", kPropHendoku4, &kan_entry::hendoku4_node, find_hendoku_moji4},
      {"hendoku5.tbl", "%\n易!シ\n", "易", kPropHendoku5, &kan_entry::hendoku5_node, find_hendoku_moji5},
      {"daisi.tbl", "%\n吾!ワレ\n", "吾", kPropDaisi, &kan_entry::daisi_node, find_root_daisi},
      {"kaisi.tbl", "%\n於!ニ\n", "於", kPropKaisi, &kan_entry::kaisi_node, find_root_kaisi},
      {"nonhendoku.tbl", "%\n見!ル\n", "見", kPropNoHendoku, &kan_entry::no_hendoku_node, find_no_hendoku},
      {"okikana.tbl", "%\n而!テ\n", "而", kPropOkikana, nullptr, nullptr},
      {"siyeki.tbl", "%\n使\n", "使", kPropSiyeki, nullptr, nullptr},
      {"hiteihukusi.tbl", "%\n未\n", "未", kPropHiteiHukusi, nullptr, nullptr},
      {"kankun.tbl", "之?E!コレ\n", "之", kPropKanakan, nullptr, nullptr},
  };
  TempDir dir;
  std::string sentence;
  for (const LexiconCase &c : cases) {
    dir.write(std::string("data/list/") + c.file, c.content);
    // Adds the kanji in the order of the cases, so entry i of the parsed sentence belongs to case
    // i.
    sentence += c.kanji;
  }
  // Has to come after the loop, which wrote this table with 未 alone, and before the lexicon is
  // loaded.
  dir.write("data/list/hiteihukusi.tbl", "%\n未\n嘗\n");  // a kanji may be in two lists
  // The directories must be set before load_lexicon, so that it reads the tables just written.
  // What it prints is captured and thrown away.
  set_run_directories(dir.path().c_str());
  testing::internal::CaptureStdout();
  load_lexicon();
  testing::internal::GetCapturedStdout();

  parse(sentence + "學。");
  for (int i = 0; const LexiconCase &c : cases) {
    SCOPED_TRACE(c.file);
    const kan_entry &e = at(i++);
    // 嘗 stands in two tables, so both bits are expected in its word. The word is the negated sum
    // of the list bits and no longer contains the 1 of a kanji without any list.
    std::int32_t bits = c.bit | (std::strcmp(c.kanji, "嘗") == 0 ? kPropHiteiHukusi : 0);
    EXPECT_EQ(e.property, -bits);
    if (c.node != nullptr) {
      ASSERT_NE(c.head(), nullptr);
      // Each table holds a single kanji, so the head of the list is the very record the entry must
      // point to.
      EXPECT_EQ(e.*c.node, c.head());
    }
    // Checks that the other record fields stayed null, so that a hit in one list does not fill the
    // field of another.
    for (const LexiconCase &other : cases) {
      if (other.node != nullptr && other.node != c.node) {
        EXPECT_EQ(e.*other.node, nullptr) << other.file;
      }
    }
  }
  // The two entries after the listed kanji, 學 and the full stop, are in no table and keep -1 even
  // with a loaded lexicon.
  EXPECT_EQ(at(static_cast<int>(std::size(cases))).property, -1);
  EXPECT_EQ(at(static_cast<int>(std::size(cases)) + 1).property, -1);
}

TEST_F(MarkupParser, BlanksAreKanjiAndKeepTheirAnswers) {
  EXPECT_EQ(parse("学□[習]之○〇[而已]。"), "");
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"学", "□", "之", "○", "〇", "。"}));
  EXPECT_EQ(at(1).kunjun, 0);
  EXPECT_STREQ(at(1).answer, "習");
  EXPECT_STREQ(at(3).answer, "");
  EXPECT_STREQ(at(4).answer, "而已");
  // A kanji in an answer is no later occurrence of the same kanji.
  parse("習□[習]之。");
  EXPECT_EQ(at(0).dup, 0);
  // "[" after a kanji is no answer: what it holds are characters.
  parse("学[習]。");
  EXPECT_EQ(kanji_of_all(), (std::vector<std::string>{"学", "習", "。"}));
}

TEST_F(MarkupParser, AnswersOpenOrTooLongAreReported) {
  EXPECT_NE(parse("学□[習之。").find("の空欄□の答え「習之。」に閉じ括弧]がありません。"), std::string::npos);
  EXPECT_STREQ(at(1).answer, "習之。");
  EXPECT_EQ(length_kan_index(), 1);
  EXPECT_NE(parse("□[一二三四五]之。").find("は12バイトを超えています。「一二三四」までを使います。"),
            std::string::npos);
  EXPECT_STREQ(at(0).answer, "一二三四");
}

TEST_F(MarkupParser, FullWidthSpacesAreCountedAfterTheEntry) {
  parse("　春暁　　処。");
  EXPECT_EQ(at(0).wide_spaces, 0);
  EXPECT_EQ(at(1).wide_spaces, 2);
  EXPECT_EQ(at(1).space_code, 1);
  std::string wide = "春";
  for (int i = 0; i < 12; ++i) wide += "　";
  EXPECT_NE(parse(wide + "。").find("の後の全角空白は10個までです。"), std::string::npos);
  EXPECT_EQ(at(0).wide_spaces, 10);
}

}  // namespace
}  // namespace ribaso::test
