// Text helpers of the document-line writers: cutting pieces out of a line,
// dropping its line end, formatting lengths and writing the result.
#pragma once

#include <cstdio>
#include <string>

namespace ribaso {

// The bytes from..to; a piece longer than kPieceMax is reported, naming what
// it is, and still returned whole.
std::string cut_piece(const char *from, const char *to, const char *what);
// The text with its line end ("\n" or "\r\n") removed.
std::string without_line_end(const char *text);
// value with the given number of decimals, as "%.*f" writes it.
std::string fixed(double value, int decimals);
// A piece of a document line in its tex_form, with the "#", "&" and "$"
// that no command read as syntax escaped as well.
// Numbers of two or three ASCII digits in it are set upright across the column.
std::string document_text(const std::string &piece);
// Writes tex to out, a line longer than kTexLineMax broken where TeX sees no
// break: with "%" between two non-ASCII characters, or at a space; nothing
// when out is absent.
void put_tex(FILE *out, const std::string &tex);

}  // namespace ribaso
