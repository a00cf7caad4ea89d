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
  circled_katakana
};
inline constexpr int kLabelFormCount = 8;
inline constexpr char kLabelFormCodes[] = "nsmsnenEkskekkhk";

// The return mark that joins the first mark of a series with レ, kept in
// kan_entry::kaeri as these characters.
inline constexpr const char *kCombinedMarks[] = {"一レ", "上レ", "甲レ", "天レ"};

// A document line: plain text, a list item ("&"), or one of the eleven
// "#" commands. In every text a reference R(key) is kept as "(key)": the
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
  unknown  // a "#" that names no command: reported, and nothing is written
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
};

// One analysed sentence: its entries in text order, and the characters that
// found no slot, to be set without readings or marks.
struct SheetSentence {
  std::span<kan_entry *const> kan;
  std::span<kaeri_entry *const> kaeri;
  std::string_view tail;
};

}  // namespace ribaso
