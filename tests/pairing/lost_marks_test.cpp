// Runs where a sentence would lose marks without a word: kanji that the
// reading leaves unread in a row must be said, and the exit status must tell.
// (The plain text is read twice; one that is not a regular file is refused
// before that, see the safe-files tests.)
#include <gtest/gtest.h>

#include <string>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

TEST(LostMarks, KanjiTheReadingLeavesUnreadInARowAreNamedAndTheRunExits2) {
  TempDir dir;
  dir.copy_repo_data();
  // The reading stops after the first clause; the plain text goes on.
  dir.write("haku.txt", "<学而時習之不亦説乎>\n");
  dir.write("kun.txt", "学びて時に之を習ふ。\n");
  const RunResult r = run_ribaso(dir.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_TRUE(contains(
      r.output, "第1文の白文（1行目）の漢字「不亦説乎」は書き下し文に読まれていないので、訓点が付きません"))
      << r.output;
  EXPECT_TRUE(contains(r.output, "第1文（白文1行目、書き下し文1行目）：読みのない漢字があります\n"))
      << r.output;
  EXPECT_EQ(typeset_characters(read_file(dir / "haku.tex")), "学而時習之不亦説乎");
}

}  // namespace
}  // namespace ribaso::test
