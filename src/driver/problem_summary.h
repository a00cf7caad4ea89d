// What a run says at its end about the sentences that need the user's
// attention.
#pragma once

namespace ribaso {

// One line per sentence with a problem, on standard output and in the log;
// nothing when there is none.
void print_problem_summary();

}  // namespace ribaso
