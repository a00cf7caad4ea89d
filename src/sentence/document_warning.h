// Warnings of the TeX generator about a document line of the plain text that
// exceeds a limit or is malformed: printed on standard output and written to
// the log.
#pragma once

namespace ribaso {

// The message after the plain-text file name and the line the reader stands on.
void document_warn(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ribaso
