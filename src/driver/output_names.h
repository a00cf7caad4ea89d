// The names a run opens and writes, derived from the three file names of the
// command line. Only the file name after the last '/' decides about
// extensions; a dot in a directory name means nothing.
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

// `name` with its file name cut before the first '.' that follows another
// character, and `ext` appended: a.b.txt gives a.tex, .hidden.txt gives
// .hidden.tex. Returns 0, or 1 when the result would not fit kPathSize.
int with_replaced_extension(const char *name, const char *ext, char *out);

// Fills `names` from `cl` and the style directory. Returns kGoOn, or 9 after
// saying which name does not fit.
int derive_file_names(const CommandLine &cl, const char *style_dir, FileNames *names);

}  // namespace ribaso
