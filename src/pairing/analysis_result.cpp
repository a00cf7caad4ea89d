/*
 * Runs the analysis of one sentence and sorts its number: zero is success, positive giving up,
 * negative either runaway or differing texts.
 */
#include "pairing/analysis_result.h"

#include "analysis/analysis.h"
#include "analysis/sentence_analysis.h"

namespace ribaso {

AnalysisResult analyse_sentence(SentenceAnalysis &sa, std::string_view reading) {
  const int r = process_kan(sa, reading);
  if (r == 0) return AnalysisResult::analysed;
  if (r > 0) return AnalysisResult::gave_up;
  return analysis_ran_away(sa) ? AnalysisResult::runaway : AnalysisResult::texts_differ;
}

}  // namespace ribaso
