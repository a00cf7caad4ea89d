// Starting the analysis afresh: for a run, and for each sentence.
#include "analysis/analysis_state.h"

#include "analysis/sentence_analysis.h"
#include "order/kunjun_state.h"

namespace ribaso {

void reset_sentence_analysis(SentenceAnalysis &sa) {
  sa = SentenceAnalysis{};
  reset_kunjun_state();
}

void begin_sentence_analysis(SentenceAnalysis &sa) { sa.state = AnalysisState{}; }

}  // namespace ribaso
