// The command line: options -h, -t, -k, -a, -v all|partial among the file names, and
// the plain-text, reading-text and style-header names that follow.
#pragma once

#include <string>

#include "base/run_state.h"

namespace ribaso {

inline constexpr int kUsedArguments = 3;  // plain text, reading text, style header
inline constexpr int kGoOn = -1;          // the run continues

struct CommandLine {
  int count;  // file names given, at most kUsedArguments
  std::string names[kUsedArguments];
  bool kunten;        // -k: write the kunten file too
  bool answer_sheet;  // -a: write the answer sheet too
};

// Sets g_test and verbose and fills `cl`; an empty style header name counts
// as none. Returns kGoOn, or the exit status 1 for -h or a bad option.
int parse_command_line(int argc, char **argv, CommandLine *cl);

// Prints what a run with fewer than three names lacks. Returns kGoOn, or 9
// when there is no name at all.
int report_missing_arguments(const CommandLine &cl);

}  // namespace ribaso
