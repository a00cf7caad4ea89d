// The run-wide state behind run_state.h: one struct holds the directories,
// the log and report streams, the command-line switches and the sentence
// counters, so a test can put all of it back with reset_run_state().
//
// Writes the log file "ribaso.log" in the data directory and the warning
// lines of `caution` to standard output and the log.
#include "base/run_state.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <string>

#include "base/sentence_messages.h"
#include "base/sentence_problems.h"

namespace ribaso {

namespace {

struct RunState {
  std::string exe_root;
  std::string log_dir;  // empty: the data directory
  std::string cdir_name;
  std::string style_dir;
  FILE *log_f;
  int log_on;
  FILE *out_file;
  int g_test;
  int verbose;
  int bun_line;
  int kuten_error;
};

RunState g_run{};

}  // namespace

const char *exe_root() { return g_run.exe_root.c_str(); }
const char *cdir_name() { return g_run.cdir_name.c_str(); }
const char *style_dir() { return g_run.style_dir.c_str(); }

void set_data_directory(const char *data_dir) {
  const std::string dir = data_dir;
  g_run.exe_root = dir + kDataDirTail;
  g_run.cdir_name = dir + kListDirTail;
  g_run.style_dir = dir + kStyleDirTail;
}

void set_run_directories(const char *cwd) {
  set_data_directory((std::string(cwd) + "/" + kDataDirName).c_str());
}

const char *log_directory() { return g_run.log_dir.empty() ? g_run.exe_root.c_str() : g_run.log_dir.c_str(); }
void set_log_directory(const char *dir) { g_run.log_dir = dir; }

namespace {

// The log's descriptor for a signal handler, which may not touch the stream.
volatile std::sig_atomic_t g_log_fd = -1;

// The log is opened without following a link (whatever it points to would
// be overwritten) and only as a regular file (a FIFO would block, a device
// take the log); a run that finds another one's lock waits for it, so that
// each run leaves one whole log.
bool refuse_log_place(const std::string &path, const struct stat &st) {
  if (S_ISLNK(st.st_mode)) {
    std::printf("%sはシンボリックリンクです。リンク先を上書きしないよう、ログは書きません。\n", path.c_str());
    return true;
  }
  if (S_ISREG(st.st_mode)) return false;
  std::printf("%sはファイルではありません。ログは書きません。\n", path.c_str());
  return true;
}

int open_log_file(const std::string &path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && refuse_log_place(path, st)) return -1;
  // The same checks on what was opened, in case the file was swapped since.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (fstat(fd, &st) != 0 || refuse_log_place(path, st)) {
    close(fd);
    return -1;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    std::printf("%sは別のribasoが使っています。その実行が終わるまで待ちます。\n", path.c_str());
    std::fflush(stdout);
    if (flock(fd, LOCK_EX) != 0) {
      close(fd);
      return -1;
    }
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (ftruncate(fd, 0) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool open_log() {
  g_run.log_on = 0;
  const int fd = open_log_file(std::string(log_directory()) + kLogFileName);
  if (fd < 0) return false;
  g_run.log_f = fdopen(fd, "w");
  if (g_run.log_f == nullptr) {
    close(fd);
    return false;
  }
  // Whole lines reach the file at once, so a signal loses none of them.
  std::setvbuf(g_run.log_f, nullptr, _IOLBF, 0);
  g_log_fd = fd;
  g_run.log_on = 1;
  return true;
}

bool close_log() {
  if (g_run.log_f == nullptr) return true;
  const bool failed = std::ferror(g_run.log_f) != 0;
  const int error = errno;
  const bool close_failed = std::fclose(g_run.log_f) != 0;
  g_run.log_f = nullptr;
  g_run.log_on = 0;
  g_log_fd = -1;
  if (!failed && !close_failed) return true;
  std::printf("ログファイル%s%sが最後まで書けませんでした（%s）。ログは途中で切れています。\n",
              log_directory(), kLogFileName, std::strerror(failed ? (error != 0 ? error : EIO) : errno));
  return false;
}

void log_end_on_signal(int sig) {
  const int fd = g_log_fd;
  if (fd < 0) return;
  char number[16];
  int at = sizeof number - 1;
  number[at] = '\0';
  for (int n = sig; n > 0 || at == sizeof number - 1; n /= 10) number[--at] = static_cast<char>('0' + n % 10);
  write_signal_safe(fd, "この実行はシグナル");
  write_signal_safe(fd, number + at);
  write_signal_safe(fd, "で中断されました。\n");
}

void write_signal_safe(int fd, const char *text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t n = write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

int log_on() { return g_run.log_on; }

void log_write(const char *text) {
  if (g_run.log_on == 1) std::fputs(text, g_run.log_f);
}

void log_printf(const char *format, ...) {
  if (g_run.log_on != 1) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(g_run.log_f, format, args);
  va_end(args);
}

FILE *log_stream() { return g_run.log_on == 1 ? g_run.log_f : nullptr; }

FILE *out_file() { return g_run.out_file; }
void set_out_file(FILE *f) { g_run.out_file = f; }

int g_test_read() { return g_run.g_test; }
void write_g_test(int on) { g_run.g_test = on; }
int read_verbose() { return g_run.verbose; }
void write_verbose(int level) { g_run.verbose = level; }
int bun_line_read() { return g_run.bun_line; }
void write_bun_line(int n) { g_run.bun_line = n; }
void write_kuten_error(int n) { g_run.kuten_error = n; }
int read_kuten_error() { return g_run.kuten_error; }

int sentence_number() { return bun_line_read() + 1; }

void say(const char *format, ...) {
  va_list args;
  va_start(args, format);
  if (g_run.log_on == 1) {
    va_list copy;
    va_copy(copy, args);
    std::vfprintf(g_run.log_f, format, copy);
    va_end(copy);
  }
  std::vprintf(format, args);
  va_end(args);
}

void caution(const char *text, const char *message) {
  const int n = sentence_number();
  switch (take_caution_turn(n, text, message)) {
    case MessageTurn::said_already:
      return;
    case MessageTurn::first:
      say("第%d文の%s%s\n", n, text, message);
      break;
    case MessageTurn::echoed:
      // "第N文という白文の…": the sentence stands a few lines above.
      say("第%d文%s\n", n, message + 1);
      break;
  }
  note_sentence_problem(n, SentenceProblem::warned);
}

void say_once_in_sentence(const char *message) {
  if (first_time_in_sentence(sentence_number(), message)) say("%s", message);
}

void reset_run_state() {
  if (g_run.log_f != nullptr) std::fclose(g_run.log_f);
  g_log_fd = -1;
  if (g_run.out_file != nullptr) std::fclose(g_run.out_file);
  g_run = RunState{};
  reset_sentence_problems();
  reset_sentence_messages();
}

}  // namespace ribaso
