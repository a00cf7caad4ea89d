// The analysis of one sentence: courses of walks until the order settles,
// the codes when the texts do not match, the missing reading text, the
// bound on a sentence whose walks keep failing, and that test mode leaves
// the analysis as it is.
#include <cstdio>
#include <string>

#include "analysis/analysis.h"
#include "analysis/analysis_fixture.h"
#include "analysis/reading_order_walk.h"
#include "base/run_state.h"

namespace ribaso::test {
namespace {

class ProcessKan : public AnalysisTest {
 protected:
  int analyse(const std::string &kun) {
    int r = 0;
    output_ = printed([&] { r = process_kan(sa, kun); });
    return r;
  }
  std::string output_;
};

TEST_F(ProcessKan, SentenceWithoutRepeatsNeedsOneWalk) {
  sentence("王欲観察之。");
  EXPECT_EQ(analyse("王之ヲ観察セント欲ス"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{1, 5, 3, 4, 2, -1}));
  EXPECT_EQ(output_, "");
}

TEST_F(ProcessKan, TemporaryMarksAreClearedWhenTheSentenceIsDone) {
  lexicon({{"kaisi.tbl", "於?G!ヨリ\n"}});
  sentence("学於師。");
  EXPECT_EQ(analyse("師ヨリ学ブ"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{2, 0, 1, -1}));
}

// The caller reports a mismatch and decides what to pair instead, so the
// analysis only answers with its code.
TEST_F(ProcessKan, TextsThatDoNotMatchAnswerANegativeCodeAndSayNothing) {
  sentence("学。");
  EXPECT_EQ(analyse("学ビ山ヲ見ル"), -9);
  EXPECT_EQ(output_, "");
  sentence("甲乙丙丁戊。");
  EXPECT_EQ(analyse("甲"), 0);
  sentence("己。");
  EXPECT_EQ(analyse("乙丙丁戊己"), -1);
  EXPECT_EQ(output_, "");
}

TEST_F(ProcessKan, MissingReadingTextIsReportedAndTheSentenceKeptBare) {
  sentence("学而時習之。");
  int r = 1;
  const std::string out = printed([&] { r = process_kan(sa, std::nullopt); });
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(contains(out, "対応する訓読文がありません")) << out;
  EXPECT_EQ(orders(), (std::vector<int>{0, 0, 0, 0, 0, -1}));
}

TEST_F(ProcessKan, SentenceWhoseWalksKeepFailingEndsByForcing) {
  sentence("有人有。");
  EXPECT_EQ(analyse("人有リ有リ"), 0);
  EXPECT_EQ(orders(), (std::vector<int>{2, 1, 3, -1}));
  EXPECT_TRUE(contains(output_, "次の漢字が最終的にはまりませんでした: 有")) << output_;
  EXPECT_TRUE(contains(output_, "1番目の漢字<<有>>を当てはめました")) << output_;
}

// Each kind of message comes once for the sentence, however many walks and
// courses repeat it, and one line at the end tells how often it came up.
TEST_F(ProcessKan, OrderThatStaysInexpressibleEndsWithinTheCourses) {
  sentence("甲乙丙丁人人。");
  const int r = analyse("丙甲丁乙人人");
  EXPECT_GT(r, 0);
  EXPECT_EQ(output_,
            "読み方の順が理論的にあり得ない順となっていますが、修正候補が見つかりません。\n"
            "第1文の甲乙丙丁人人。\nという白文の訓点が解析できませんでした。\n\n"
            "第1文の「読み方の順が理論的にあり得ない順となっています」は、全部で21回ありました\n"
            "第1文の「訓点が解析できませんでした」は、全部で17回ありました\n"
            "第1文という白文の訓順は、返点で表せないままです\n\n");
  EXPECT_EQ(orders(), (std::vector<int>{2, 4, 1, 3, 5, 6, -1}));
}

TEST_F(ProcessKan, TestModeDoesNotChangeTheAnalysis) {
  lexicon({{"kaisi.tbl", "於?G!ヨリ\n"}, {"hendoku.tbl", "有?W!リ\n"}, {"daisi.tbl", "吾?D!ガ|ニ\n"}});
  const char *plain = "吾所以有大患者、為吾有身、学於師而学於書。";
  const char *kun = "吾ニ大患有ル所以ノ者ハ吾ガ身有ルガ為ナリ師ヨリ学ビテ書ヨリ学ブ";
  sentence(plain);
  analyse(kun);
  const std::vector<int> plain_run = orders();
  const std::string plain_out = output_;
  sentence(plain);
  write_g_test(1);
  analyse(kun);
  EXPECT_EQ(orders(), plain_run);
  EXPECT_EQ(output_, plain_out);
}

// The block of the first course's failed walk shows what that walk found,
// with the verdicts the report's header explains, not the cleared entries.
TEST_F(ProcessKan, ReportShowsTheFailedWalkBeforeItIsCleared) {
  sentence("有人有。");
  write_g_test(1);
  const std::string path = (dir_.path() / "report.org").string();
  FILE *f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  set_out_file(f);
  analyse("人有リ有リ");
  set_out_file(nullptr);
  std::fclose(f);
  const std::string report = read_file(path);
  const std::size_t block = report.find("temp_error_point = 0\n");
  ASSERT_NE(block, std::string::npos) << report;
  const std::string walk = report.substr(block, report.find("文番号", report.find("00:", block)) - block);
  EXPECT_TRUE(contains(walk, "01:  人:送り仮名:                        : 訓順:01")) << walk;
  EXPECT_TRUE(contains(walk, "02:  有:送り仮名:リ                      : 訓順:02 重複:00000025")) << walk;
  EXPECT_TRUE(contains(walk, "繋がり=444")) << walk;
  for (const char *working : {"繋がり=-01", "繋がり=002", "繋がり=001"})
    EXPECT_FALSE(contains(walk, working)) << walk;
}

}  // namespace
}  // namespace ribaso::test
