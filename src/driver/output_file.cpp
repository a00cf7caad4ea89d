// Temporary output files beside their targets, created with mkstemp so that
// no other file is ever truncated, and given the permissions and owner of
// the target they replace, or those a plain fopen would have given it.
#include "driver/output_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/run_state.h"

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

// Only async-signal-safe calls: unlink, write, signal, raise.
extern "C" void remove_pending_and_stop(int sig) {
  bool removed = false;
  for (PendingOutput &slot : g_pending) {
    if (!slot.in_use) continue;
    unlink(slot.path);
    slot.in_use = 0;
    removed = true;
  }
  write_signal_safe(STDOUT_FILENO, "\n中断されました。");
  if (removed)
    write_signal_safe(STDOUT_FILENO, "書きかけの出力ファイルは消しました。元のファイルはそのままです。");
  write_signal_safe(STDOUT_FILENO, "\n");
  log_end_on_signal(sig);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Every signal whose default action ends the process, SIGKILL and SIGSTOP
// aside, which cannot be caught. The faults of a crash stay with the
// sanitizers in their builds, which report them.
constexpr int kInterrupts[] = {
    SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
    SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS,  SIGTRAP,
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
    SIGSEGV, SIGBUS,  SIGILL,    SIGFPE,  SIGABRT,
#endif
};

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

// A sheet that is replaced keeps its permissions and, as far as this user
// may give it, its owner and group; a new one gets what fopen would give.
void keep_mode_and_owner(int fd, const std::string &target) {
  struct stat st {};
  if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    fchmod(fd, default_file_mode());
    return;
  }
  if (fchown(fd, st.st_uid, st.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Another owner is for root to give; the file stays this user's.
  }
  fchmod(fd, st.st_mode & 07777);
}

// The temporary files of a run killed by SIGKILL or a power cut stay behind.
// A live run holds a lock on its own, so one that no process holds is stale.
bool is_temporary_of(const std::string &name, const std::string &target_name) {
  constexpr std::size_t kSuffix = 6;  // mkstemp's XXXXXX
  if (name.size() != target_name.size() + 1 + kSuffix ||
      name.compare(0, target_name.size(), target_name) != 0 || name[target_name.size()] != '.') {
    return false;
  }
  for (std::size_t i = target_name.size() + 1; i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

void remove_stale_temporaries(const std::string &target) {
  namespace fs = std::filesystem;
  const fs::path path(target);
  const std::string target_name = path.filename().string();
  std::error_code ec;
  fs::directory_iterator it(path.has_parent_path() ? path.parent_path() : fs::path("."), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!is_temporary_of(name, target_name) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(it->path().c_str()) == 0) {
      const std::string shown = path.has_parent_path() ? it->path().string() : name;
      std::printf("前の実行が残した書きかけのファイル%sを消しました。\n", shown.c_str());
    }
    close(fd);
  }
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
  remove_stale_temporaries(target);
  InterruptsHeld held;
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    std::printf("出力ファイル%sが作れません（%s）。\n", target.c_str(), std::strerror(errno));
    return false;
  }
  // Held until the file is renamed or removed: the mark of a live run.
  flock(fd, LOCK_EX | LOCK_NB);
  keep_mode_and_owner(fd, target);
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
  for (const int sig : kInterrupts) {
    // A signal ignored by whoever started the run (nohup, trap '') stays ignored.
    struct sigaction before {};
    if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace ribaso
