// The run state: directories below the working directory of any length,
// the log switch, and the warning line on the console and in the log.
#include "base/run_state.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/test_support.h"

namespace ribaso {
namespace {

// Exercises the process-wide run state through its free functions: the directories derived from a
// working directory, the log file, and the messages sent to the console and the log. That state
// outlives a single test, so the fixture resets it before and after each one. Tests that check the
// log first make a data directory and set the run directories, then open the log, write, and read
// ribaso.log back only once reset_run_state() or close_log() is done with the stream.
class RunStateTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_run_state(); }
  void TearDown() override { reset_run_state(); }
};

TEST_F(RunStateTest, DirectoriesLieBelowTheWorkingDirectory) {
  set_run_directories("/home/u");
  EXPECT_STREQ(exe_root(), "/home/u/data/");
  EXPECT_STREQ(cdir_name(), "/home/u/data/list/");
  EXPECT_STREQ(style_dir(), "/home/u/data/style/");
}

TEST_F(RunStateTest, ALongWorkingDirectoryInAnyScriptKeepsItsLog) {
  test::TempDir dir;
  std::filesystem::path deep = dir.path();
  // Each level adds 28 bytes of UTF-8 and a slash, so twelve add 348 bytes to the temporary path,
  // while each single name stays below the usual 255-byte limit of a path component.
  for (int i = 0; i < 12; ++i) deep /= "令和6年度の古典探究";
  std::filesystem::create_directories(deep / "data");
  set_run_directories(deep.c_str());
  EXPECT_EQ(std::string(cdir_name()), (deep / "data" / "list").string() + "/");
  ASSERT_TRUE(open_log());
  log_write("記録");
  // The file is read straight after this, so the reset must bring any log text still buffered to
  // disk.
  reset_run_state();
  EXPECT_EQ(test::read_file(deep / "data" / "ribaso.log"), "記録");
}

TEST_F(RunStateTest, WarningLineAndMessagesGoToConsoleAndLog) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "data");
  set_run_directories(dir.path().c_str());
  ASSERT_TRUE(open_log());
  EXPECT_EQ(log_on(), 1);
  // The stored sentence number counts from zero and the warning prints one more: 4 here gives 第5文.
  write_bun_line(4);
  testing::internal::CaptureStdout();
  caution("學而", "の訓読文が見つかりません");
  say("%d回目に成功しました\n", 2);
  const char *both = "第5文の學而の訓読文が見つかりません\n2回目に成功しました\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), both);
  reset_run_state();
  EXPECT_EQ(test::read_file(dir / "data" / "ribaso.log"), both);
}

// A full disk cuts the log; the end of the run has to say so.
TEST_F(RunStateTest, LogThatCannotBeWrittenToTheEndIsReported) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "data");
  set_run_directories(dir.path().c_str());
  ASSERT_TRUE(open_log());
  const int full = open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  // /dev/full opens normally but fails writes with ENOSPC. Putting it under the descriptor of the
  // open log stream leaves the stream itself unchanged, so the failure can surface as late as the
  // flush on closing.
  dup2(full, fileno(log_stream()));
  close(full);
  log_write("失われる行\n");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(close_log());
  EXPECT_TRUE(test::contains(testing::internal::GetCapturedStdout(), "ribaso.logが最後まで書けませんでした"));
  EXPECT_EQ(log_on(), 0);
}

TEST_F(RunStateTest, WholeLogClosesQuietly) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "data");
  set_run_directories(dir.path().c_str());
  ASSERT_TRUE(open_log());
  log_write("記録\n");
  EXPECT_TRUE(close_log());
  EXPECT_EQ(test::read_file(dir / "data" / "ribaso.log"), "記録\n");
}

TEST_F(RunStateTest, WithoutDataDirectoryNothingIsLogged) {
  test::TempDir dir;
  set_run_directories(dir.path().c_str());
  // open_log() does not create the data directory. The run goes on without a log: caution() still
  // reaches the console, and log_write() has to cope with a null stream.
  EXPECT_FALSE(open_log());
  EXPECT_EQ(log_on(), 0);
  EXPECT_EQ(log_stream(), nullptr);
  testing::internal::CaptureStdout();
  caution("之", "は置字です");
  log_write("never written");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "第1文の之は置字です\n");
}

// The analysis repeats itself on every attempt at a hard sentence; the user
// reads each warning once per sentence, and the sentence quoted once.
TEST_F(RunStateTest, EachWarningIsSaidOncePerSentence) {
  testing::internal::CaptureStdout();
  for (int attempt = 0; attempt < 3; ++attempt) {
    caution("而", "は置字だと思います");
    caution("於", "は置字だと思います");
    // Both messages quote the same sentence. The first prints the quotation, the second leaves it
    // out and so begins 第1文という白文の.
    caution("學而時習之。", "\nという白文の語順の確定に大きな問題があるようです\n");
    caution("學而時習之。", "\nという白文の訓点が解析できませんでした。\n");
    say_once_in_sentence("予定の素数の領域を超えています。\n");
  }
  // Moving on to another sentence forgets what was said, so the two repeated messages below are
  // printed again, now under 第2文.
  write_bun_line(1);
  caution("而", "は置字だと思います");
  say_once_in_sentence("予定の素数の領域を超えています。\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "第1文の而は置字だと思います\n"
            "第1文の於は置字だと思います\n"
            "第1文の學而時習之。\nという白文の語順の確定に大きな問題があるようです\n\n"
            "第1文という白文の訓点が解析できませんでした。\n\n"
            "予定の素数の領域を超えています。\n"
            "第2文の而は置字だと思います\n"
            "予定の素数の領域を超えています。\n");
}

TEST_F(RunStateTest, ResetPutsSwitchesBack) {
  // Values other than the defaults, so that a switch the reset passes over shows up below.
  write_g_test(1);
  write_verbose(2);
  write_bun_line(7);
  write_kuten_error(1);
  reset_run_state();
  EXPECT_EQ(g_test_read(), 0);
  EXPECT_EQ(read_verbose(), 0);
  EXPECT_EQ(bun_line_read(), 0);
  EXPECT_EQ(read_kuten_error(), 0);
  EXPECT_EQ(out_file(), nullptr);
}

}  // namespace
}  // namespace ribaso
