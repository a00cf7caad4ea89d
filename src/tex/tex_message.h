// Warnings of the TeX generator about input that exceeds a limit or is
// malformed: printed on standard output and written to the log.
#pragma once

namespace ribaso {

// The message as formatted.
void tex_warn(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The message after the plain-text file name and the line the reader stands on.
void document_warn(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ribaso
