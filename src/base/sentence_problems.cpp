// The problem records of one run. Sentences are met in increasing order, so
// a record for the sentence at hand is always the last one.
#include "base/sentence_problems.h"

namespace ribaso {

namespace {

struct SentenceProblems {
  // The listed sentences, and while it is at hand the one past them.
  std::vector<SentenceProblemRecord> records;
  UnlistedSentences unlisted;
  bool any_problem = false;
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

// The sentence past the listed ones is done with: it is counted instead.
void count_unlisted() {
  auto &records = g_problems.records;
  if (records.size() <= kListedSentences) return;
  ++(is_sheet_problem(records.back().problem) ? g_problems.unlisted.problems : g_problems.unlisted.notes);
  records.pop_back();
}

void note_sentence_problem(int sentence, SentenceProblem problem) {
  auto &records = g_problems.records;
  if (is_sheet_problem(problem)) g_problems.any_problem = true;
  if (!records.empty() && records.back().sentence == sentence) {
    if (problem > records.back().problem) records.back().problem = problem;
    return;
  }
  count_unlisted();
  const bool lines_known = g_problems.sentence == sentence;
  records.push_back({sentence, lines_known ? g_problems.plain_line : 0,
                     lines_known ? g_problems.reading_line : kNoReadingLine, problem});
}

const std::vector<SentenceProblemRecord> &sentence_problems() {
  count_unlisted();
  return g_problems.records;
}

const UnlistedSentences &unlisted_sentences() {
  count_unlisted();
  return g_problems.unlisted;
}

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

bool sheet_has_unanalysed_sentences() { return g_problems.any_problem; }

void reset_sentence_problems() { g_problems = SentenceProblems{}; }

}  // namespace ribaso
