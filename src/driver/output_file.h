// An output file (.tex, .org) that replaces its target only once it is
// complete: it is written to a temporary file beside the target and renamed
// over it at the end, so that a failed run leaves an existing file as it was.
#pragma once

#include <cstdio>
#include <string>

namespace ribaso {

struct OutputFile {
  std::string target;
  std::string temp;  // empty while nothing is open
  FILE *stream = nullptr;
};

// Opens a temporary file for `target`, first removing the temporary files of
// earlier runs for the same target that no live run holds; false after a
// message naming the target when the target is a folder or no file can be
// made beside it.
bool open_output(OutputFile *out, const std::string &target);
// Closes the stream, checking every byte reached the disk, and renames the
// temporary file to the target; false after a message, with the temporary
// file removed. Does nothing for an output that is not open.
bool commit_output(OutputFile *out);
// Closes the stream and removes the temporary file; the target is untouched.
void discard_output(OutputFile *out);

// From now on every signal that would end the process (SIGINT, SIGTERM,
// SIGHUP, SIGPIPE, SIGUSR1, SIGALRM, SIGXFSZ and the rest) removes every
// temporary file still open, says so on standard output and in the log and
// ends the process by that signal; the targets stay as they were.
void remove_outputs_on_interrupt();

}  // namespace ribaso
