// The run-wide state behind run_state.h: one struct holds the directories,
// the log and report streams, the command-line switches and the sentence
// counters, so a test can put all of it back with reset_run_state().
//
// Writes the log file "ribaso.log" in the data directory and the warning
// lines of `caution` to standard output and the log.
#include "base/run_state.h"

#include <cstdarg>
#include <cstring>

namespace ribaso {

namespace {

struct RunState {
  char exe_root[kPathSize];
  char cdir_name[kPathSize];
  char style_dir[kPathSize];
  FILE *log_f;
  int log_on;
  FILE *out_file;
  int g_test;
  int verbose;
  int bun_line;
  int kuten_error;
};

RunState g_run{};

// Joins `dir` and `tail` into `out`; false when the result would not fit.
bool join_path(char *out, const char *dir, const char *tail) {
  std::size_t need = std::strlen(dir) + std::strlen(tail);
  if (need >= static_cast<std::size_t>(kPathSize)) return false;
  std::snprintf(out, kPathSize, "%s%s", dir, tail);
  return true;
}

}  // namespace

const char *exe_root() { return g_run.exe_root; }
const char *cdir_name() { return g_run.cdir_name; }
const char *style_dir() { return g_run.style_dir; }

int max_data_dir_length() {
  return kPathSize - 1 - static_cast<int>(std::strlen(kDataDirTail) + std::strlen(kLogFileName));
}

int max_working_dir_length() {
  return max_data_dir_length() - 1 - static_cast<int>(std::strlen(kDataDirName));
}

bool set_data_directory(const char *data_dir) {
  if (static_cast<int>(std::strlen(data_dir)) > max_data_dir_length()) return false;
  return join_path(g_run.exe_root, data_dir, kDataDirTail) &&
         join_path(g_run.cdir_name, data_dir, kListDirTail) &&
         join_path(g_run.style_dir, data_dir, kStyleDirTail);
}

bool set_run_directories(const char *cwd) {
  if (static_cast<int>(std::strlen(cwd)) > max_working_dir_length()) return false;
  char data_dir[kPathSize];
  std::snprintf(data_dir, sizeof data_dir, "%s/%s", cwd, kDataDirName);
  return set_data_directory(data_dir);
}

bool open_log() {
  char path[kPathSize];
  g_run.log_on = 0;
  if (!join_path(path, g_run.exe_root, kLogFileName)) return false;
  g_run.log_f = std::fopen(path, "w");
  if (g_run.log_f == nullptr) return false;
  g_run.log_on = 1;
  return true;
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
  say("第%d文の%s%s\n", sentence_number(), text, message);
}

void reset_run_state() {
  if (g_run.log_f != nullptr) std::fclose(g_run.log_f);
  if (g_run.out_file != nullptr) std::fclose(g_run.out_file);
  g_run = RunState{};
}

}  // namespace ribaso
