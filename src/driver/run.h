// One run of ribaso from the command line to the last closed file: start-up
// (directories, log, options, names, tables, files, preamble) and the
// sentence loop with its closing steps.
#pragma once

#include <cstdio>
#include <string>

#include "driver/output_file.h"
#include "driver/output_names.h"
#include "kunten/kunten_writer.h"

namespace ribaso {

// Exit status of a run that wrote the whole sheet but typeset some sentences
// bare or gave up their analysis.
inline constexpr int kExitSheetWithProblems = 2;

struct RunFiles {
  FILE *haku;  // plain text
  FILE *kun;   // reading text; NULL when none was named
  FILE *tex;   // the stream of tex_output
  OutputFile tex_output;
  OutputFile org_output;     // open only with -t
  OutputFile kunten_output;  // open only with -k
  OutputFile answer_output;  // the answer sheet, open only with -a
  std::string style;         // the style header path, for the answer sheet's preamble
  KuntenWriter kunten;       // writes into kunten_output
};

// Start-up up to the first sentence. Returns kGoOn with `files` open, or the
// exit status.
int start_run(int argc, char **argv, RunFiles *files);

// Removes the unfinished outputs of a run that stops early; their targets stay as they were.
void abandon_outputs(RunFiles *files);

// Reads, analyses and typesets every sentence, then prints the totals and
// closes the files; the outputs replace their targets only when the run
// succeeds. Returns the exit status.
int run_sentences(RunFiles &files);

// The whole program: returns the exit status of main.
int ribaso_main(int argc, char **argv);

}  // namespace ribaso
