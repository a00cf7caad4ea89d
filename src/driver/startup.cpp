// Start-up of a run: banner, the data folder with its directories, the log,
// the command line, the derived names, the control-sequence tables and the
// lexicon, then the input files, the report and the LaTeX output with its
// preamble, and the reset of the per-run input state.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/run_state.h"
#include "driver/banner.h"
#include "driver/command_line.h"
#include "driver/data_dir.h"
#include "driver/input_check.h"
#include "driver/run.h"
#include "driver/usage.h"
#include "lexicon/lexicon.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_report.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// An installed data folder belongs to the package, whoever runs: the log
// goes to the user's state folder, where removing the package leaves nothing.
void place_log_for(DataDirSource source) {
  if (source != DataDirSource::kInstallation) return;
  // Without a home there is no state folder, and this path cannot be a
  // folder, so the run goes on without a log.
  constexpr const char *kNoLogDirectory = "/dev/null/";
  const std::string dir = user_state_dir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  std::error_code ec;
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  set_log_directory(dir.empty() ? kNoLogDirectory : (dir + "/").c_str());
}

// Takes the first data folder of `places`; `*found` stays false when there is none.
void fix_data_directory(const std::vector<DataDirCandidate> &places, bool *found) {
  for (const DataDirCandidate &place : places) {
    if (!is_data_dir(place.path)) continue;
    set_data_directory(place.path.c_str());
    std::printf("Data Dir = %s (%s)\n", place.path.c_str(), data_dir_source_name(place.source));
    place_log_for(place.source);
    *found = true;
    return;
  }
}

int fix_directories(std::vector<DataDirCandidate> *places, bool *found) {
  std::error_code ec;
  const std::string cwd = std::filesystem::current_path(ec).string();
  if (ec) {
    std::printf("作業ディレクトリが読めません。\n");
    return 9;
  }
  std::printf("Executable Dir = %s\n", cwd.c_str());
  *places = data_dir_candidates(cwd, std::getenv(kDataDirVariable), running_executable());
  fix_data_directory(*places, found);
  return kGoOn;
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
    std::printf("ログファイルは%sの中に%sという名で保存されます。\n", log_directory(), kLogFileName);
  } else {
    std::printf("ログファイルが作れません。\n");
  }
}

void load_tables() {
  read_kan_com(exe_root());
  read_mon_com(exe_root());
  load_lexicon();
}

// Opens one input, refusing a folder, a special file and a text in UTF-16 or UTF-32.
FILE *open_input(const char *path, const char *what, int *status) {
  FILE *f = open_input_file(path, what, status);
  if (f != nullptr) *status = refuse_wide_encoding(f, path, what);
  if (*status != kGoOn) {
    if (f != nullptr) std::fclose(f);
    return nullptr;
  }
  return f;
}

int open_inputs(const FileNames &names, RunFiles *files) {
  int status = kGoOn;
  files->haku = open_input(names.haku.c_str(), "白文ファイル", &status);
  if (status != kGoOn) return status;
  if (files->haku == nullptr) {
    std::printf("白文ファイルが開けません。正しい白文ファイルを指定して下さい。\n");
    std::printf("このプログラムの用法を示して、終了します。\n");
    usage();
    return 9;
  }
  skip_bom(files->haku);
  write_haku_file_name(names.haku.c_str());
  if (!names.kun.empty()) {
    files->kun = open_input(names.kun.c_str(), "書き下し文ファイル", &status);
    if (status != kGoOn) return status;
    if (files->kun == nullptr) {
      std::printf("書き下し文ファイルが開けません\n");
      return 9;
    }
    skip_bom(files->kun);
    write_kun_file_name(names.kun.c_str());
  }
  if (!names.style.empty()) return check_style_header(names.style.c_str());
  return kGoOn;
}

// An output that is one of the inputs would destroy it.
int refuse_output_over_input(const FileNames &names) {
  const std::string inputs[] = {names.haku, names.kun, names.style};
  const std::string outputs[] = {names.tex, g_test_read() == 1 ? names.org : std::string(), names.kunten,
                                 names.answer, names.html};
  for (const std::string &output : outputs) {
    for (const std::string &input : inputs) {
      if (output.empty() || input.empty() || !same_file(output.c_str(), input.c_str())) continue;
      std::printf("出力ファイル%sは入力ファイル%sと同じファイルです。上書きしないよう、ここで終わります。\n",
                  output.c_str(), input.c_str());
      return 9;
    }
  }
  return kGoOn;
}

// The HTML sheet takes the sizes, numbering and exam-sheet parts of mondaicom.ini as the TeX does.
HtmlSheetSettings html_sheet_settings(const FileNames &names) {
  const tex_state_record &st = tex_state();
  const std::size_t slash = names.haku.rfind('/');
  return HtmlSheetSettings{
      names.haku.substr(slash == std::string::npos ? 0 : slash + 1),
      print_page_of_style_header(names.style),
      {st.my_title[0], st.my_title[1]},
      st.my_daimon[0],
      st.my_daimon[1],
      st.mondai_moji_size,
      static_cast<Numbering>(st.shomon_style),
      static_cast<Numbering>(static_cast<int>(Numbering::aiu) + st.choice_question_default),
      st.note_size,
      st.answer_cells,
      st.name_fields};
}

int open_outputs(const FileNames &names, RunFiles *files) {
  if (g_test_read() == 1) {
    if (!open_output(&files->org_output, names.org)) {
      std::printf("出力ファイルが開けません\n");
      return 9;
    }
    set_out_file(files->org_output.stream);
    org_file_usage();
  }
  if (!open_output(&files->tex_output, names.tex)) {
    std::printf("TEXファイルが開けません\n");
    abandon_outputs(files);
    return 9;
  }
  files->tex = files->tex_output.stream;
  if (!names.kunten.empty()) {
    if (!open_output(&files->kunten_output, names.kunten)) {
      abandon_outputs(files);
      return 9;
    }
    files->kunten = KuntenWriter(files->kunten_output.stream);
  }
  if (!names.answer.empty() && !open_output(&files->answer_output, names.answer)) {
    abandon_outputs(files);
    return 9;
  }
  files->style = names.style;
  if (!names.html.empty()) {
    if (!open_output(&files->html_output, names.html)) {
      abandon_outputs(files);
      return 9;
    }
    files->html = html_sheet_settings(names);
  }
  if (!names.style.empty() && tex_header(files->tex, names.style.c_str()) != 0) {
    abandon_outputs(files);
    return 9;
  }
  return kGoOn;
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
  if (status != kGoOn) return status;
  const FileNames names = derive_file_names(cl, style_dir());
  load_tables();
  status = open_inputs(names, files);
  if (status == kGoOn) status = refuse_output_over_input(names);
  if (status == kGoOn) status = open_outputs(names, files);
  if (status != kGoOn) return status;
  reset_input_state();
  return kGoOn;
}

}  // namespace ribaso
