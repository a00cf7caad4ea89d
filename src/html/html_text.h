// Text for the HTML sheet: escaping, and the numbering of labels, questions
// and choices, which the sheet writes as text so that it copies and reads
// aloud like the rest of the page.
#pragma once

#include <string>
#include <string_view>

#include "sentence/sheet_model.h"

namespace ribaso {

// `text` with & < > " as character references.
std::string html_escape(std::string_view text);

// `text` with its katakana as hiragana, as a screen reader should speak them.
std::string spoken_kana(std::string_view text);

// Characters of a UTF-8 text (a broken sequence counts one per byte).
int utf8_length(std::string_view text);

// The label of a marked group as printed at its head: ① for a circled 1,
// （a） for a bracketed letter; a text that has no circled form is bracketed.
std::string label_text(LabelForm form, std::string_view text);

// How a list numbers its entries. The first four are the sub-question
// styles 問一, 問１, 問1 and （１）, in the order of mondaicom.ini's SHOMONFORM; then the five choice styles,
// and the full-width numbers １ ２ of a note list.
enum class Numbering {
  question_kanji,
  question_fullwidth,
  question_digits,
  question_bracketed,
  aiu,
  circled_digits,
  circled_aiu,
  kanji,
  iroha,
  notes
};

// The number of entry n (from 1) of a list numbered by `numbering`, as
// markup: Arabic digits stand upright in the column.
std::string entry_number(Numbering numbering, int n);

// The sub-question style named at the start of `name` (問一, 問１, 問1 or （1）),
// or the choice style (アイウ, 丸数字, 丸アイウ, 漢数字, イロハ); false when none.
bool question_style_named(std::string_view name, Numbering *numbering);
bool choice_style_named(std::string_view name, Numbering *numbering);

}  // namespace ribaso
