// The reading analysis of one sentence, as the driver calls it.
#pragma once

namespace ribaso {

// Analyses the sentence model against `kun`, the matching reading sentence
// (NULL when the reading text is exhausted). Returns 0 when the sentence was
// analysed, a negative value when the two texts no longer match, and a
// positive value when the analysis gave up on this sentence.
int process_kan(char *kun);

}  // namespace ribaso
