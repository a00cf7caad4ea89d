// State of the reading analysis of one sentence: the retry counters that the
// sentence driver and the walk share, the preposition count of the current
// walk, the verdicts kept for the analysis report and the message counts; and
// apart from them the per-position marks of the reading alignment. Both are
// parts of the SentenceAnalysis context (sentence_analysis.h).
#pragma once

#include <cstdint>

#include "analysis/sentence_notes.h"
#include "sentence/sentence_model.h"

namespace ribaso {

inline constexpr int kKaisiKinds = 16;  // distinct prepositions counted in one walk
// Courses after this one force the kanji that keeps failing into place.
inline constexpr int kLastOrdinaryCourse = 3;

struct KaisiCount {
  char kanji[kKanjiSize];
  int left;
};

// What the reading alignment learns per position during one sentence's
// alignment; kept apart from the property word so that its bit tests stay
// valid while the alignment runs.
struct AlignmentMarks {
  int skip[kMaxEntries];         // leading okurigana bytes that belong to another word
  bool resolved[kMaxEntries];    // given its reading here; written as property 1 at the end
  bool visited[kMaxEntries];     // handled by the forward pass, so it is never handled twice
  bool redirected[kMaxEntries];  // its negation redirect was tried
  bool reported[kMaxEntries];    // presumed unread; warned once, after both passes
};

struct AnalysisState {
  int non_done = 0;           // retry course of the sentence, 0 on the first
  int err_count = 0;          // forced duplicate swaps made in the current course
  int basic_error = 0;        // failures recorded by the walks of the sentence
  int error_count = 0;        // consecutive failures at temp_error_point
  int temp_error_point = -1;  // position that failed last, -1 for none
  // Prepositions left to bind in this walk, counted once per kanji.
  int kaisi_kinds = 0;
  KaisiCount num_of_kaisi[kKaisiKinds] = {};
  // Verdicts for the report in test mode. They are kept apart from `tuduki`
  // so that a report never steers the walks; written into `tuduki` once the
  // sentence is finished.
  std::int32_t test_verdict[kMaxEntries] = {};
  bool has_test_verdict[kMaxEntries] = {};
  bool okuri_cut_reported = false;  // one message per sentence for over-long kana runs
  int note_counts[static_cast<int>(SentenceNote::count)] = {};  // messages said so far, by kind
};

struct SentenceAnalysis;

// Puts the counters back for a new sentence.
void begin_sentence_analysis(SentenceAnalysis &sa);

}  // namespace ribaso
