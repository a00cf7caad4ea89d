// Document text: the lines of the plain text outside the passages. read_text
// collects them character by character, reducing full-width ASCII to ASCII
// where it can be syntax and keeping "R(key)" as the reference "(key)";
// parse_document_line then reads each complete line once into a
// DocumentCommand: "#" carries a command, "&" starts an item, "/" closes the
// innermost environment (at the end of a "#" line, once the command has run).
#pragma once

#include <string>
#include <vector>

#include "sentence/sheet_model.h"

namespace ribaso {

// Adds the character ch to the line being collected, starting a new line
// when start is 1; returns 1 when ch ended the line.
int read_text(char *ch, int start);
// The line collected so far.
const std::string &get_ori_line();

// The commands the line holds: its own, then those of the text after a "/"
// that closed a text or an item, read as a line of its own. An unknown
// command is reported here.
std::vector<DocumentCommand> parse_document_line(const std::string &line, int line_no);

}  // namespace ribaso
