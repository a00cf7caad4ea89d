/*
 * Tallies notes by kind in the analysis state: first_note raises a count, and say_repeated_notes
 * reports and clears the counts.
 */
#include "analysis/sentence_notes.h"

#include "analysis/sentence_analysis.h"
#include "base/run_state.h"

namespace ribaso {
namespace {

// The enum's closing member sizes the name table; a new kind needs its words at the same place
// there, or %s would get a null pointer.
constexpr int kKinds = static_cast<int>(SentenceNote::count);

// The words by which the count line names each kind.
constexpr const char *kNoteNames[kKinds] = {
    "漢字に問題が生じています",
    "読み方の順が理論的にあり得ない順となっています",
    "語順の確定に大きな問題があるようです",
    "漢字が最終的にはまりませんでした",
    "訓点が解析できませんでした",
};

int *counts(SentenceAnalysis &sa) { return sa.state.note_counts; }

}  // namespace

bool first_note(SentenceAnalysis &sa, SentenceNote kind) { return ++counts(sa)[static_cast<int>(kind)] == 1; }

void say_repeated_notes(SentenceAnalysis &sa) {
  for (int k = 0; k < kKinds; ++k) {
    if (counts(sa)[k] > 1)
      say("第%d文の「%s」は、全部で%d回ありました\n", sentence_number(), kNoteNames[k], counts(sa)[k]);
    counts(sa)[k] = 0;
  }
}

}  // namespace ribaso
