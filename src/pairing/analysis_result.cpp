#include "pairing/analysis_result.h"

#include "analysis/analysis.h"

namespace ribaso {

AnalysisResult analyse_sentence(char *buffer, std::size_t size) {
  const int r = process_kan(buffer, size);
  if (r == 0) return AnalysisResult::analysed;
  if (r > 0) return AnalysisResult::gave_up;
  return analysis_ran_away() ? AnalysisResult::runaway : AnalysisResult::texts_differ;
}

}  // namespace ribaso
