// The HTML sheet as ribaso writes it with --html: beside the .tex and only
// with the option, the .tex the same with and without it, and the safe
// writing of every output: an old page stays when a run fails, and an
// input is never overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

class HtmlRun : public testing::Test {
 protected:
  void SetUp() override {
    dir_.copy_repo_data();
    dir_.write("exam.txt", read_file(repo_root() / "examples" / "exam.txt"));
    dir_.write("exam_kun.txt", read_file(repo_root() / "examples" / "exam_kun.txt"));
  }
  TempDir dir_;
};

TEST_F(HtmlRun, WritesThePageBesideTheTexWhichStaysAsItWas) {
  const RunResult plain = run_ribaso(dir_.path(), "exam exam_kun xb4w");
  const std::string tex = read_file(dir_ / "exam.tex");
  EXPECT_FALSE(fs::exists(dir_ / "exam.html"));
  const RunResult with_html = run_ribaso(dir_.path(), "exam --html exam_kun xb4w");
  EXPECT_EQ(with_html.status, plain.status);
  EXPECT_EQ(with_html.output, plain.output);
  EXPECT_EQ(read_file(dir_ / "exam.tex"), tex);
  const std::string page = read_file(dir_ / "exam.html");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"ja\">")) << page.substr(0, 80);
  EXPECT_TRUE(contains(page, "@page { size: 364mm 257mm;"));
  EXPECT_TRUE(contains(page, "<title>exam.txt</title>"));
  EXPECT_TRUE(page.ends_with("</main>\n</body>\n</html>\n"));
  // One section per passage, the reading of each for screen readers.
  const std::regex section("<section class=\"passage");
  EXPECT_EQ(std::distance(std::sregex_iterator(page.begin(), page.end(), section), std::sregex_iterator()),
            2);
  EXPECT_TRUE(contains(
      page, "<p class=\"yomi\" lang=\"ja\" id=\"yomi-2\">王之を観察せんと欲す。人をして書を読ましむ。</p>"))
      << page;
  // Nothing is loaded from elsewhere and nothing runs.
  EXPECT_FALSE(contains(page, "<script"));
  EXPECT_FALSE(contains(page, "<link"));
  EXPECT_FALSE(contains(page, "src="));
}

// The exam sheet's parts are on the page; its answers, after "@" and in the
// blank, are not, outside the reading that screen readers are given.
TEST_F(HtmlRun, ExamSheetHasItsPartsAndNoAnswers) {
  dir_.write("exam_sheet.txt", read_file(repo_root() / "examples" / "exam_sheet.txt"));
  dir_.write("exam_sheet_kun.txt", read_file(repo_root() / "examples" / "exam_sheet_kun.txt"));
  const RunResult run = run_ribaso(dir_.path(), "--html exam_sheet exam_sheet_kun xb4w");
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string page =
      std::regex_replace(read_file(dir_ / "exam_sheet.html"), std::regex("<p class=\"yomi\"[^<]*</p>"), "");
  for (const char *part : {"<p class=\"name-line\">", "<p class=\"notes-heading s1\">（注）</p>",
                           "<div class=\"ruled\">", "<div class=\"cells\">", "<span class=\"blank\">□</span>",
                           "<span class=\"no\">（１）</span>", "注<span class=\"tcy\">1</span>"}) {
    EXPECT_TRUE(contains(page, part)) << part;
  }
  for (const char *answer : {"学びて時に之を習ふ", "復習", "なんと楽しいことか", "慍"}) {
    EXPECT_FALSE(contains(page, answer)) << answer;
  }
}

TEST_F(HtmlRun, FailedRunLeavesTheOldPage) {
  dir_.write("exam.html", "old page\n");
  const RunResult run = run_ribaso(dir_.path(), "--html exam exam_kun xb4w", "trap '' XFSZ; ulimit -f 8;");
  EXPECT_EQ(run.status, 9) << run.output;
  EXPECT_EQ(read_file(dir_ / "exam.html"), "old page\n");
  for (const fs::directory_entry &e : fs::directory_iterator(dir_.path())) {
    EXPECT_FALSE(std::regex_match(e.path().filename().string(), std::regex(R"(.*\.html\.[A-Za-z0-9]{6})")));
  }
}

TEST_F(HtmlRun, ReadingTextNamedLikeThePageIsNotOverwritten) {
  dir_.write("exam.html", read_file(dir_ / "exam_kun.txt"));
  const RunResult run = run_ribaso(dir_.path(), "--html exam exam.html xb4w");
  EXPECT_EQ(run.status, 9);
  EXPECT_TRUE(contains(run.output, "同じファイルです")) << run.output;
  EXPECT_EQ(read_file(dir_ / "exam.html"), read_file(dir_ / "exam_kun.txt"));
}

TEST_F(HtmlRun, PageThatIsAFolderStopsTheRun) {
  fs::create_directory(dir_ / "exam.html");
  const RunResult run = run_ribaso(dir_.path(), "--html exam exam_kun xb4w");
  EXPECT_EQ(run.status, 9);
  EXPECT_TRUE(contains(run.output, "出力ファイルexam.htmlはフォルダです")) << run.output;
  EXPECT_FALSE(fs::exists(dir_ / "exam.tex"));
}

TEST_F(HtmlRun, UnknownLongOptionIsNamed) {
  const RunResult run = run_ribaso(dir_.path(), "--nosuch exam exam_kun xb4w");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.output, "'--nosuch'")) << run.output;
  EXPECT_EQ(run.output.find('\0'), std::string::npos);
}

}  // namespace
}  // namespace ribaso::test
