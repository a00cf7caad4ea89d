// The walk over the reading text of one sentence: it meets the kanji of the
// reading in the order a Japanese reader takes them, finds the plain-text
// entry each one stands for, numbers those entries 1, 2, 3 … (the reading
// order) and copies the okurigana and bracketed readings after each kanji.
// Where a kanji recurs in the plain text the connection rules choose the
// occurrence; a finished order of such a sentence is validated and repaired.
#pragma once

#include <cstdint>

namespace ribaso {

// Results of assign_kan_index besides the failure count.
inline constexpr int kWalkMismatch = -9;    // a reading kanji has no place left in the plain text
inline constexpr int kWalkUnreadTail = -1;  // the same, after a walk that left an unread tail
inline constexpr int kWalkRunaway = 1;      // the same position failed five times in a row

// Connection verdicts the walk keeps in `tuduki`.
inline constexpr std::int32_t kTudukiChosen = 2;  // the occurrence the rules chose
inline constexpr std::int32_t kTudukiForced = 1;  // the occurrence the driver forces into place

// Verdicts kept for the analysis report in test mode.
inline constexpr int kTestFits = 444;
inline constexpr int kTestUndecided = 999;

int assign_kan_index(char *kun);
char *kun_kana(char *p, int pos);
int duplicate_case(int pos, int order, char *p);
int is_exhausted_dup_kan(int pos);
// A repeated kanji whose code another entry shares; a code that only one
// entry carries (a kanji repeated in a label alone) is no repeat.
bool has_other_occurrence(int pos);
int swap_kan_index(int a, int b);
int haku_kuten_error();
// Validates the order of a sentence with repeated kanji and exchanges
// occurrences while it cannot carry return marks; 0 when it can in the end.
int validate_and_repair();
// Says once when the sentence's final order cannot be written with return marks.
void report_inexpressible_order();
// Sums the verdicts of the walk and warns when they point to a problem.
void report_penalty();
// Test mode: the judge's verdict on the entry numbered at `pos`, asked
// without letting it change anything.
void record_test_verdict(int pos, int order, char *k);
int force_swapping(int groups, int tries, int result);
// Attempts of one retry course: (m - 1)! with m the repeat count capped at 4.
int attempts_per_course(int chofuku_n);
// Writes the verdicts that test mode kept into `tuduki`, once the sentence
// is finished; an entry marked by the user keeps its mark.
void apply_test_verdicts();
// With -t on the first course: keeps the failed walk's block for the report
// before the next attempt clears it.
void keep_failed_walk_for_report(const char *kun);

}  // namespace ribaso
