// Warnings about a document line or a mode text of the plain text that
// exceeds a limit or is malformed, from the reader or a writer: printed on
// standard output and written to the log.
#pragma once

namespace ribaso {

// The message after the plain-text file name and the line the reader stands on.
void document_warn(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A notice about a document line, on standard output only.
void document_notice(const char *text);
// While quiet, both say nothing: a second output written from the same
// lines (the answer sheet) would repeat every message of the first.
void set_document_messages_quiet(bool quiet);

}  // namespace ribaso
