// Runs where a sentence would lose marks without a word: kanji that the
// reading leaves unread in a row, and a plain text that cannot be read a
// second time. Each must be said, and the exit status must tell.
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

// The pairing reads the plain text a second time, ahead of the reader: a
// pipe would hand each byte to only one of them.
TEST(LostMarks, APlainTextThatCannotBeReadTwiceStopsTheRun) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("kun.txt", "学びて時に之を習ふ。\n");
  const RunResult r = run_ribaso(dir.path(), "fifo.txt kun minimal",
                                 "mkfifo fifo.txt && (printf '<学而時習之。>\\n' > fifo.txt &) && ");
  EXPECT_EQ(r.status, 9) << r.output;
  EXPECT_TRUE(contains(r.output, "白文ファイルfifo.txtを読み直せません。")) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir / "fifo.tex"));
}

}  // namespace
}  // namespace ribaso::test
