// One character of a passage as HTML: the kanji as text in the column and
// its annotations around it, each placed in a lane of its own, so that none
// touches another or the kanji of its neighbours: furigana and okurigana on
// the right, the second reading of a re-read character and the return mark
// on the left, a side line beyond the furigana and a label beyond that.
//
// Offsets along the column are worked out here from the number of kana in
// each annotation, in units of the annotation size (half a kanji); the
// style sheet (html_page.cpp) places the lanes across the column.
#pragma once

#include <string>
#include <string_view>

#include "sentence/sentence_model.h"
#include "sentence/sheet_model.h"

namespace ribaso {

// The cell of entry `kan`; `hyphen` joins it to the next character.
std::string character_cell(const kan_entry &kan, bool hyphen);

// The cell of a character past the last slot: the character alone.
std::string bare_cell(std::string_view character);

}  // namespace ribaso
