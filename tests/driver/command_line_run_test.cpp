// The ribaso binary as a black box: what it prints and which status it ends
// with for the different command lines, with and without a data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

// Runs the built program in a fresh temporary directory for each test and judges it by exit
// status, printed text and the files left behind. The expected text is partly literal and partly
// produced by calling the program's own printing functions through printed_by, so changes to the
// usage text or banner need no edits here. Status 0 is a finished run, 1 an end caused by the
// options, and 9 an end caused by missing or unreadable input. Tests of early ends also check that
// no .tex was written. The two notices declared here are shared by the tests for one, two and
// three file names.
const char kNoReadingText[] =
    "書き下し文のファイルの指定がありません。このままでは、漢文の処理ができません。\n"
    "漢文の処理をするのであれば、このプログラムは中断します。\n";
const char kNoStyle[] =
    "TeX用のヘッダファイルが指定されていません。TeX処理をするためには\n"
    "自分で書き加えるかやり直してください。\n";

// Gives each test its own copy of the data directory and three inputs: haku holds passages, kun
// their readings, and doc only document text without passages. Since tests write .tex files beside
// these inputs, a shared directory would let one test's output satisfy another.
class CommandLineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.copy_repo_data();
    dir_.write("haku.txt", fixture("passages.txt"));
    dir_.write("kun.txt", fixture("passages_kun.txt"));
    dir_.write("doc.txt", fixture("commands_only.txt"));
  }
  TempDir dir_;
};

// Does without the fixture because the fixture would copy the data directory that has to be absent
// here.
TEST(CommandLineRunBare, NoFileNameWithoutDataDirectory) {
  TempDir dir;
  RunResult r = run_ribaso(dir.path(), "");
  EXPECT_EQ(r.status, 9);
  EXPECT_EQ(r.output, run_head(dir, false) +
                          "処理対象のファイルがありません。処理対象は、テキスト形式で書かれた\n"
                          "白文のファイルが必要です。拡張子が書かれていない場合は、txtが拡張\n"
                          "子と見做します。Windowsのメモ帳などで保存するとtxtファイルになっ\n"
                          "ているはずです。\n"
                          "このプログラムは処理対象のファイルがないので用法説明をしてこのまま終了します。\n" +
                          printed_by(usage));
}

TEST_F(CommandLineRun, BannerNamesNoPerson) {
  std::string banner = printed_by(message);
  EXPECT_TRUE(contains(banner, "Author: the ribaso developers\n"));
  EXPECT_TRUE(contains(banner, "Report problems: see \"Reporting problems\" in README.md\n"));
  // An @ would point to a mail address in the banner or the usage text.
  EXPECT_FALSE(contains(banner + printed_by(usage), "@"));
}

TEST_F(CommandLineRun, HelpAmongFileNamesEndsBeforeAnythingIsOpened) {
  RunResult r = run_ribaso(dir_.path(), "haku -h kun style");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, run_head(dir_, true) + printed_by(usage));
  EXPECT_FALSE(fs::exists(dir_ / "haku.tex"));
  // The log exists although the run ended at -h, so it is opened before the options are acted on.
  EXPECT_TRUE(fs::exists(dir_ / "data" / "ribaso.log"));
}

TEST_F(CommandLineRun, BadOptionsEndTheRun) {
  struct Case {
    const char *args;
    const char *diagnostic;
    const char *line;
  };
  // The first case is an unknown option, the second a known one at the end of the line with its
  // word missing. The diagnostic and the program's own line are looked for separately, so the text
  // around them is left open.
  const Case cases[] = {
      {"-x haku kun", "invalid option -- 'x'", "error! '?' 'x'\n"},
      {"haku kun -v", "option requires an argument -- 'v'", "error! '?' 'v'\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = run_ribaso(dir_.path(), c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.output, c.diagnostic)) << r.output;
    EXPECT_TRUE(contains(r.output, c.line)) << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "haku.tex"));
  }
}

TEST_F(CommandLineRun, UnknownVerboseWordIsAnOptionError) {
  // The third case puts a valid word first: an accepted -v must not excuse a later bad one.
  for (const char *args : {"-v foo haku kun", "haku -v foo kun", "-v partial -v foo haku kun"}) {
    SCOPED_TRACE(args);
    RunResult r = run_ribaso(dir_.path(), args);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(contains(r.output, "Unknown Argument for v foo\n")) << r.output;
    EXPECT_FALSE(contains(r.output, "文を処理しました"));
    EXPECT_FALSE(fs::exists(dir_ / "haku.tex"));
  }
}

// One name is enough for a text without passages, which is converted with zero sentences counted.
// The same command line with passages has no reading to match them against and ends with status 9.
TEST_F(CommandLineRun, OneFileNameConvertsDocumentTextOnly) {
  RunResult doc = run_ribaso(dir_.path(), "doc");
  EXPECT_EQ(doc.status, 0) << doc.output;
  EXPECT_TRUE(contains(doc.output, std::string(kNoReadingText) + kNoStyle));
  EXPECT_TRUE(contains(doc.output, "0節を処理しました\n0 文を処理しました。\n"));
  EXPECT_TRUE(contains(read_file(dir_ / "doc.tex"), "\\begin{multicols}{2}\n"));

  RunResult passage = run_ribaso(dir_.path(), "haku");
  EXPECT_EQ(passage.status, 9);
  EXPECT_FALSE(contains(passage.output, "文を処理しました"));
}

// An empty third name, as a front end passes for no layout, is no style header.
TEST_F(CommandLineRun, TwoFileNamesRunWithoutPreamble) {
  // The quotes in the second case pass an empty third argument, which must act like no third
  // argument at all, including the notice about the missing header.
  for (const char *args : {"haku kun", "haku kun ''"}) {
    SCOPED_TRACE(args);
    RunResult r = run_ribaso(dir_.path(), args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(contains(r.output, kNoReadingText));
    EXPECT_TRUE(contains(r.output, kNoStyle));
    std::string tex = read_file(dir_ / "haku.tex");
    EXPECT_FALSE(contains(tex, "\\documentclass"));
    EXPECT_TRUE(contains(tex, "\\KAN{學}"));
  }
}

TEST_F(CommandLineRun, ThreeFileNamesRunWithPreamble) {
  RunResult r = run_ribaso(dir_.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(contains(r.output, kNoReadingText));
  EXPECT_FALSE(contains(r.output, kNoStyle));
  std::string header = read_file(dir_ / "data" / "style" / "minimal.hd");
  // An empty header would be found at the start of any text, and the next check would then pass
  // without proving anything.
  ASSERT_FALSE(header.empty());
  // Searching backwards from position 0 can match only there, so this asks whether the .tex begins
  // with the header file, byte for byte.
  EXPECT_EQ(read_file(dir_ / "haku.tex").rfind(header, 0), 0u);
}

TEST_F(CommandLineRun, NamesAfterTheThirdAreIgnored) {
  RunResult r = run_ribaso(dir_.path(), "haku kun minimal x4 x5 x6");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(
      r.output, "余分な引数x4は無視します。\n余分な引数x5は無視します。\n余分な引数x6は無視します。\n"));
  EXPECT_TRUE(fs::exists(dir_ / "haku.tex"));
  EXPECT_FALSE(fs::exists(dir_ / "x4.tex"));
}

TEST_F(CommandLineRun, FilesThatCannotBeOpened) {
  // The files are told apart by message, not status: both failures end with 9, but the expected
  // text for the plain text also includes the usage.
  RunResult no_haku = run_ribaso(dir_.path(), "missing kun minimal");
  EXPECT_EQ(no_haku.status, 9);
  EXPECT_TRUE(contains(no_haku.output,
                       "白文ファイルが開けません。正しい白文ファイルを指定して下さい。\n"
                       "このプログラムの用法を示して、終了します。\n" +
                           printed_by(usage)));
  RunResult no_kun = run_ribaso(dir_.path(), "haku missing minimal");
  EXPECT_EQ(no_kun.status, 9);
  EXPECT_TRUE(contains(no_kun.output, "書き下し文ファイルが開けません\n"));
  // Also after the unreadable reading no .tex may remain, although the plain text itself could be
  // opened.
  EXPECT_FALSE(fs::exists(dir_ / "haku.tex"));
}

// Folders as teachers name them: deep, in Japanese, far beyond a few hundred bytes.
TEST(CommandLineRunBare, DeepFoldersInAnyScriptRunToTheEnd) {
  TempDir dir;
  fs::path deep = fs::canonical(dir.path());
  // Each pass adds four folders, 53 bytes in UTF-8 with their slashes; eight passes give 32
  // folders and 424 bytes below the temporary directory.
  for (int i = 0; i < 8; ++i) deep /= "ドキュメント/漢文/令和6年度/古典探究";
  fs::create_directories(deep);
  fs::copy(repo_root() / "data", deep / "data", fs::copy_options::recursive);
  const fs::path texts = deep / "定期考査";
  fs::create_directories(texts);
  write_file(texts / "第一回の白文.txt", fixture("passages.txt"));
  write_file(texts / "第一回の書き下し文.txt", fixture("passages_kun.txt"));
  // The names are relative to the working directory and carry no extension. The texts lie in a
  // subfolder while data stays in the working directory, so the .tex must appear beside the texts
  // and the log below data.
  RunResult r = run_ribaso(deep, "定期考査/第一回の白文 定期考査/第一回の書き下し文 minimal");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(read_file(texts / "第一回の白文.tex"), "\\KAN{學}"));
  EXPECT_TRUE(fs::exists(deep / "data" / "ribaso.log"));
}

}  // namespace
}  // namespace ribaso::test
