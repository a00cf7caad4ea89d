// Test mode (-t): the verdicts on every numbered entry, kept for the
// analysis report apart from the analysis itself.
#pragma once

namespace ribaso {

struct SentenceAnalysis;

// Verdicts kept for the analysis report in test mode.
inline constexpr int kTestFits = 444;
inline constexpr int kTestUndecided = 999;

// Test mode: the judge's verdict on the entry numbered at `pos`, asked
// without letting it change anything.
void record_test_verdict(SentenceAnalysis &sa, int pos, int order, char *k);
// Writes the verdicts that test mode kept into `tuduki`, once the sentence
// is finished; an entry marked by the user keeps its mark.
void apply_test_verdicts(SentenceAnalysis &sa);
// With -t on the first course: keeps the failed walk's block for the report
// before the next attempt clears it.
void keep_failed_walk_for_report(SentenceAnalysis &sa);

}  // namespace ribaso
