// The analysis of one sentence: walks over the reading text in courses of
// attempts until the reading order settles, changing the assumptions about
// repeated kanji between attempts, and then runs the finishing steps. Reads
// the sentence model and the reading sentence; leaves the orders, okurigana
// and readings in the model for the typesetter; reports on the console, in
// the log and in the analysis report.
#include <cstdio>

#include "analysis/analysis.h"
#include "analysis/bound_characters.h"
#include "analysis/occurrence_choice.h"
#include "analysis/order_repair.h"
#include "analysis/reading_alignment.h"
#include "analysis/reading_order_walk.h"
#include "analysis/return_marks.h"
#include "analysis/saidoku.h"
#include "analysis/sentence_analysis.h"
#include "analysis/sentence_notes.h"
#include "analysis/test_verdicts.h"
#include "base/run_state.h"
#include "lexicon/lexicon.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_report.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

constexpr int kRunawayLimit = 10000;  // walk failures after which the sentence's analysis is abandoned
constexpr int kLastCourse = 19;       // a sentence still failing after course 20 is given up
constexpr int kGaveUpOnCourse = 100;  // a walk result that ends the course at once

// Forcing: the kanji that failed last is taken where it stands in the next course.
void force_failing_kanji(SentenceAnalysis &sa, AnalysisState &st) {
  const kan_entry *failing = sa.sentence.kan_at(st.temp_error_point);
  if (failing == nullptr) return;
  if (first_note(sa, SentenceNote::kanji_not_fixed))
    say("次の漢字が最終的にはまりませんでした: %s \n", failing->kanji);
  st.temp_error_point = is_kore_joji_simple(sa, st.temp_error_point);
  sa.sentence.kan_at(st.temp_error_point)->tuduki = kTudukiForced;
}

void report_success(SentenceAnalysis &sa, const AnalysisState &st) {
  if (st.err_count > 0) say("%d回目に成功しました\n", st.err_count);
  if (st.non_done > kLastOrdinaryCourse) {
    // Positions are shown counting from 1, as a user counts the characters.
    const kan_entry *e = sa.sentence.kan_at(st.temp_error_point);
    say("%d番目の漢字<<%s>>を当てはめました\n", st.temp_error_point + 1, e != nullptr ? e->kanji : "");
  }
}

void clear_attempt() {
  clear_set_kanji();
  kunjun_clear();
}

// Without a reading sentence, or once the texts no longer match, there is
// nothing to align the kana-written kanji with.
void finish_sentence(SentenceAnalysis &sa, bool align) {
  say_repeated_notes(sa);
  if (read_verbose() > 0) kaeri_print(sa);
  kunjun_setup();
  if (align) {
    saidoku_identify(sa, find_root_saidoku());
    write_non_sai_okiji(kanakan_identify(sa, find_root_kanakan()));
    refine_saidoku(sa);
    report_inexpressible_order();
  }
  prepear_code(sa);
  if (g_test_read() == 1) apply_test_verdicts(sa);  // verdicts are recorded in test mode only
}

enum class CourseEnd { success, failed, next_course, stop };

// One course of attempts under one set of assumptions about repeated kanji.
CourseEnd run_course(SentenceAnalysis &sa, int *r) {
  AnalysisState &st = sa.state;
  st.err_count = 0;
  *r = 0;
  const int attempts = attempts_per_course(read_chofuku_n());
  while (st.err_count < attempts) {
    if (st.basic_error > kRunawayLimit) {
      say("%s", "問題が生じていてこの文の解析を中止します\n");  // the run goes on with the next sentence
      *r = -1;
      return CourseEnd::stop;
    }
    *r = assign_kan_index(sa);
    if (*r < 0) return CourseEnd::stop;
    if (*r > 0 && st.non_done == 0) keep_failed_walk_for_report(sa);
    if (*r == kGaveUpOnCourse) break;
    if (*r == 0) {
      report_success(sa, st);
      return CourseEnd::success;
    }
    if (st.non_done > kLastOrdinaryCourse) {
      force_failing_kanji(sa, st);
      if (first_note(sa, SentenceNote::not_analysed))
        caution(kanindex_to_str(0, 0), "\nという白文の訓点が解析できませんでした。\n");
      return st.non_done > kLastCourse ? CourseEnd::failed : CourseEnd::next_course;
    }
    ++st.err_count;
    clear_set_kanji();
    st.err_count = force_swapping(sa, read_chofuku_n(), st.err_count, *r);
  }
  if (st.non_done > kLastOrdinaryCourse) {
    say("%s", "訓点が妥当ではないかもしれません\n");
    return CourseEnd::failed;
  }
  if (st.non_done == 0) write_failed_walk();
  st.error_count = 0;
  st.temp_error_point = -1;
  return CourseEnd::next_course;
}

}  // namespace

void leave_unanalysed(SentenceAnalysis &sa) {
  begin_sentence_analysis(sa);
  write_non_sai_okiji(0);
  finish_sentence(sa, false);
}

bool analysis_ran_away(const SentenceAnalysis &sa) { return sa.state.basic_error > kRunawayLimit; }

int process_kan(SentenceAnalysis &sa, std::optional<std::string_view> kun) {
  if (!kun) {
    caution(kanindex_to_str(0, 0), "\nという白文に対応する訓読文がありません。訓点をつけずに出力します\n");
    leave_unanalysed(sa);
    return 0;
  }
  sa.reading.fill(*kun);
  begin_sentence_analysis(sa);
  write_non_sai_okiji(0);
  for (;;) {
    int r = 0;
    switch (run_course(sa, &r)) {
      case CourseEnd::stop:
        finish_sentence(sa, false);
        return r;
      case CourseEnd::success:
      case CourseEnd::failed:
        finish_sentence(sa, true);
        return r;
      case CourseEnd::next_course:
        ++sa.state.non_done;
        clear_attempt();
        break;
    }
  }
}

}  // namespace ribaso
