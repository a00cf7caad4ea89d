// The analysis of one sentence keeps everything it carries from step to step
// here: the retry counters, walk bookkeeping, test verdicts and message
// counts (AnalysisState), the alignment marks, and the working tables of the
// return marks. The order check's tables belong to the order arithmetic below,
// and the memo of acceptance products (acceptance_memo.h) outlives sentences;
// both are reset with the rest. One instance per run; the accessors the steps
// use (analysis_state, alignment_marks, return_mark_globals) reach into it,
// and the sentence driver passes it by reference.
#pragma once

#include "analysis/analysis_state.h"
#include "analysis/return_marks.h"

namespace ribaso {

struct SentenceAnalysis {
  AnalysisState state;
  return_mark_state marks;
  // Cleared by the alignment itself, and only for a sentence it has work in,
  // so that starting each sentence afresh stays cheap.
  AlignmentMarks alignment = {};
  // Outlives the sentence that left it, so it stays out of `state`, which
  // every sentence starts afresh.
  char unread_tail[kUnreadTailSize] = {};
};

SentenceAnalysis &sentence_analysis();
// Puts the whole analysis back to its start, the unread tail of the last
// sentence included, and the order check's tables with it. For tests and
// the fuzzers.
void reset_sentence_analysis();

}  // namespace ribaso
