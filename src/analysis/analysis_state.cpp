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

void begin_sentence_analysis(char *kun, std::size_t kun_size) {
  g_analysis = AnalysisState{};
  if (kun == nullptr) return;
  if (kun_size == 0) kun_size = kun == input_buf_kun() ? kInputBufKunSize : std::strlen(kun) + 1;
  set_reading_buffer(kun, kun_size);
}

void keep_unread_tail(const char *text) {
  char *tail = g_sentence_analysis.unread_tail;
  std::strncpy(tail, text, kUnreadTailSize - 1);
  tail[kUnreadTailSize - 1] = '\0';
}

const char *read_unread_tail() { return g_sentence_analysis.unread_tail; }

AlignmentMarks &alignment_marks() { return g_sentence_analysis.alignment; }

void reset_alignment_marks() { g_sentence_analysis.alignment = AlignmentMarks{}; }

void set_reading_buffer(char *start, std::size_t size) {
  g_analysis.kun_start = start;
  g_analysis.kun_size = size;
}

}  // namespace ribaso
