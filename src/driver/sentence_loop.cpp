// The sentence loop of a run: takes each marked sentence of the plain text,
// builds its model, pairs it with its reading sentence, analyses and
// typesets it, closes and counts the passages, and at the end prints and logs
// the totals and the sentences with problems, writes the document ending and
// closes the files. A sentence that cannot be analysed is typeset bare, so
// every character of the plain text reaches the output.
#include <sys/stat.h>

#include <cstdio>

#include "base/run_state.h"
#include "base/sentence_problems.h"
#include "driver/problem_summary.h"
#include "driver/run.h"
#include "pairing/sentence_pairing.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_report.h"
#include "sentence/text_readers.h"
#include "tex/tex_command.h"
#include "tex/tex_sheet_pair.h"

namespace ribaso {

namespace {

struct LoopCounts {
  int read;      // sentences read
  int sections;  // passages closed
};

enum class SentenceResult { go_on, no_reading_text };

void note_problems(const PairedSentence &p) {
  const int n = sentence_number();
  note_sentence_lines(n, read_haku_sentence_line(), p.reading_line);
  if (p.bare) {
    note_sentence_problem(n, SentenceProblem::bare);
  } else if (p.analysis == AnalysisResult::gave_up) {
    note_sentence_problem(n, SentenceProblem::gave_up);
  } else if (p.unread_run) {
    note_sentence_problem(n, SentenceProblem::unread);
  } else if (p.pairing != Pairing::as_read) {
    note_sentence_problem(n, SentenceProblem::repaired);
  }
}

SentenceResult handle_sentence(const RunFiles &files, SheetSink &sheet, PairingState &pairing, char *s,
                               LoopCounts *counts) {
  if (files.kun == nullptr) return SentenceResult::no_reading_text;
  write_read_num(++counts->read);
  set_kanji(s);
  note_sentence_lines(sentence_number(), read_haku_sentence_line(), kNoReadingLine);
  const PairedSentence paired = pair_and_analyse(s, pairing);
  note_problems(paired);
  // A passage whose '>' was the last thing in the file gets no later turn of
  // the loop, so it is counted and closed with its last sentence.
  bool close_after_printing = get_kan_haku_flag() == 0 && get_file_end_flag() == 1;
  if (close_after_printing) ++counts->sections;
  write_bun_line(bun_line_read() + 1);
  const char *reading = paired.reading.c_str();
  if (g_test_read() == 1) {
    out_put_kan_index(s, reading, bun_line_read());
  } else if (read_non_sai_okiji() != 0) {
    echo_sentence(s, reading, bun_line_read());
  }
  SheetSentence sentence = current_sentence();
  sentence.reading_as_typed = paired.reading_as_typed;
  sheet.sentence(sentence);
  files.kunten.sentence(bun_line_read(), paired.bare ? "" : reading);
  if (close_after_printing) sheet.passage_close();
  return SentenceResult::go_on;
}

void close_section(SheetSink &sheet, LoopCounts *counts) {
  sheet.passage_close();
  ++counts->sections;
  say("第%d節終了\n", counts->sections);
}

// The document is complete: the outputs replace their targets.
int finish_run(RunFiles &files, TexSheetPair &sheet, PairingState &pairing, const LoopCounts &counts) {
  report_readings_left(pairing);
  say("%d節を処理しました\n", counts.sections);
  log_printf("%d", bun_line_read());
  log_write("文を処理しました\n");
  std::printf("%d 文を処理しました。\n", bun_line_read());
  print_problem_summary();
  std::fclose(files.haku);
  if (files.kun != nullptr) std::fclose(files.kun);
  files.haku = files.kun = nullptr;
  set_out_file(nullptr);
  tex_ending(files.tex);
  sheet.answer_ending();
  files.tex = nullptr;
  const bool kunten_written = commit_output(&files.kunten_output);
  const bool org_written = commit_output(&files.org_output);
  const bool answer_written = commit_output(&files.answer_output);
  const bool tex_written = commit_output(&files.tex_output);
  // A log cut short would hide what the run said about the sheet.
  const bool log_whole = close_log();
  if (!kunten_written || !org_written || !answer_written || !tex_written || !log_whole) return 9;
  return sheet_has_unanalysed_sentences() ? kExitSheetWithProblems : 0;
}

}  // namespace

void abandon_outputs(RunFiles *files) {
  set_out_file(nullptr);
  files->tex = nullptr;
  discard_output(&files->kunten_output);
  discard_output(&files->org_output);
  discard_output(&files->answer_output);
  discard_output(&files->tex_output);
}

int run_sentences(RunFiles &files) {
  LoopCounts counts{};
  // The aligner reads the plain text ahead of the reader, from a file of its
  // own; a pipe could not be read twice.
  struct stat plain_file {};
  const bool regular = fstat(fileno(files.haku), &plain_file) == 0 && S_ISREG(plain_file.st_mode);
  FILE *plain_again = regular ? std::fopen(read_haku_file_name(), "r") : nullptr;
  if (plain_again == nullptr) {
    say("白文ファイル%sを読み直せません。\n", read_haku_file_name());
    abandon_outputs(&files);
    return 9;
  }
  PairingState pairing(plain_again, files.kun);
  // The sheet is written as TeX, with -a its answer sheet beside it; another
  // writer would be chosen here.
  TexSheetPair sheet(files.tex, files.answer_output.stream);
  if (files.answer_output.stream != nullptr && !files.style.empty() &&
      sheet.answer_header(files.style.c_str()) != 0) {
    abandon_outputs(&files);
    return 9;
  }
  while (get_file_end_flag() == 0) {
    prepare_next_sentence(pairing);
    char *s = read_buf_kan(files.haku, sheet);
    if (s != nullptr) {
      if (handle_sentence(files, sheet, pairing, s, &counts) == SentenceResult::no_reading_text) {
        abandon_outputs(&files);
        return 9;
      }
    } else if (get_unclosed_passage_end() == 1) {
      // The plain text ended inside a passage with no sentence left in it:
      // close it so that the document still compiles.
      write_unclosed_passage_end(0);
      sheet.passage_close();
      ++counts.sections;
    }
    if (get_kan_haku_flag() == 0 && get_file_end_flag() == 0) close_section(sheet, &counts);
  }
  return finish_run(files, sheet, pairing, counts);
}

}  // namespace ribaso
