// Typesetting characters of a hand-built sentence model: macro by group and
// label, the argument groups of every mode, label macros, compound links and
// the spacing typed after a character; and the frame around a passage.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tex_test_support.h"

namespace ribaso::test {
namespace {

// One character of the sentence as a test describes it. The defaults typeset as \KAN{學}{}{}{}{}{}
// with nothing after it, so a test sets only the fields it is about and each difference in the
// output comes from them.
struct Char {
  const char *kanji = "學";
  const char *yomi = "";
  const char *okuri = "";
  const char *yomi2 = "";
  const char *okuri2 = "";
  const char *kaeri = "";
  const char *answer = "";  // a blank's answer
  char group = 'x';
  int group_end = 0;
  std::optional<LabelForm> label_form;  // none: no label
  const char *label_text = "";
  int mode = 0;
  int space_code = 1;
  bool reading_aligned = false;
  int juku = 0;
};

// Copies a Char into a new pair of entries and appends them to the current sentence. The strings
// are copied with strcpy, so a test's text must fit the arrays of the entry. The function returns
// void because ASSERT_TRUE needs that; a failed assertion leaves only this helper, not the test
// that called it.
void put_char(const Char &c) {
  kan_entry *kan = new_kan_entry();
  kaeri_entry *kaeri = new_kaeri_entry();
  ASSERT_TRUE(kan && kaeri);
  std::strcpy(kan->kanji, c.kanji);
  std::strcpy(kan->yomi, c.yomi);
  std::strcpy(kan->okuri, c.okuri);
  std::strcpy(kan->yomi2, c.yomi2);
  std::strcpy(kan->okuri2, c.okuri2);
  std::strcpy(kan->kaeri, c.kaeri);
  std::strcpy(kan->answer, c.answer);
  kan->group = c.group;
  kan->group_end = c.group_end;
  kan->moji_mode = c.mode;
  kan->space_code = c.space_code;
  kan->reading_aligned = c.reading_aligned;
  // A label record is made only when a form is given. Having no label is therefore a different
  // case from having a label with empty text.
  if (c.label_form) {
    kan->label = new_label_record();
    kan->label->form = *c.label_form;
    std::strcpy(kan->label->text, c.label_text);
  }
  kaeri->juku = c.juku;
  ASSERT_TRUE(append_kan_index(kan, kaeri));
}

// Builds a fresh sentence from chars and returns what print_ribaso writes for it. Freeing and
// initialising the index first lets one test call this many times without characters piling up.
// tex_state() is not reset here, so a unit, line adjustment or answer sheet setting made by the
// test holds for its later calls too.
std::string typeset(const std::vector<Char> &chars) {
  index_free();
  index_init();
  for (const Char &c : chars) put_char(c);
  return capture_stream([](FILE *out) { EXPECT_EQ(print_ribaso(out, current_sentence()), 0); });
}

using SentenceTypesetTest = TexTest;

// All parts at once, in their order: macro, line adjustment, character, the five annotation
// groups, label, spacing. Group 'b' with a label gives \BBKAN, group_end lets [1.5] through, and
// space code 6 = 2 × 3 gives the kern of 2 and then the paragraph end of 3.
TEST_F(SentenceTypesetTest, WorkedExample) {
  tex_state().unit_index = 1;
  std::strcpy(tex_state().line_adjust_com, "[1.5]");
  Char c;
  c.kanji = "読";
  c.group = 'b';
  c.group_end = 1;
  c.label_form = LabelForm::number;
  c.label_text = "1";
  c.okuri = "ム";
  c.kaeri = "レ";
  c.space_code = 6;
  EXPECT_EQ(typeset({c}), "\\BBKAN[1.5]{読}{}{ム}{}{}{レ}{\\nsujitoi{1}}\\kern0.1\\zw\n\n");
}

// The five groups after the character are yomi, okuri, yomi2, okuri2 and kaeri. A hidden one stays
// as an empty pair of braces, since the macro takes a fixed number of arguments. Mode 1 drops
// yomi2, and also yomi when the reading is aligned; mode 2 keeps only kaeri, mode 3 only the two
// okuri, and mode 4 nothing.
TEST_F(SentenceTypesetTest, ModeLettersChooseTheGroups) {
  struct Case {
    int mode;
    bool reading_aligned;
    const char *groups;
  } cases[] = {
      {0, false, "{ガク}{ブ}{まな}{サ}{二}"}, {1, false, "{ガク}{ブ}{}{サ}{二}"},
      {1, true, "{}{ブ}{}{サ}{二}"},          {2, false, "{}{}{}{}{二}"},
      {3, false, "{}{ブ}{}{サ}{}"},           {4, false, "{}{}{}{}{}"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.mode);
    Char c;
    c.yomi = "ガク";
    c.okuri = "ブ";
    c.yomi2 = "まな";
    c.okuri2 = "サ";
    c.kaeri = "二";
    c.mode = k.mode;
    c.reading_aligned = k.reading_aligned;
    EXPECT_EQ(typeset({c}), std::string("\\KAN{學}") + k.groups);
  }
}

// A label changes the macro and adds a seventh argument after the six that each character has. A
// group letter without a macro of its own, here 'z' and '\0', falls back to \KAN, or to \CKAN with
// a label.
TEST_F(SentenceTypesetTest, GroupAndLabelChooseTheMacro) {
  struct Case {
    char group;
    bool label;
    const char *macro;
  } cases[] = {
      {'x', false, "\\KAN"},   {'x', true, "\\CKAN"},   {'b', false, "\\BKAN"}, {'b', true, "\\BBKAN"},
      {'d', false, "\\NBKAN"}, {'d', true, "\\BNBKAN"}, {'w', false, "\\NKAN"}, {'w', true, "\\BNKAN"},
      {'q', false, "\\QKAN"},  {'q', true, "\\BQKAN"},  {'z', false, "\\KAN"},  {'\0', true, "\\CKAN"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.macro);
    Char c;
    c.group = k.group;
    if (k.label) {
      c.label_form = LabelForm::number;
      c.label_text = "1";
    }
    EXPECT_EQ(typeset({c}), std::string(k.macro) + "{學}{}{}{}{}{}" + (k.label ? "{\\nsujitoi{1}}" : ""));
  }
}

TEST_F(SentenceTypesetTest, LineAdjustmentOnlyOnTheLastCharacterOfAGroup) {
  Char first;
  first.group = 'b';
  // Copied before group_end is set, so the two characters differ in that field alone.
  Char last = first;
  last.group_end = 1;
  EXPECT_EQ(typeset({first, last}), "\\BKAN{學}{}{}{}{}{}\\BKAN{學}{}{}{}{}{}");
  // With the adjustment still empty, the first call printed no brackets even at the group's end.
  // Now the text, brackets included, goes straight after the macro name of the last character.
  std::strcpy(tex_state().line_adjust_com, "[1.3]");
  EXPECT_EQ(typeset({first, last}), "\\BKAN{學}{}{}{}{}{}\\BKAN[1.3]{學}{}{}{}{}{}");
}

// The text is ア for each form, numbers and letters included: the form alone picks the macro, and
// the text is passed on without being matched to it.
TEST_F(SentenceTypesetTest, LabelFormChoosesTheLabelMacro) {
  struct Case {
    LabelForm form;
    const char *macro;
  } cases[] = {
      {LabelForm::number, "\\nsujitoi"},
      {LabelForm::circled_number, "\\marusujitoi"},
      {LabelForm::small_letter, "\\eimojitoi"},
      {LabelForm::capital_letter, "\\Eimojitoi"},
      {LabelForm::bracketed_number, "\\kakkosujitoi"},
      {LabelForm::bracketed_letter, "\\kakkoeijitoi"},
      {LabelForm::katakana, "\\kaiutoi"},
      {LabelForm::circled_katakana, "\\marukaiutoi"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.macro);
    Char c;
    c.label_form = k.form;
    c.label_text = "ア";
    EXPECT_EQ(typeset({c}), std::string("\\CKAN{學}{}{}{}{}{}{") + k.macro + "{ア}}");
  }
}

// The code is read as a product of primes. Each factor 2 adds 0.1 to a single kern, so 4096 = 2^12
// gives 1.2. The first factor 3 ends the paragraph and each further one adds a \vskip1, so 27
// gives two. Each factor 5 adds an \hskip1.70. 30 = 2 × 3 × 5 shows the order kern, paragraph,
// hskip, while 1 and 7 print nothing. The unit is zw for unit_index 0 and \zw for 1.
TEST_F(SentenceTypesetTest, SpacingAfterACharacter) {
  struct Case {
    int unit_index;
    int space_code;
    const char *after;
  } cases[] = {
      {0, 1, ""},
      {0, 7, ""},
      {0, 2, "\\kern0.1zw"},
      {1, 2, "\\kern0.1\\zw"},
      {0, 4, "\\kern0.2zw"},
      {0, 4096, "\\kern1.2zw"},
      {0, 3, "\n\n"},
      {0, 9, "\n\n\\vskip1zw"},
      {1, 27, "\n\n\\vskip1\\zw\\vskip1\\zw"},
      {0, 25, "\\hskip1.70zw\\hskip1.70zw"},
      {0, 30, "\\kern0.1zw\n\n\\hskip1.70zw"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.space_code);
    tex_state().unit_index = k.unit_index;
    Char c;
    c.space_code = k.space_code;
    EXPECT_EQ(typeset({c}), std::string("\\KAN{學}{}{}{}{}{}") + k.after);
  }
}

// The link \CL belongs to the character that has juku set and must come before the kern that
// separates it from the next. The dot ・ is typeset as the macro \NG inside the character's group.
TEST_F(SentenceTypesetTest, CompoundLinkComesAfterTheLabelAndBeforeTheSpacing) {
  Char c;
  c.juku = 1;
  c.label_form = LabelForm::katakana;
  c.label_text = "イ";
  c.space_code = 2;
  Char dot;
  dot.kanji = "・";
  EXPECT_EQ(typeset({c, dot}), "\\CKAN{學}{}{}{}{}{}{\\kaiutoi{イ}}\\CL\\kern0.1zw\\KAN{\\NG}{}{}{}{}{}");
}

// Each character special to TeX is escaped, so the label prints it instead of running it. The
// backslash becomes \textbackslash{}, whose own braces must not be escaped a second time.
TEST_F(SentenceTypesetTest, LabelTextIsPrintedAsWritten) {
  Char c;
  c.label_form = LabelForm::number;
  c.label_text = "1%{}#$\\";
  EXPECT_EQ(typeset({c}), "\\CKAN{學}{}{}{}{}{}{\\nsujitoi{1\\%\\{\\}\\#\\$\\textbackslash{}}}");
}

// The tail follows the characters of the model. Its bracketed (ア), the space and the hyphen are
// dropped, and the other four characters come out with empty groups.
TEST_F(SentenceTypesetTest, CharactersPastTheLastSlotAreTypesetBare) {
  Char c;
  c.kaeri = "レ";
  // Written before typeset, which frees and initialises the index, so the tail has to outlast both
  // calls.
  write_kan_tail("而(ア)・ 時-。");
  const std::string tex = typeset({c});
  // Emptied again, since the tail would otherwise follow the sentence of a later call.
  write_kan_tail("");
  EXPECT_EQ(
      tex,
      "\\KAN{學}{}{}{}{}{レ}\\KAN{而}{}{}{}{}{}\\KAN{\\NG}{}{}{}{}{}\\KAN{時}{}{}{}{}{}\\KAN{。}{}{}{}{}{}");
}

// An empty sentence succeeds and writes nothing. Without a stream the two functions return
// different codes, 9 and 1, and print_kan_index gives its 1 whether the index is 0 or 100.
TEST_F(SentenceTypesetTest, EmptyAndMissingSentence) {
  EXPECT_EQ(typeset({}), "");
  EXPECT_EQ(print_ribaso(nullptr, current_sentence()), 9);
  EXPECT_EQ(print_kan_index(nullptr, current_sentence(), 0), 1);
  EXPECT_EQ(print_kan_index(nullptr, current_sentence(), 100), 1);
}

// The model holds marks as characters; a combined mark is one macro of the package.
TEST_F(SentenceTypesetTest, CombinedMarksAreMacros) {
  // Paired with kCombinedMarks by position, so a mark added there needs its macro here at the same
  // place.
  const char *const expected[] = {"\\IR", "\\JR", "\\KR", "\\TR"};
  for (std::size_t i = 0; i < std::size(kCombinedMarks); ++i) {
    SCOPED_TRACE(kCombinedMarks[i]);
    Char c;
    c.kaeri = kCombinedMarks[i];
    EXPECT_EQ(typeset({c}), std::string("\\KAN{學}{}{}{}{}{") + expected[i] + "}");
  }
  Char plain;
  plain.kaeri = "一";
  EXPECT_EQ(typeset({plain}), "\\KAN{學}{}{}{}{}{一}");
}

// The answer sheet shows what a mode hides; the question sheet hides it.
TEST_F(SentenceTypesetTest, TheAnswerSheetShowsEveryAnnotation) {
  Char c;
  c.yomi = "まな";
  c.okuri = "ビテ";
  c.kaeri = "レ";
  c.mode = static_cast<int>(Annotation::none);
  EXPECT_EQ(typeset({c}), "\\KAN{學}{}{}{}{}{}");
  // Only this flag changes between the two calls; the character keeps its mode, which the answer
  // sheet passes over.
  tex_state().answer_sheet = true;
  EXPECT_EQ(typeset({c}), "\\KAN{學}{まな}{ビテ}{}{}{レ}");
}

// A blank with its answer is an empty frame on the question sheet and its
// answer on the answer sheet; a blank typed without one stays as typed.
TEST_F(SentenceTypesetTest, ABlankIsFilledOnTheAnswerSheet) {
  Char blank;
  blank.kanji = "□";
  blank.answer = "習";
  blank.okuri = "フ";
  Char bare;
  bare.kanji = "○";
  EXPECT_EQ(typeset({blank, bare}), "\\KAN{\\ribasoblank}{}{フ}{}{}{}\\KAN{○}{}{}{}{}{}");
  tex_state().answer_sheet = true;
  EXPECT_EQ(typeset({blank, bare}), "\\KAN{習}{}{フ}{}{}{}\\KAN{○}{}{}{}{}{}");
}

// The further label forms and the note number each have a macro.
TEST_F(SentenceTypesetTest, BracketedCircledAndNoteLabels) {
  const std::pair<LabelForm, const char *> forms[] = {
      {LabelForm::bracketed_katakana, "\\kakkokaiutoi"},
      {LabelForm::bracketed_capital, "\\kakkoEimojitoi"},
      {LabelForm::square_capital, "\\kakuEimojitoi"},
      {LabelForm::square_number, "\\kakusujitoi"},
      {LabelForm::circled_capital, "\\maruEimojitoi"},
      {LabelForm::circled_small, "\\marueimojitoi"},
      {LabelForm::note, "\\chuutoi"},
  };
  for (const auto &[form, macro] : forms) {
    Char c;
    c.label_form = form;
    c.label_text = "1";
    EXPECT_EQ(typeset({c}), std::string("\\CKAN{學}{}{}{}{}{}{") + macro + "{1}}");
  }
}

// In a line the passage gets ribasoinline in place of the spacing environment, so its line spacing
// of 1.5 is not written, and the closing restores no size. Closing also clears the in-line state,
// which is why the second call writes the ending of an ordinary passage.
TEST_F(SentenceTypesetTest, APassageInALineRunsOnInIt) {
  tex_state().mondai_moji_size = 2;
  PassageMode mode{Annotation::all, 2, 1.5};
  mode.in_line = true;
  EXPECT_EQ(capture_stream([&](FILE *out) {
              opening_kan(out, mode);
              closing_kan(out);
              closing_kan(out);  // the next passage is a paragraph again
            }),
            "\\begin{ribasoinline}\\normalsize \\end{ribasoinline}\n\\end{spacing}\n\\normalsize\n");
}

// A choice holding a passage: the text after it runs on in the line, and only
// the line typed under it is a paragraph of its own.
TEST_F(SentenceTypesetTest, TheTextAfterAPassageInALineRunsOnInIt) {
  PassageMode mode{Annotation::all, 2, 1.5};
  mode.in_line = true;
  // The lines are written by the same function, so what keeps \par away from 訳 is state left by
  // closing_kan. It serves one line only: 次 has its \par again.
  const std::string tex = capture_stream([&](FILE *out) {
    write_document_line(out, parse_document_line("甲\n", 1).front());
    opening_kan(out, mode);
    closing_kan(out);
    write_document_line(out, parse_document_line("　訳\n", 1).front());
    write_document_line(out, parse_document_line("次\n", 2).front());
  });
  EXPECT_NE(tex.find("\\end{ribasoinline}　訳\n\\par 次\n"), std::string::npos) << tex;
}

// The opening takes its size from the mode, \scriptsize by default and \large for 3. The closing
// takes it from mondai_moji_size instead, to return to the size of the text around the passage.
// Both accept a null stream.
TEST_F(SentenceTypesetTest, PassageOpeningAndClosing) {
  EXPECT_EQ(capture_stream([](FILE *out) { opening_kan(out, PassageMode{}); }),
            "\n\\scriptsize\n\n\\begin{spacing}{0.0}\n");
  EXPECT_EQ(capture_stream([](FILE *out) {
              opening_kan(out, PassageMode{Annotation::all, 3, 1.5});
            }),
            "\n\\large\n\n\\begin{spacing}{1.5}\n");
  tex_state().mondai_moji_size = 2;
  EXPECT_EQ(capture_stream([](FILE *out) { closing_kan(out); }), "\n\\end{spacing}\n\\normalsize\n");
  opening_kan(nullptr, PassageMode{});
  closing_kan(nullptr);
}

}  // namespace
}  // namespace ribaso::test
