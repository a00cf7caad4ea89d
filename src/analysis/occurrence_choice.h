// Which occurrence of a repeated kanji the walk numbers, and the exchange of
// the codes of repeated kanji between the attempts of a course.
#pragma once

namespace ribaso {

struct SentenceAnalysis;

int duplicate_case(SentenceAnalysis &sa, int pos, int order, char *p);
int is_exhausted_dup_kan(int pos);
// A repeated kanji whose code another entry shares; a code that only one
// entry carries (a kanji repeated in a label alone) is no repeat.
bool has_other_occurrence(SentenceAnalysis &sa, int pos);
int force_swapping(SentenceAnalysis &sa, int groups, int tries, int result);
// Attempts of one retry course: (m - 1)! with m the repeat count capped at 4.
int attempts_per_course(int chofuku_n);

}  // namespace ribaso
