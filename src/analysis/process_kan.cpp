// Runs the analysis of one sentence: it reads the sentence model built by the
// markup parser and the reading sentence, and leaves the reading orders, the
// okurigana and the return marks in the model for the typesetter.
//
// The reading-order assignment, the alignment of the reading text and the
// return marks are added here; for now the sentence goes through with only
// the clean-up of temporary reading orders.
#include "analysis/analysis.h"
#include "sentence/sentence_model.h"

namespace ribaso {

int process_kan(char * /*kun*/) {
  kunjun_setup();
  return 0;
}

}  // namespace ribaso
