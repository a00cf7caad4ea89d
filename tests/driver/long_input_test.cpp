// Whole runs on input past the capacities of a sentence: more characters
// than the model has slots, a sentence longer than its buffer, and passages
// typed on one long line. Nothing may be lost or shifted, and TeX must be
// able to read every line written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

std::string repeated(const std::string &unit, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += unit;
  return s;
}

class LongInput : public ::testing::Test {
 protected:
  void SetUp() override { dir_.copy_repo_data(); }
  RunResult run(const std::string &haku, const std::string &kun, const std::string &options = "") {
    dir_.write("haku.txt", haku);
    dir_.write("kun.txt", kun);
    return run_ribaso(dir_.path(), options + "haku kun minimal");
  }
  std::string tex() const { return read_file(dir_ / "haku.tex"); }
  TempDir dir_;
};

// A sentence longer than the model holds is cut where the model is nearly
// full, and its reading with it; every part is analysed, nothing is lost.
TEST_F(LongInput, ASentencePastTheModelIsCutAndEveryPartIsAnalysed) {
  const std::string first = repeated("學而", 53) + "。";  // 106 kanji and a full stop
  const std::string second = "不亦說乎。";
  RunResult r = run("<" + first + second + ">\n", first + "\n不亦說ばしからずや。\n");
  // So many repeats defeat the analysis of the first part.
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_TRUE(contains(r.output, "第1文の白文（1行目）は、一文が96字に収まらないのでここで区切り、"))
      << r.output;
  EXPECT_FALSE(contains(r.output, "字目からは訓点を付けず"));
  EXPECT_TRUE(contains(r.output, "1節を処理しました\n3 文を処理しました。\n"));
  EXPECT_EQ(typeset_characters(tex()), first + second);
}

TEST_F(LongInput, ASentenceLongerThanItsBufferLosesNothingAndTheNextKeepsItsReading) {
  const std::string body = repeated("學", 341);
  RunResult r = run("<" + body + "。不亦說乎。>\n", body + "。\n不亦說ばしからずや。\n", "-t ");
  EXPECT_FALSE(contains(r.output, "超えた部分は文の終わりまで読み飛ばします")) << r.output;
  EXPECT_TRUE(contains(r.output, "5 文を処理しました。\n"));
  EXPECT_EQ(typeset_characters(tex()), body + "。不亦說乎。");
  const std::string org = read_file(dir_ / "haku.org");
  EXPECT_TRUE(contains(org, "文番号:5:白文:不亦說乎。\n文番号:5:訓読文:不亦說")) << org;
}

TEST_F(LongInput, PassageOnOneLineIsWrittenInLinesTeXCanRead) {
  const std::string line = "<" + repeated("學而時習之、不亦說乎。有朋自遠方來、不亦樂乎。", 400) + ">\n";
  const std::string reading =
      repeated("學びて時に之を習ふ、亦た說ばしからずや。朋有り遠方より來たる、亦た樂しからずや。\n", 400);
  RunResult r = run(line, reading);
  EXPECT_EQ(r.status, 0) << r.output;
  std::istringstream lines(tex());
  std::size_t longest = 0;
  for (std::string l; std::getline(lines, l);) longest = std::max(longest, l.size());
  EXPECT_LE(longest, 4000u);
  EXPECT_TRUE(contains(tex(), "}%\n\\KAN{"));
  EXPECT_EQ(typeset_characters(tex()), repeated("學而時習之、不亦說乎。有朋自遠方來、不亦樂乎。", 400));
}

}  // namespace
}  // namespace ribaso::test
