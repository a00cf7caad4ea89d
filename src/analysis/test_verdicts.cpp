// Test mode (-t): the verdict on every numbered entry, for the analysis
// report. The judge is asked on a copy of what it may change, and the
// verdicts are kept apart from `tuduki` until the sentence is finished, so
// that the report never changes the analysis.
#include "analysis/test_verdicts.h"

#include "analysis/analysis_state.h"
#include "analysis/connection_rules.h"
#include "analysis/sentence_analysis.h"
#include "base/run_state.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_report.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

// What a walk that may change entries leaves behind, so that test mode can
// ask the judge without its side effects.
struct EntrySnapshot {
  std::int32_t kunjun[kMaxEntries];
  std::int32_t is_dosi[kMaxEntries];
  std::int32_t tuduki[kMaxEntries];
  AnalysisState analysis;
};

void take_snapshot(SentenceAnalysis &sa, EntrySnapshot *s) {
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) {
    s->kunjun[i] = e->kunjun;
    s->is_dosi[i] = e->is_dosi;
    s->tuduki[i] = e->tuduki;
  }
  s->analysis = sa.state;
}

void restore_snapshot(SentenceAnalysis &sa, const EntrySnapshot &s) {
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
    e->kunjun = s.kunjun[i];
    e->is_dosi = s.is_dosi[i];
    e->tuduki = s.tuduki[i];
  }
  sa.state = s.analysis;
}

}  // namespace

void record_test_verdict(SentenceAnalysis &sa, int pos, int order, char *k) {
  AnalysisState &st = sa.state;
  std::int32_t verdict = kTestUndecided;
  if (st.non_done == 0) {
    EntrySnapshot snapshot;
    take_snapshot(sa, &snapshot);
    const int r = duplicated_kan(sa, pos, order, k);
    restore_snapshot(sa, snapshot);
    verdict = r == 0 ? kTestFits : -90 - r;
  }
  st.test_verdict[pos] = verdict;
  st.has_test_verdict[pos] = true;
}

namespace {

// What the report's 繋がり column explains: the verdict of each numbered
// entry, 000 for entries the walk did not number, the x-mark as it is.
std::int32_t shown_verdict(SentenceAnalysis &sa, const kan_entry &e, int i) {
  const AnalysisState &st = sa.state;
  if (e.tuduki == kTudukiExcluded) return e.tuduki;
  if (st.has_test_verdict[i]) return st.test_verdict[i];
  return e.kunjun > 0 ? kTestUndecided : 0;
}

}  // namespace

void keep_failed_walk_for_report(SentenceAnalysis &sa) {
  if (g_test_read() != 1) return;
  std::int32_t shown[kMaxEntries] = {};
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) shown[i] = shown_verdict(sa, *e, i);
  keep_failed_walk(kanindex_to_str(0, 0), sa.reading.data(), sentence_number(), sa.state.temp_error_point,
                   shown);
}

void apply_test_verdicts(SentenceAnalysis &sa) {
  const AnalysisState &st = sa.state;
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (st.has_test_verdict[i] && e->tuduki != kTudukiExcluded) e->tuduki = st.test_verdict[i];
  }
}

}  // namespace ribaso
