// The one instance of the analysis of a sentence, and the accessors of its
// state.
#include "analysis/analysis_state.h"

#include <cstring>

#include "analysis/acceptance_memo.h"
#include "analysis/sentence_analysis.h"
#include "order/kunjun_state.h"

namespace ribaso {
namespace {
SentenceAnalysis g_sentence_analysis;
AnalysisState &g_analysis = g_sentence_analysis.state;
}  // namespace

SentenceAnalysis &sentence_analysis() { return g_sentence_analysis; }

void reset_sentence_analysis() {
  g_sentence_analysis = SentenceAnalysis{};
  reset_kunjun_state();
  reset_acceptance_memo();
}

AnalysisState &analysis_state() { return g_analysis; }

void begin_sentence_analysis(char *kun) {
  AnalysisState fresh;
  std::memcpy(fresh.unread_tail, g_analysis.unread_tail, sizeof fresh.unread_tail);
  g_analysis = fresh;
  if (kun != nullptr)
    set_reading_buffer(kun, kun == input_buf_kun() ? kInputBufKunSize : std::strlen(kun) + 1);
}

void keep_unread_tail(const char *text) {
  std::strncpy(g_analysis.unread_tail, text, sizeof g_analysis.unread_tail - 1);
  g_analysis.unread_tail[sizeof g_analysis.unread_tail - 1] = '\0';
}

const char *read_unread_tail() { return g_analysis.unread_tail; }

void reset_alignment_marks() { g_analysis.alignment = AlignmentMarks{}; }

void set_reading_buffer(char *start, std::size_t size) {
  g_analysis.kun_start = start;
  g_analysis.kun_size = size;
}

}  // namespace ribaso
