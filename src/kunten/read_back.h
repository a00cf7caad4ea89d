// Reads a marked sentence the way a reader of the printed text does and
// gives back the 書き下し文 the marks say: down the column, a kanji with レ
// is read after the next one, a kanji with a series mark other than the
// first waits for the mark before it in its series, and kanji joined by a
// hyphen are read as one. A re-read character gives its first reading where
// it stands and its second where its mark returns to it; an unread kanji
// gives nothing, a kana-written kanji its kana; okurigana come in hiragana.
// Punctuation follows once everything before it has been read.
#pragma once

#include <string>
#include <vector>

#include "kunten/kunten_char.h"

namespace ribaso {

std::string read_back(const std::vector<KuntenChar> &chars);

}  // namespace ribaso
