// The reading analysis of one sentence, as the driver calls it.
#pragma once

#include <cstddef>

namespace ribaso {

// Analyses the sentence model against `kun`, the matching reading sentence
// (NULL when the reading text is exhausted). Returns 0 when the sentence was
// analysed, a negative value when the two texts do not match (the caller
// reports it), and a positive value when the analysis gave up on this sentence.
int process_kan(char *kun);
// The same on a buffer of `kun_size` bytes that the caller owns, which a
// variant rewritten in a longer form may grow into.
int process_kan(char *kun, std::size_t kun_size);
// True when the last process_kan stopped at its runaway limit rather than at
// a mismatch of the two texts.
bool analysis_ran_away();

// Leaves the sentence model without readings or marks, to be typeset as it
// was written.
void leave_unanalysed();

}  // namespace ribaso
