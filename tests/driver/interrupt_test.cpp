// A run stopped by a signal that ends it by default while it writes: the temporary
// output beside the target goes, the old .tex stays as it was, the process
// ends by that signal and says so, on the console and as the log's last line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

const char kOld[] = "old output\n";

// The temporary file beside haku.tex, once it holds something.
bool temporary_written(const TempDir &dir) {
  for (const fs::directory_entry &e : fs::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    if (name.rfind("haku.tex.", 0) == 0 && fs::file_size(e.path()) > 0) return true;
  }
  return false;
}

bool temporary_left(const TempDir &dir) {
  for (const fs::directory_entry &e : fs::directory_iterator(dir.path())) {
    if (e.path().filename().string().rfind("haku.", 0) == 0 && e.path().extension() != ".txt" &&
        e.path().filename() != "haku.tex") {
      return true;
    }
  }
  return false;
}

pid_t start_ribaso(const TempDir &dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    const int out = open("out.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execl(RIBASO_BINARY, "ribaso", "-t", "haku", "kun", "minimal", static_cast<char *>(nullptr));
    _exit(127);
  }
  return pid;
}

class Interrupt : public ::testing::TestWithParam<int> {};

TEST_P(Interrupt, RemovesTheTemporaryFilesAndKeepsTheOldOutput) {
  const int sig = GetParam();
  TempDir dir;
  dir.copy_repo_data();
  std::string haku = "<";
  std::string kun;
  // Long enough that the run is still writing when the signal comes.
  for (int i = 0; i < 40000; ++i) {
    haku += "學而時習之、不亦說乎。";
    kun += "學びて時に之を習ふ、亦た說ばしからずや。\n";
  }
  dir.write("haku.txt", haku + ">\n");
  dir.write("kun.txt", kun);
  dir.write("haku.tex", kOld);

  const pid_t pid = start_ribaso(dir);
  ASSERT_GT(pid, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!temporary_written(dir) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, sig);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);

  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << "\n"
                                   << read_file(dir / "out.log");
  EXPECT_EQ(WTERMSIG(status), sig);
  EXPECT_TRUE(contains(read_file(dir / "out.log"),
                       "中断されました。書きかけの出力ファイルは消しました。元のファイルはそのままです。\n"));
  EXPECT_EQ(read_file(dir / "haku.tex"), kOld);
  const std::string log = read_file(dir / "data" / "ribaso.log");
  EXPECT_TRUE(log.size() > 0 && log.back() == '\n') << "log ends inside a line";
  EXPECT_TRUE(contains(log, "この実行はシグナル" + std::to_string(sig) + "で中断されました。"))
      << log.substr(log.size() > 400 ? log.size() - 400 : 0);
  EXPECT_FALSE(fs::exists(dir / "haku.org"));
  EXPECT_FALSE(temporary_left(dir));
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupt,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGXFSZ,
                                         SIGQUIT),
                         [](const testing::TestParamInfo<int> &p) {
                           return std::string(sigabbrev_np(p.param));
                         });

}  // namespace
}  // namespace ribaso::test
