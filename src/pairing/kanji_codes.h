// The kanji of a text as numbers the pairing can count and compare fast:
// each kanji outside "( )" and "[ ]" by its code point, old and new forms
// folded to one form of their group in the variant table, and an iteration
// mark (々, 〻) of the plain text counted as the kanji before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ribaso {

using KanjiCode = std::uint32_t;

// Sorted, so that two of them are compared by one merge.
using KanjiBag = std::vector<KanjiCode>;

// One kanji of a text in text order; `place` is false for an iteration
// mark, which stands for a kanji without being one of the text's own.
struct PlacedKanji {
  KanjiCode code;
  bool place;
};

enum class TextSide { plain, reading };

// The kanji of `text` in order. On the plain side an iteration mark after a
// kanji repeats it; on the reading side it is left out, for there it may
// belong to the reading of one kanji (各〻).
std::vector<PlacedKanji> placed_kanji(std::string_view text, TextSide side);

// The code of one kanji, its variants folded.
KanjiCode kanji_code(std::string_view kanji);

KanjiBag bag_of(const std::vector<PlacedKanji> &kanji);
KanjiBag bag_of(std::string_view text, TextSide side);
void add_to_bag(KanjiBag &bag, const KanjiBag &more);

// How many kanji the two bags have in common, each counted as often as it
// stands in both.
std::size_t common_kanji(const KanjiBag &a, const KanjiBag &b);

// The kanji of the plain text that count as its own places: kanji outside
// brackets, iteration marks not counted.
int placed_count(std::string_view text);

// True for 々 and 〻, which stand for the kanji before them.
bool is_iteration_mark(std::string_view ch);

// Forgets the folded forms learnt from the variant table, for a new table.
void reset_kanji_codes();

}  // namespace ribaso
