// The sentences of a run that need the user's attention, in sentence order,
// each with the lines of the two files where it begins and the worst thing
// that happened to it. The driver prints them as the summary at the end.
// The first kListedSentences are kept one by one; the rest are counted, so
// that a sheet whose texts do not match at all keeps its memory flat.
#pragma once

#include <cstddef>
#include <vector>

namespace ribaso {

// Ordered from least to most serious; a sentence keeps the most serious.
// `unread`: analysed, but a run of its kanji got no reading.
// `partly_bare`: characters beyond what a sentence can hold are typeset without marks.
enum class SentenceProblem { warned, repaired, unread, partly_bare, gave_up, bare };

// A sentence whose marks are missing or doubtful is a problem of the sheet;
// the rest are notes: the sentence came out with its marks.
bool is_sheet_problem(SentenceProblem problem);

// No line in the reading text: the sentence had no reading sentence.
inline constexpr int kNoReadingLine = 0;

struct SentenceProblemRecord {
  int sentence;      // counted from 1, as warnings name it
  int plain_line;    // 1-based line of the plain text where the sentence begins
  int reading_line;  // the same in the reading text, or kNoReadingLine
  SentenceProblem problem;
};

// More sentences than a reader goes through one by one; beyond them the
// summary gives a count.
inline constexpr std::size_t kListedSentences = 1000;

// The sentences past the listed ones.
struct UnlistedSentences {
  std::size_t problems = 0;
  std::size_t notes = 0;
};

// Records `problem` for `sentence` unless something more serious is recorded.
void note_sentence_problem(int sentence, SentenceProblem problem);
// Where the sentence begins in the two files; sets them on its record, if any.
void note_sentence_lines(int sentence, int plain_line, int reading_line);
// The listed sentences, at most kListedSentences.
const std::vector<SentenceProblemRecord> &sentence_problems();
const UnlistedSentences &unlisted_sentences();
// True when some sentence is a problem of the sheet.
bool sheet_has_unanalysed_sentences();
void reset_sentence_problems();

}  // namespace ribaso
