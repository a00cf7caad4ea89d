// Run-wide state of one ribaso run: the directories fixed at start-up, the
// log, the report stream, the switches of the command line, the sentence
// counter used in messages, and the warning line `caution`.
//
// Every subsystem reports through these: log_write and log_printf do nothing
// while the log is closed, as every log writer must.
#pragma once

#include <cstdio>

namespace ribaso {

// The data folder below the working directory, and what the three
// directories and the log add to a data folder.
inline constexpr const char *kDataDirName = "data";
inline constexpr const char *kDataDirTail = "/";
inline constexpr const char *kListDirTail = "/list/";
inline constexpr const char *kStyleDirTail = "/style/";
inline constexpr const char *kLogFileName = "ribaso.log";

// Directories, each ending in the separator: data/, data/list/, data/style/.
const char *exe_root();
const char *cdir_name();
const char *style_dir();
// Fixes the three directories in the data folder `data_dir` (no separator at
// the end), of any length.
void set_data_directory(const char *data_dir);
// The same for the data folder below the working directory `cwd`.
void set_run_directories(const char *cwd);

// Log "ribaso.log", in the data directory unless another folder is set.
const char *log_directory();  // ends with the separator
void set_log_directory(const char *dir);
// True when the log could be created; a symbolic link or a special file in
// its place is refused with a message, and a log another run holds is
// waited for.
bool open_log();
// Closes the log; false after a message when some of it was not written.
bool close_log();
// For a signal handler: writes a line saying the run ended by `sig`.
void log_end_on_signal(int sig);
// All of `text` to `fd` with write(2) alone, as a signal handler may.
void write_signal_safe(int fd, const char *text);
int log_on();
void log_write(const char *text);
void log_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
FILE *log_stream();

// The analysis report (.org); NULL unless -t is given and the file opened.
FILE *out_file();
void set_out_file(FILE *f);

int g_test_read();
void write_g_test(int on);
int read_verbose();
void write_verbose(int level);
int bun_line_read();
// The sentence being analysed, counted from 1 as messages name it.
int sentence_number();
void write_bun_line(int n);
void write_kuten_error(int n);
int read_kuten_error();

// One warning line about the sentence being analysed, on the console and in
// the log; a kind of warning (its message) is said once per sentence.
void caution(const char *text, const char *message);
// A notice that the analysis may meet at every attempt, said once per sentence.
void say_once_in_sentence(const char *message);
// Writes a message to the console and, the same words, to the log.
void say(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Closes the log and the report and puts every value back to its start. For tests.
void reset_run_state();

}  // namespace ribaso
