// The context of the reading analysis. Everything the analysis carries from
// step to step lives here: the retry counters, walk bookkeeping, test
// verdicts and message counts (AnalysisState), the working tables of the
// return marks, the alignment marks, the memo of acceptance products and the
// reading sentence being walked. The caller owns one instance for a run and
// hands it to every entry point; each step takes it by reference. The order
// check's tables belong to the order arithmetic below.
#pragma once

#include "analysis/acceptance_memo.h"
#include "analysis/analysis_state.h"
#include "analysis/reading_buffer.h"
#include "analysis/return_marks.h"

namespace ribaso {

struct SentenceAnalysis {
  SentenceTables sentence = sentence_tables();  // the model the analysis works on
  AnalysisState state;
  ReturnMarkState marks;
  // Cleared by the alignment itself, and only for a sentence it has work in,
  // so that starting each sentence afresh stays cheap.
  AlignmentMarks alignment = {};
  // Outlives sentences: its slots know the lexicon they were filled under.
  AcceptanceMemo memo;
  ReadingBuffer reading;
};

// Puts the analysis back to its start, and the order check's tables with it.
// For tests and the fuzzers.
void reset_sentence_analysis(SentenceAnalysis &sa);

}  // namespace ribaso
