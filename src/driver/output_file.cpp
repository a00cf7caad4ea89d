// Temporary output files beside their targets, created with mkstemp so that
// no other file is ever truncated, and given the permissions a plain fopen
// would have given the target.
#include "driver/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace ribaso {

namespace {

// The temporary files a signal handler must remove, kept where it can read
// them without allocating: a slot is filled before it is marked in use.
constexpr int kPendingOutputs = 6;  // a run has up to four outputs; room to spare
constexpr std::size_t kPendingPathSize = 4096;
struct PendingOutput {
  volatile std::sig_atomic_t in_use;
  char path[kPendingPathSize];
};
std::array<PendingOutput, kPendingOutputs> g_pending{};

void remember_pending(const std::string &temp) {
  if (temp.size() >= kPendingPathSize) return;
  for (PendingOutput &slot : g_pending) {
    if (slot.in_use) continue;
    std::memcpy(slot.path, temp.c_str(), temp.size() + 1);
    slot.in_use = 1;
    return;
  }
}

void forget_pending(const std::string &temp) {
  for (PendingOutput &slot : g_pending) {
    if (slot.in_use && temp == slot.path) slot.in_use = 0;
  }
}

void write_text(const char *text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t n = write(STDOUT_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Only async-signal-safe calls: unlink, write, signal, raise.
extern "C" void remove_pending_and_stop(int sig) {
  bool removed = false;
  for (PendingOutput &slot : g_pending) {
    if (!slot.in_use) continue;
    unlink(slot.path);
    slot.in_use = 0;
    removed = true;
  }
  write_text("\n中断されました。");
  if (removed) write_text("書きかけの出力ファイルは消しました。元のファイルはそのままです。");
  write_text("\n");
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// Holds the interrupts back while a temporary file comes or goes, so that it
// is never on disk without being in g_pending.
class InterruptsHeld {
 public:
  InterruptsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int sig : kInterrupts) sigaddset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &saved_);
  }
  ~InterruptsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  InterruptsHeld(const InterruptsHeld &) = delete;
  InterruptsHeld &operator=(const InterruptsHeld &) = delete;

 private:
  sigset_t saved_;
};

mode_t default_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void report_not_written(const OutputFile &out, int error) {
  std::printf("出力ファイル%sが書けません（%s）。元のファイルはそのままです。\n", out.target.c_str(),
              std::strerror(error));
}

}  // namespace

bool open_output(OutputFile *out, const std::string &target) {
  *out = OutputFile{};
  out->target = target;
  struct stat st {};
  if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::printf("出力ファイル%sはフォルダです。別の名前にしてください。\n", target.c_str());
    return false;
  }
  std::string pattern = target + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  InterruptsHeld held;
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    std::printf("出力ファイル%sが作れません（%s）。\n", target.c_str(), std::strerror(errno));
    return false;
  }
  fchmod(fd, default_file_mode());
  out->temp = name.data();
  remember_pending(out->temp);
  out->stream = fdopen(fd, "w");
  if (out->stream == nullptr) {
    std::printf("出力ファイル%sが作れません（%s）。\n", target.c_str(), std::strerror(errno));
    close(fd);
    discard_output(out);
    return false;
  }
  return true;
}

bool commit_output(OutputFile *out) {
  if (out->stream == nullptr) return true;
  const bool write_failed = std::ferror(out->stream) != 0;
  int error = errno;
  const bool close_failed = std::fclose(out->stream) != 0;
  if (close_failed) error = errno;
  out->stream = nullptr;
  if (write_failed || close_failed) {
    report_not_written(*out, write_failed && !close_failed ? EIO : error);
    discard_output(out);
    return false;
  }
  InterruptsHeld held;
  if (std::rename(out->temp.c_str(), out->target.c_str()) != 0) {
    report_not_written(*out, errno);
    discard_output(out);
    return false;
  }
  forget_pending(out->temp);
  out->temp.clear();
  return true;
}

void discard_output(OutputFile *out) {
  if (out->stream != nullptr) std::fclose(out->stream);
  out->stream = nullptr;
  if (!out->temp.empty()) {
    unlink(out->temp.c_str());
    forget_pending(out->temp);
  }
  out->temp.clear();
}

void remove_outputs_on_interrupt() {
  struct sigaction action {};
  action.sa_handler = remove_pending_and_stop;
  sigemptyset(&action.sa_mask);
  for (const int sig : kInterrupts) sigaddset(&action.sa_mask, sig);
  for (const int sig : kInterrupts) sigaction(sig, &action, nullptr);
}

}  // namespace ribaso
