// The problem records of a run: the worst problem a sentence had, and a list
// that keeps its memory flat however many sentences have problems.
#include "base/sentence_problems.h"

#include <gtest/gtest.h>

namespace ribaso::test {
namespace {

class SentenceProblems : public ::testing::Test {
 protected:
  void SetUp() override { reset_sentence_problems(); }
  void TearDown() override { reset_sentence_problems(); }
};

TEST_F(SentenceProblems, ASentenceKeepsItsWorstProblemAndNotesAloneLeaveTheSheetClean) {
  note_sentence_lines(1, 3, 4);
  note_sentence_problem(1, SentenceProblem::repaired);
  note_sentence_problem(1, SentenceProblem::warned);
  EXPECT_FALSE(sheet_has_unanalysed_sentences());
  note_sentence_problem(2, SentenceProblem::gave_up);
  note_sentence_problem(2, SentenceProblem::repaired);
  ASSERT_EQ(sentence_problems().size(), 2u);
  EXPECT_EQ(sentence_problems()[0].problem, SentenceProblem::repaired);
  EXPECT_EQ(sentence_problems()[0].plain_line, 3);
  EXPECT_EQ(sentence_problems()[0].reading_line, 4);
  EXPECT_EQ(sentence_problems()[1].problem, SentenceProblem::gave_up);
  EXPECT_TRUE(sheet_has_unanalysed_sentences());
}

TEST_F(SentenceProblems, SentencesPastTheListAreCountedByKind) {
  const int listed = static_cast<int>(kListedSentences);
  for (int n = 1; n <= listed + 30; ++n) {
    note_sentence_problem(n, n % 3 == 0 ? SentenceProblem::repaired : SentenceProblem::bare);
  }
  // The last one is raised after it was first noted, as the pairing does.
  note_sentence_problem(listed + 30, SentenceProblem::bare);
  EXPECT_EQ(sentence_problems().size(), kListedSentences);
  EXPECT_EQ(sentence_problems().back().sentence, listed);
  EXPECT_EQ(unlisted_sentences().problems, 20u);
  EXPECT_EQ(unlisted_sentences().notes, 10u);
  EXPECT_TRUE(sheet_has_unanalysed_sentences());
}

TEST_F(SentenceProblems, AProblemPastTheListStillTellsTheExitStatus) {
  const int listed = static_cast<int>(kListedSentences);
  for (int n = 1; n <= listed; ++n) note_sentence_problem(n, SentenceProblem::warned);
  note_sentence_problem(listed + 1, SentenceProblem::unread);
  EXPECT_TRUE(sheet_has_unanalysed_sentences());
  EXPECT_EQ(unlisted_sentences().problems, 1u);
}

}  // namespace
}  // namespace ribaso::test
