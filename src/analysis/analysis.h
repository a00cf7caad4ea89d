// The reading analysis of one sentence, as the driver calls it.
#pragma once

namespace ribaso {

// Analyses the sentence model against `kun`, the matching reading sentence
// (NULL when the reading text is exhausted). Returns 0 when the sentence was
// analysed, a negative value when the two texts do not match (the caller
// reports it), and a positive value when the analysis gave up on this sentence.
int process_kan(char *kun);

// Leaves the sentence model without readings or marks, to be typeset as it
// was written.
void leave_unanalysed();

}  // namespace ribaso
