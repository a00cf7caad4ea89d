// Start-up of a run: banner, the data folder with its directories, the log,
// the command line, the derived names, the control-sequence tables and the
// lexicon, then the input files, the report and the LaTeX output with its
// preamble, and the reset of the per-run input state.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "driver/banner.h"
#include "driver/command_line.h"
#include "driver/data_dir.h"
#include "sentence/sentence_report.h"
#include "driver/run.h"
#include "base/run_state.h"
#include "driver/usage.h"
#include "lexicon/lexicon.h"
#include "sentence/sentence_model.h"
#include "tex/tex_command.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// Takes the first data folder of `places`; `*found` stays false when there is none.
int fix_data_directory(const std::vector<DataDirCandidate> &places, const char *cwd, bool *found) {
  for (const DataDirCandidate &place : places) {
    if (!is_data_dir(place.path)) continue;
    if (!set_data_directory(place.path.c_str())) {
      if (place.source == DataDirSource::kWorkingDir) {
        std::printf("作業ディレクトリ%sが長すぎます。%dバイトまでのディレクトリで実行してください。\n", cwd,
                    max_working_dir_length());
      } else {
        std::printf("データフォルダ%sが長すぎます。%dバイトまでにしてください。\n", place.path.c_str(),
                    max_data_dir_length());
      }
      return 9;
    }
    std::printf("Data Dir = %s (%s)\n", place.path.c_str(), data_dir_source_name(place.source));
    *found = true;
    return kGoOn;
  }
  return kGoOn;
}

int fix_directories(std::vector<DataDirCandidate> *places, bool *found) {
  char cwd[kCwdReadSize];
  if (getcwd(cwd, sizeof cwd) == nullptr) {
    std::printf("作業ディレクトリが読めません。%dバイトまでのディレクトリで実行してください。\n",
                max_working_dir_length());
    return 9;
  }
  std::printf("Executable Dir = %s\n", cwd);
  *places = data_dir_candidates(cwd, std::getenv(kDataDirVariable), running_executable());
  return fix_data_directory(*places, cwd, found);
}

// Without the tables a run would write a document without preamble and
// report success, so it stops and says where it looked.
void report_no_data_directory(const std::vector<DataDirCandidate> &places) {
  std::printf("データフォルダが見つかりません。探した場所:\n");
  for (const DataDirCandidate &place : places) {
    std::printf("  %s (%s)\n", place.path.c_str(), data_dir_source_name(place.source));
  }
  if (places.front().source != DataDirSource::kEnvironment) {
    std::printf("データフォルダの場所は環境変数%sで指定できます。\n", kDataDirVariable);
  }
}

void start_log() {
  if (open_log()) {
    std::printf("ログファイルは%sの中に%sという名で保存されます。\n", exe_root(), kLogFileName);
  } else {
    std::printf("ログファイルが作れません。\n");
  }
}

void load_tables() {
  read_kan_com(exe_root());
  read_mon_com(exe_root());
  load_lexicon();
}

int open_inputs(const FileNames &names, RunFiles *files) {
  files->haku = std::fopen(names.haku, "r");
  if (files->haku == nullptr) {
    std::printf("白文ファイルが開けません。正しい白文ファイルを指定して下さい。\n");
    std::printf("このプログラムの用法を示して、終了します。\n");
    usage();
    return 9;
  }
  skip_bom(files->haku);
  write_haku_file_name(names.haku);
  if (names.kun[0] != '\0') {
    files->kun = std::fopen(names.kun, "r");
    if (files->kun == nullptr) {
      std::printf("書き下し文ファイルが開けません\n");
      return 9;
    }
    skip_bom(files->kun);
    write_kun_file_name(names.kun);
  }
  return kGoOn;
}

void open_outputs(const FileNames &names, RunFiles *files) {
  if (g_test_read() == 1) {
    set_out_file(std::fopen(names.org, "w"));
    if (out_file() != nullptr) {
      org_file_usage();
    } else {
      std::printf("出力ファイルが開けません\n");
    }
  }
  files->tex = std::fopen(names.tex, "w");
  if (files->tex == nullptr) std::printf("TEXファイルが開けません\n");
  if (names.style[0] != '\0') tex_header(files->tex, names.style);
}

void reset_input_state() {
  write_read_num(0);
  write_file_end_flag(0);
  write_kan_haku_flag(0);
  write_unclosed_passage_end(0);
  init_kakko_u();
  env_nest_init();
  write_bun_line(0);
  write_kuten_error(0);
}

}  // namespace

int start_run(int argc, char **argv, RunFiles *files) {
  *files = RunFiles{};
  message();
  std::vector<DataDirCandidate> places;
  bool data_found = false;
  int status = fix_directories(&places, &data_found);
  if (status != kGoOn) return status;
  if (data_found) start_log();
  CommandLine cl;
  status = parse_command_line(argc, argv, &cl);
  if (status == kGoOn) status = report_missing_arguments(cl);
  // -h and the missing-argument help still work in a folder without data.
  if (status == kGoOn && !data_found) {
    report_no_data_directory(places);
    status = 9;
  }
  FileNames names;
  if (status == kGoOn) status = derive_file_names(cl, style_dir(), &names);
  if (status != kGoOn) return status;
  load_tables();
  status = open_inputs(names, files);
  if (status != kGoOn) return status;
  open_outputs(names, files);
  reset_input_state();
  return kGoOn;
}

}  // namespace ribaso
