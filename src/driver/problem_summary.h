// What a run says at its end about the sentences that need the user's
// attention, and about reading sentences no plain sentence took.
#pragma once

#include "driver/reading_queue.h"

namespace ribaso {

// One line per sentence with a problem, on standard output and in the log;
// nothing when there is none.
void print_problem_summary();

// Reads the reading text to its end and says how many sentences were left.
void report_readings_left(ReadingQueue &readings);

}  // namespace ribaso
