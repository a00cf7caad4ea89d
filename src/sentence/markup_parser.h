// The markup parser: turns one plain-text sentence into the sentence model,
// one kan_entry and kaeri_entry per kanji or punctuation mark, reading the
// labels, groups, hyphens, exclusion and mode letters and the white space
// written between the characters, marking every kanji with the lexicon lists
// that hold it, and coding repeated kanji with prime powers.
#pragma once

#include "sentence/sentence_model.h"

namespace ribaso {

// space_code is 2^spaces * 3^line ends * 5^tabs in 32 bits: with these caps
// the product is at most 2^12 * 3^6 * 5^4 = 1866240000 < 2^31. More white
// space after one kanji is reported once per kind and sentence and ignored.
inline constexpr int kMaxSpacesAfterKanji = 12;
inline constexpr int kMaxLineEndsAfterKanji = 6;
inline constexpr int kMaxTabsAfterKanji = 4;
inline constexpr int kMaxWideSpacesAfterKanji = 10;

// Builds the model of `sentence` and returns its first entry; NULL for a NULL
// or empty sentence, or when memory runs out. Sets chofuku_n and kan_length.
kan_entry *set_kanji(char *sentence);
// Replaces the negative repetition counts by prime powers; returns 1 + the
// number of distinct kanji that recur.
int choufuku();
// Index of the last entry; -1 when there is none.
int length_kan_index();

}  // namespace ribaso
