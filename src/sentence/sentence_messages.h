// Messages of the sentence subsystem: every one goes to standard output and,
// when the log is open, to the log as well.
#pragma once

namespace ribaso {

void sentence_message(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ribaso
