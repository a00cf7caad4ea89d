// The analysis left out, for the benchmark's floor: a sentence goes from the
// readers to the typesetting untouched, so the run measures input and output
// alone. Linked ahead of the core library, it takes the place of the real
// analysis in the bench-only binary ribaso_floor.
#include "analysis/analysis.h"
#include "sentence/sentence_model.h"

namespace ribaso {

int process_kan(SentenceAnalysis & /*sa*/, std::optional<std::string_view> /*kun*/) {
  kunjun_setup();
  return 0;
}

void leave_unanalysed(SentenceAnalysis & /*sa*/) { kunjun_setup(); }

}  // namespace ribaso
