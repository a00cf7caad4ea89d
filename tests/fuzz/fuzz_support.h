// Shared pieces of the fuzz targets: a quiet standard output, a scratch
// folder of the process for the files a target has to write, the input bytes
// as a read stream, the reset of every subsystem, and a plain text run
// through the readers and the typesetter the way the driver's sentence loop
// runs it, with its LaTeX output thrown away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ribaso::fuzz {

// The readers and loaders report on standard output; printing it would only
// slow the search, so it goes to /dev/null from the first call on.
void silence_stdout();

// A folder of this process below the system temp dir, ending in "/",
// created on first use and removed when the process exits.
const std::string &scratch_dir();

// Writes the bytes to scratch_dir() + name and returns that path.
std::string write_scratch_file(const std::string &name, const std::uint8_t *data, std::size_t size);

// A stream that reads the bytes; NULL only when no stream could be had.
FILE *open_bytes(const std::uint8_t *data, std::size_t size);

// Loads the repository's own lexicon the first time it is called; the
// lexicon decides which kanji the parser and the analysis mark, so without it
// most of their branches stay unreached.
void load_repo_lexicon_once();

// Puts the sentence model, the analysis, the order checks, the TeX
// generator, the text buffers and the run state back to their start values;
// the lexicon is left as it is.
void reset_all_but_lexicon();

// The input cut at its first NUL byte: what comes before, and after (empty
// when there is no NUL).
struct TwoTexts {
  std::string first;
  std::string second;
};
TwoTexts split_at_nul(const std::uint8_t *data, std::size_t size);

// Reads the plain text `haku` to its end, building and typesetting every
// sentence and closing the passages and environments as a run does.
void typeset_plain_text(FILE *haku);

// A short plain text with a title, a question and two passages whose kanji
// meet the lexicon, for targets that fuzz the tables the typesetting reads.
void typeset_sample_text();

}  // namespace ribaso::fuzz
