// The TeX of a document line of the sheet model.
#pragma once

#include <cstdio>
#include <string>

#include "sentence/sheet_model.h"

namespace ribaso {

// The text of the model in the form the document commands read it: the TeX
// specials that are no syntax of a document line escaped, a reference
// "(key)" as "\ref{key}".
std::string tex_form(const std::string &text);

// Writes the line; 0 when it was written, 9 for an unknown or malformed command.
int write_document_line(FILE *out, const DocumentCommand &command);

}  // namespace ribaso
