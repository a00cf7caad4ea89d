// The names a run opens and writes, derived from the three file names of the
// command line. Only the file name after the last '/' decides about
// extensions; a dot in a directory name means nothing. The outputs are named
// after the plain text with a trailing ".txt" replaced, so that no other dot
// can make two inputs share an output.
#pragma once

#include "driver/command_line.h"
#include "base/run_state.h"

namespace ribaso {

struct FileNames {
  char haku[kPathSize];   // plain text to read
  char kun[kPathSize];    // reading text to read; empty when none was named
  char style[kPathSize];  // style header path in the style directory; empty when none was named
  char tex[kPathSize];    // LaTeX output
  char org[kPathSize];    // analysis report
};

// `name`, with `ext` appended when its file name has no '.'. Returns 0, or 1
// when the result would not fit kPathSize (then `out` is left empty).
int with_default_extension(const char *name, const char *ext, char *out);

// `name` with a trailing ".txt" of its file name replaced by `ext`, or `ext`
// appended when it has none: exam.v2.txt gives exam.v2.tex. Returns 0, or 1
// when the result would not fit kPathSize.
int with_replaced_extension(const char *name, const char *ext, char *out);

// The input file a name means: the name as given when it names a file, else
// the name with ".txt" added when that names one; a name with neither is
// taken as given, or with ".txt" when its file name has no '.'. Returns 0, or
// 1 when the result would not fit kPathSize.
int input_file_name(const char *name, char *out);

// Fills `names` from `cl` and the style directory. Returns kGoOn, or 9 after
// saying which name does not fit.
int derive_file_names(const CommandLine &cl, const char *style_dir, FileNames *names);

}  // namespace ribaso
