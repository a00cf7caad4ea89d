// The run-wide state behind run_state.h: one struct holds the directories,
// the log and report streams, the command-line switches and the sentence
// counters, so a test can put all of it back with reset_run_state().
//
// Writes the log file "ribaso.log" in the data directory and the warning
// lines of `caution` to standard output and the log.
#include "base/run_state.h"

#include <cstdarg>
#include <string>

#include "base/sentence_messages.h"
#include "base/sentence_problems.h"

namespace ribaso {

namespace {

struct RunState {
  std::string exe_root;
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

bool open_log() {
  g_run.log_on = 0;
  g_run.log_f = std::fopen((g_run.exe_root + kLogFileName).c_str(), "w");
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
  if (g_run.out_file != nullptr) std::fclose(g_run.out_file);
  g_run = RunState{};
  reset_sentence_problems();
  reset_sentence_messages();
}

}  // namespace ribaso
