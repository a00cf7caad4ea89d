// Lookups between the reading text and the sentence model: the entry that a
// kanji of the reading text stands for, the entry read before a given order,
// and `kanokuri`, one kanji of the reading text seen with the kana after it.
//
// A kanokuri is a value: the lookups fill a record the caller owns, so a
// judgement allocates nothing and nothing can leak.
#pragma once

namespace ribaso {

struct SentenceAnalysis;

inline constexpr int kKanokuriKanSize = 5;     // one kanji of up to four bytes and a NUL
inline constexpr int kKanokuriOkuriSize = 67;  // 22 kana and a NUL; a longer run is cut

struct kanokuri {
  char kan[kKanokuriKanSize];
  char okuri[kKanokuriOkuriSize];  // the kana run after the kanji and its bracketed readings
  char *at;                        // the kanji's place in the reading text
};

// Position of the first unread entry whose kanji is the one at `p`, falling
// back to its variants; when a variant matches, the rest of the reading text
// from `p` is rewritten into the plain text's form. -1 when none.
int find_kan(SentenceAnalysis &sa, char *p);
// The same search among entries that a classifier marked as not read (a
// temporary order below -1); the mark of the entry found is cleared. Used
// before the walk gives up on a reading-text kanji.
int find_kan_marked(SentenceAnalysis &sa, char *p);
// Lowest position whose order is order - back; -1 when back >= order or none.
int preceeding_kan(SentenceAnalysis &sa, int order, int back);
// The record of the kanji at `text`; false when `text` is empty or no kanji.
bool make_kanokuri(char *text, kanokuri *out);
// The record of the next kanji of the reading text after the kanji at `text`.
bool succeeding_kan(char *text, kanokuri *out);

}  // namespace ribaso
