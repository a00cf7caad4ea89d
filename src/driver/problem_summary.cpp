// The summary lines name each sentence by its number and the lines of both
// files, so that a user (and ribasoUI) can go straight to it.
#include "driver/problem_summary.h"

#include <cstdio>

#include "base/run_state.h"
#include "base/sentence_problems.h"

namespace ribaso {

namespace {

const char *problem_text(SentenceProblem p) {
  switch (p) {
    case SentenceProblem::bare:
      return "訓点を付けずに組みました";
    case SentenceProblem::gave_up:
      return "解析を断念しました";
    case SentenceProblem::partly_bare:
      return "一部の字を訓点を付けずに組みました";
    case SentenceProblem::repaired:
      return "書き下し文との対応を補正しました";
    case SentenceProblem::unread:
      return "読みのない漢字があります";
    case SentenceProblem::warned:
      break;
  }
  return "注意があります";
}

}  // namespace

void print_problem_summary() {
  const auto &problems = sentence_problems();
  if (problems.empty()) return;
  say("問題のあった文が%zu文あります。\n", problems.size());
  for (const SentenceProblemRecord &r : problems) {
    if (r.reading_line == kNoReadingLine) {
      say("第%d文（白文%d行目、書き下し文なし）：%s\n", r.sentence, r.plain_line, problem_text(r.problem));
    } else {
      say("第%d文（白文%d行目、書き下し文%d行目）：%s\n", r.sentence, r.plain_line, r.reading_line,
          problem_text(r.problem));
    }
  }
}

}  // namespace ribaso
