// The sheet model: what the plain text holds besides the sentences, in values
// that any writer can render. Each document line between the passages is
// parsed once into a command kind and its texts; each passage opens with the
// mode it is printed in. Texts hold the characters as read: a writer escapes
// what its own format needs. The sentences themselves are the tables of
// sentence_model.h, seen through SheetSentence.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ribaso {

struct kan_entry;
struct kaeri_entry;

// Which annotations a passage prints, in the order of the mode letters
// "fpkon" of the text (the values of kan_entry::moji_mode).
enum class Annotation : std::int32_t { all, partial, marks_only, kana_only, none };
inline constexpr int kAnnotationCount = 5;

// The eight text sizes, より小 (0) … 最大 (7).
inline constexpr int kTextSizeCount = 8;

struct PassageMode {
  Annotation annotation;
  int size;      // 0 … kTextSizeCount - 1
  double width;  // line-spacing factor
  // The passage stands inside a line of document text (after the "&" of a
  // choice, say) and runs on in that line instead of opening a paragraph.
  bool in_line = false;
};

// How a label is numbered, in the order of the two-letter codes that a label
// "(ms…)" may begin with (kLabelFormCodes).
enum class LabelForm : std::int8_t {
  number,
  circled_number,
  small_letter,
  capital_letter,
  bracketed_number,
  bracketed_letter,
  katakana,
  circled_katakana,
  bracketed_katakana,  // (ア)
  bracketed_capital,   // (A)
  square_capital,      // [A]
  square_number,       // [1]
  circled_capital,     // Ⓐ
  circled_small,       // ⓐ
  note                 // the number of a note in the 注 list after the passage
};
inline constexpr int kLabelFormCount = 15;
inline constexpr char kLabelFormCodes[] = "nsmsnenEkskekkhkkAkLsLsSmLmecn";

// The return mark that joins the first mark of a series with レ, kept in
// kan_entry::kaeri as these characters.
inline constexpr const char *kCombinedMarks[] = {"一レ", "上レ", "甲レ", "天レ"};

// A document line: plain text, a list item ("&"), or one of the "#"
// commands: the eleven of the first table, then the answer space, the
// class-and-name line and the note list. In every text a reference R(key) is kept as "(key)": the
// reader turns every other parenthesis into its full-width form, so ASCII
// parentheses mark references only.
enum class DocumentCommandKind {
  text,
  item,
  title,
  main_question,
  sub_questions,
  choice_row,
  choice_list,
  choice_brace,
  columns,
  spacing,
  line_skip,
  char_skip,
  push_right,
  answer_space,  // 解答欄: a box of n cells, or n ruled lines
  name_line,     // 氏名欄: the fields 組・番・氏名 to fill in
  notes,         // 注: a list of numbered notes in smaller type
  unknown        // a "#" that names no command: reported, and nothing is written
};

struct DocumentCommand {
  DocumentCommandKind kind;
  // The whole line as read, its line end included; for the commands of the
  // text after a "/" that closed a text or an item, each its own piece.
  std::string line;
  std::string before;  // text before the "#", or before the "&" of an item
  // A command: after the command word up to the first "=" (or the end).
  // An item: after the "&" up to a "/". Text: the line up to a "/".
  std::string body;
  bool has_value;     // a command: an "=" follows the command word
  std::string value;  // after that "=", up to the end of the line
  // A "/" ends the innermost environment: after the text or item, or, typed
  // at the end of a command line, once the command has run.
  bool closes;
  int line_no;  // line of the plain text
  // The answer written after "@", to the end of the line: printed on the
  // answer sheet only. The pieces above never hold it.
  std::string answer = {};
};

// One analysed sentence: its entries in text order, the characters that
// found no slot, to be set without readings or marks, and the reading it was
// paired with as the reading text has it (its punctuation kept, its line
// ends not), for outputs that give the reading itself; empty when it has none.
struct SheetSentence {
  std::span<kan_entry *const> kan;
  std::span<kaeri_entry *const> kaeri;
  std::string_view tail;
  std::string_view reading_as_typed;
};

// What a passage's annotation mode prints of one character: the reading,
// the okurigana, the second reading and the return marks.
struct ShownAnnotations {
  bool reading;
  bool okurigana;
  bool second_reading;
  bool marks;
};
ShownAnnotations shown_annotations(const kan_entry &kan);

}  // namespace ribaso
