// The problem records of one run. Sentences are met in increasing order, so
// a record for the sentence at hand is always the last one.
#include "base/sentence_problems.h"

namespace ribaso {

namespace {

struct SentenceProblems {
  std::vector<SentenceProblemRecord> records;
  // Lines of the sentence at hand, known before any problem is noted.
  int sentence = 0;
  int plain_line = 0;
  int reading_line = kNoReadingLine;
};

SentenceProblems g_problems;

}  // namespace

void note_sentence_lines(int sentence, int plain_line, int reading_line) {
  g_problems.sentence = sentence;
  g_problems.plain_line = plain_line;
  g_problems.reading_line = reading_line;
  auto &records = g_problems.records;
  if (!records.empty() && records.back().sentence == sentence) {
    records.back().plain_line = plain_line;
    records.back().reading_line = reading_line;
  }
}

void note_sentence_problem(int sentence, SentenceProblem problem) {
  auto &records = g_problems.records;
  if (!records.empty() && records.back().sentence == sentence) {
    if (problem > records.back().problem) records.back().problem = problem;
    return;
  }
  const bool lines_known = g_problems.sentence == sentence;
  records.push_back({sentence, lines_known ? g_problems.plain_line : 0,
                     lines_known ? g_problems.reading_line : kNoReadingLine, problem});
}

const std::vector<SentenceProblemRecord> &sentence_problems() { return g_problems.records; }

bool is_sheet_problem(SentenceProblem problem) {
  switch (problem) {
    case SentenceProblem::bare:
    case SentenceProblem::gave_up:
    case SentenceProblem::partly_bare:
    case SentenceProblem::unread:
      return true;
    case SentenceProblem::warned:
    case SentenceProblem::repaired:
      break;
  }
  return false;
}

bool sheet_has_unanalysed_sentences() {
  for (const SentenceProblemRecord &r : g_problems.records) {
    if (is_sheet_problem(r.problem)) return true;
  }
  return false;
}

void reset_sentence_problems() { g_problems = SentenceProblems{}; }

}  // namespace ribaso
