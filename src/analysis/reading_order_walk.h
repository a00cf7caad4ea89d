// The walk over the reading text of one sentence: it meets the kanji of the
// reading in the order a Japanese reader takes them, finds the plain-text
// entry each one stands for, numbers those entries 1, 2, 3 … (the reading
// order) and copies the okurigana and bracketed readings after each kanji.
// Where a kanji recurs in the plain text the connection rules choose the
// occurrence; a finished order of such a sentence is validated and repaired.
#pragma once

#include <cstdint>

namespace ribaso {

struct SentenceAnalysis;

// Results of assign_kan_index besides the failure count.
inline constexpr int kWalkMismatch = -9;    // a reading kanji has no place left in the plain text
inline constexpr int kWalkUnreadTail = -1;  // the same, after a walk that left an unread tail
inline constexpr int kWalkRunaway = 1;      // the same position failed six times in a row

// Connection verdicts the walk keeps in `tuduki`.
inline constexpr std::int32_t kTudukiChosen = 2;  // the occurrence the rules chose
inline constexpr std::int32_t kTudukiForced = 1;  // the occurrence the driver forces into place

int assign_kan_index(SentenceAnalysis &sa);
char *kun_kana(SentenceAnalysis &sa, char *p, int pos);
int haku_kuten_error(SentenceAnalysis &sa);

}  // namespace ribaso
