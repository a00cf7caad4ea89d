// Where the log goes and what may stand in its place: a link or a special
// file is never written through, an installed data folder never receives a
// log, and a second run in one folder waits for the first one's log.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

// prepare runs on a folder that already has the data and both input texts but no log, so it can
// put its own object at data/ribaso.log. The run's output must contain message, and check then
// looks at what the run left behind.
struct LogCase {
  const char *name;
  std::function<void(const TempDir &)> prepare;
  const char *message;
  std::function<void(const TempDir &)> check;
};

const LogCase kLogCases[] = {
    {"log is a link to another file",
     [](const TempDir &d) {
       // The known content makes a write through the link visible: truncating or appending would
       // change victim.txt, which check compares whole.
       d.write("victim.txt", "keep me\n");
       fs::create_symlink(d / "victim.txt", d / "data" / "ribaso.log");
     },
     "シンボリックリンクです", [](const TempDir &d) { EXPECT_EQ(read_file(d / "victim.txt"), "keep me\n"); }},
    {"log is a dangling link",
     [](const TempDir &d) { fs::create_symlink(d / "made.txt", d / "data" / "ribaso.log"); },
     "シンボリックリンクです", [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "made.txt")); }},
    {"log is a FIFO",
     [](const TempDir &d) { ASSERT_EQ(mkfifo((d / "data" / "ribaso.log").c_str(), 0600), 0); },
     "ファイルではありません", [](const TempDir &d) { EXPECT_TRUE(fs::is_fifo(d / "data" / "ribaso.log")); }},
};

class LogPlace : public testing::TestWithParam<LogCase> {};

TEST_P(LogPlace, RunGoesOnWithoutWritingThroughIt) {
  const LogCase &c = GetParam();
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", fixture("passages.txt"));
  dir.write("kun.txt", fixture("passages_kun.txt"));
  // The copied data may bring a log along, and create_symlink and mkfifo both fail on a name that
  // exists.
  fs::remove(dir / "data" / "ribaso.log");
  c.prepare(dir);
  RunResult r = run_ribaso(dir.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 0) << r.output;
  // Two messages are expected, the reason for this case and the general one that no log can be
  // made. The exit status stays 0, because a refused log must not stop the typesetting.
  EXPECT_TRUE(contains(r.output, c.message)) << r.output;
  EXPECT_TRUE(contains(r.output, "ログファイルが作れません。")) << r.output;
  c.check(dir);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogPlace, testing::ValuesIn(kLogCases),
                         [](const testing::TestParamInfo<LogCase> &p) { return test_name(p.param.name); });

TEST(LogInstalled, InstalledDataFolderKeepsNoLog) {
  TempDir dir;
  fs::create_directories(dir / "inst" / "bin");
  fs::create_directories(dir / "inst" / "share" / "ribaso");
  fs::copy_file(RIBASO_BINARY, dir / "inst" / "bin" / "ribaso");
  dir.copy_repo_data();
  // A log copied from the repository would travel with the rename below and make the last check
  // fail without the run having written anything.
  fs::remove(dir / "data" / "ribaso.log");
  fs::rename(dir / "data", dir / "inst" / "share" / "ribaso" / "data");
  dir.write("work/haku.txt", fixture("passages.txt"));
  dir.write("work/kun.txt", fixture("passages_kun.txt"));
  // This folder is not created here, so the run has to make state/ribaso itself before it can open
  // its log there.
  const std::string state = (dir / "state").string();
  const std::string command = "cd '" + (dir / "work").string() + "' && XDG_STATE_HOME='" + state + "' '" +
                              (dir / "inst" / "bin" / "ribaso").string() +
                              "' haku kun minimal > out.txt 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << read_file(dir / "work" / "out.txt");
  EXPECT_TRUE(contains(read_file(dir / "work" / "out.txt"), "ログファイルは" + state + "/ribaso/の中に"))
      << read_file(dir / "work" / "out.txt");
  EXPECT_TRUE(contains(read_file(dir / "state" / "ribaso" / "ribaso.log"), "文を処理しました"));
  EXPECT_FALSE(fs::exists(dir / "inst" / "share" / "ribaso" / "data" / "ribaso.log"));
}

// A run that finds the log locked waits, says so, and then writes its own
// whole log.
TEST(LogLock, SecondRunWaitsForTheFirstOnesLog) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", fixture("passages.txt"));
  dir.write("kun.txt", fixture("passages_kun.txt"));
  // O_CLOEXEC is needed because a flock lock belongs to the open file description, which fork
  // shares. If the descriptor survived the exec, the child would keep the lock alive itself and
  // the close below would not release it.
  const int held = open((dir / "data" / "ribaso.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    // _exit leaves the child without running the exit handlers or flushing the buffers it
    // inherited from the test process.
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execl(RIBASO_BINARY, "ribaso", "haku", "kun", "minimal", static_cast<char *>(nullptr));
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  // The deadline only ends the polling. If the message never comes, the checks below still run and
  // the test does not hang here.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!contains(read_file(dir / "out.txt"), "終わるまで待ちます") &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child is still running. Any other value means that
  // it ended, or could not be waited for, although the lock was still held.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the run did not wait";
  // The child's copy went at its exec, so this closes the last descriptor and frees the lock. The
  // blocking waitpid must come after it, or both processes would wait for each other.
  close(held);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_EQ(WEXITSTATUS(status), 0) << read_file(dir / "out.txt");
  EXPECT_TRUE(contains(read_file(dir / "data" / "ribaso.log"), "文を処理しました"));
}

}  // namespace
}  // namespace ribaso::test
