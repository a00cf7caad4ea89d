// The checks of an order: the repair of a sentence with repeated kanji at
// the end of a walk, the penalty of the walk, and the final check of every
// sentence's order.
#pragma once

namespace ribaso {

struct SentenceAnalysis;

int swap_kan_index(SentenceAnalysis &sa, int a, int b);
// Validates the order of a sentence with repeated kanji and exchanges
// occurrences while it cannot carry return marks; 0 when it can in the end.
int validate_and_repair(SentenceAnalysis &sa);
// Says once when the sentence's final order cannot be written with return marks.
void report_inexpressible_order();
// Sums the verdicts of the walk and warns when they point to a problem.
void report_penalty(SentenceAnalysis &sa);

}  // namespace ribaso
