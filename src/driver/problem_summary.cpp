// The summary lines name each sentence by its number and the lines of both
// files, so that a user (and ribasoUI) can go straight to it.
#include "driver/problem_summary.h"

#include <cstdio>
#include <string>
#include <vector>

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
    case SentenceProblem::unread:
      return "読みのない漢字があります";
    case SentenceProblem::repaired:
    case SentenceProblem::warned:
      break;  // notes, which are not listed one by one
  }
  return "";
}

// "第N文（白文L行目、書き下し文M行目）", the place a user (and ribasoUI) goes to.
std::string sentence_place(const SentenceProblemRecord &r) {
  char place[128];
  if (r.reading_line == kNoReadingLine) {
    std::snprintf(place, sizeof place, "第%d文（白文%d行目、書き下し文なし）", r.sentence, r.plain_line);
  } else {
    std::snprintf(place, sizeof place, "第%d文（白文%d行目、書き下し文%d行目）", r.sentence, r.plain_line,
                  r.reading_line);
  }
  return place;
}

}  // namespace

void print_problem_summary() {
  std::size_t notes = 0;
  std::vector<const SentenceProblemRecord *> problems;
  for (const SentenceProblemRecord &r : sentence_problems()) {
    if (is_sheet_problem(r.problem)) {
      problems.push_back(&r);
    } else {
      ++notes;
    }
  }
  const UnlistedSentences &unlisted = unlisted_sentences();
  notes += unlisted.notes;
  if (!problems.empty() || unlisted.problems > 0) {
    say("問題のあった文が%zu文あります。\n", problems.size() + unlisted.problems);
    for (const SentenceProblemRecord *r : problems)
      say("%s：%s\n", sentence_place(*r).c_str(), problem_text(r->problem));
    if (unlisted.problems > 0)
      say("ほかに%zu文あります（一覧は問題か注意のあった最初の%zu文までです）。\n", unlisted.problems,
          kListedSentences);
  }
  // Notes leave the marks in place; their warnings above name the sentences.
  if (notes > 0) say("注意のあった文が%zu文あります（訓点は付けました）。\n", notes);
}

}  // namespace ribaso
