// The document commands of a "#" line: titles, question headings, numbered
// sub-questions, choice lists, columns, line spacing and spaces.
#pragma once

#include <cstdio>

namespace ribaso {

// Writes the TeX of the command line `line` whose first "#" is at hash;
// 0 when the command was understood, 9 when it was not or was malformed.
int run_document_command(FILE *out, const char *line, const char *hash);

}  // namespace ribaso
