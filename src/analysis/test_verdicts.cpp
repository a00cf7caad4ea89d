// Test mode (-t): the verdict on every numbered entry, for the analysis
// report. The judge is asked on a copy of what it may change, and the
// verdicts are kept apart from `tuduki` until the sentence is finished, so
// that the report never changes the analysis.
#include "analysis/analysis_state.h"
#include "analysis/connection_rules.h"
#include "analysis/reading_order_walk.h"
#include "sentence/sentence_model.h"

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

void take_snapshot(EntrySnapshot *s) {
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    s->kunjun[i] = e->kunjun;
    s->is_dosi[i] = e->is_dosi;
    s->tuduki[i] = e->tuduki;
  }
  s->analysis = analysis_state();
}

void restore_snapshot(const EntrySnapshot &s) {
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    e->kunjun = s.kunjun[i];
    e->is_dosi = s.is_dosi[i];
    e->tuduki = s.tuduki[i];
  }
  analysis_state() = s.analysis;
}

}  // namespace

void record_test_verdict(int pos, int order, char *k) {
  AnalysisState &st = analysis_state();
  std::int32_t verdict = kTestUndecided;
  if (st.non_done == 0) {
    EntrySnapshot snapshot;
    take_snapshot(&snapshot);
    const int r = duplicated_kan(pos, order, k);
    restore_snapshot(snapshot);
    verdict = r == 0 ? kTestFits : -90 - r;
  }
  st.test_verdict[pos] = verdict;
  st.has_test_verdict[pos] = true;
}

void apply_test_verdicts() {
  const AnalysisState &st = analysis_state();
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    if (st.has_test_verdict[i] && e->tuduki != kTudukiExcluded) e->tuduki = st.test_verdict[i];
  }
}

}  // namespace ribaso
