// Document text: the lines of the plain text outside the passages. read_text
// collects them character by character, reducing full-width ASCII to ASCII
// where it can be syntax and keeping "R(key)" as the reference "(key)";
// parse_document_line then reads each complete line once into a
// DocumentCommand: "#" carries a command, "&" starts an item, "/" closes the
// innermost environment.
#pragma once

#include <string>

#include "sentence/sheet_model.h"

namespace ribaso {

// Adds the character ch to the line being collected, starting a new line
// when start is 1; returns 1 when ch ended the line.
int read_text(char *ch, int start);
// The line collected so far.
const std::string &get_ori_line();

// The command the line holds; an unknown command is reported here.
DocumentCommand parse_document_line(const std::string &line, int line_no);

}  // namespace ribaso
