// Warnings about a document line or a mode text of the plain text that
// exceeds a limit or is malformed, from the reader or a writer: printed on
// standard output and written to the log.
#pragma once

namespace ribaso {

// The message after the plain-text file name and the line the reader stands on.
void document_warn(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ribaso
