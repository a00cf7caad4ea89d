// The document commands of a "#" line: titles, question headings, numbered
// sub-questions, choice lists, columns, line spacing and spaces.
#pragma once

#include <cstdio>

#include "sentence/sheet_model.h"

namespace ribaso {

// Writes the TeX of a "#" command; 0 when it was written as given, 9 when
// its value was missing or malformed.
int run_document_command(FILE *out, const DocumentCommand &command);

}  // namespace ribaso
