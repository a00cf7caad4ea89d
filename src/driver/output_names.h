// The names a run opens and writes, derived from the three file names of the
// command line. Only the file name after the last '/' decides about
// extensions; a dot in a directory name means nothing. The outputs are named
// after the plain text with a trailing ".txt" replaced, so that no other dot
// can make two inputs share an output.
#pragma once

#include <string>

#include "driver/command_line.h"

namespace ribaso {

struct FileNames {
  std::string haku;    // plain text to read
  std::string kun;     // reading text to read; empty when none was named
  std::string style;   // style header path in the style directory; empty when none was named
  std::string tex;     // LaTeX output
  std::string org;     // analysis report
  std::string kunten;  // kunten file; empty without -k
  std::string answer;  // answer sheet; empty without -a
};

// `name`, with `ext` appended when its file name has no '.'.
std::string with_default_extension(const std::string &name, const char *ext);

// `name` with a trailing ".txt" of its file name replaced by `ext`, or `ext`
// appended when it has none: exam.v2.txt gives exam.v2.tex.
std::string with_replaced_extension(const std::string &name, const char *ext);

// The input file a name means: the name as given when it names a file, else
// the name with ".txt" added when that names one; a name with neither is
// taken as given, or with ".txt" when its file name has no '.'.
std::string input_file_name(const std::string &name);

// The names of a run with the command line `cl` and the style directory.
FileNames derive_file_names(const CommandLine &cl, const char *style_dir);

}  // namespace ribaso
