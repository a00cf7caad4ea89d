// Line-by-line reading of one lexicon table from the lexicon directory, with
// the line number kept for messages. A byte-order mark at the start is
// skipped, a CR before the line end is not data, and a last line without a
// line feed is a line like any other.
#pragma once

#include <cstdio>
#include <string>

#include "base/run_state.h"

namespace ribaso {

inline constexpr int kTableLineSize =
    512;  // a key, its letters and a handful of readings, with room to spare

struct TableFile {
  FILE *stream;
  const char *name;  // the file name as the messages show it
  int line_no;       // number of the line in `line`, counting from 1
  std::string path;
  char line[kTableLineSize];
};

// Opens cdir_name() + `name`; false (errno set) when it cannot be opened.
bool open_table(TableFile *t, const char *name);
// Reads the next line into t->line without its line end; false at the end of
// the file. A line that does not fit is reported and skipped, unless the cut
// falls after a "%": then only comment is lost and the line is handed out.
bool next_table_line(TableFile *t);
void close_table(TableFile *t);

// Ends `s` at the first `c` and returns the text after it; NULL when `s` has no `c`.
char *split_at(char *s, char c);
// Drops the spaces and tabs at the end of `line`: they are never data.
void trim_blanks(char *line);
// Cuts the line's data at "%" and trims it; returns whether a "%" was there.
bool cut_comment(char *line);
// Whether `text` and its NUL fit a field of `size` bytes.
bool fits_field(const char *text, int size);
// Byte length of the character at `p`, never reaching past its NUL.
int table_char_len(const char *p);

// Prints "<file>の<n>行目: " and the message, then a line feed.
void report_table_line(const TableFile *t, const char *format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace ribaso
