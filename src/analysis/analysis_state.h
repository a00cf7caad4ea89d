// State of the reading analysis of one sentence: the retry counters that the
// sentence driver and the walk share, the preposition count of the current
// walk, the verdicts kept for the analysis report, the bounds of the
// reading buffer that variant rewriting may grow into; and apart from them
// the per-position marks of the reading alignment.
//
// Both are part of the SentenceAnalysis context, reached through
// analysis_state() and alignment_marks(); reset_sentence_analysis() puts
// them back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "analysis/sentence_notes.h"
#include "sentence/sentence_model.h"

namespace ribaso {

inline constexpr int kKaisiKinds = 16;  // distinct prepositions counted in one walk
// Courses after this one force the kanji that keeps failing into place.
inline constexpr int kLastOrdinaryCourse = 3;

inline constexpr int kUnreadTailSize = kMaxEntries * 4 + 1;  // every character of a sentence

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
  // The reading buffer of the sentence being walked, so that a variant
  // rewritten into a longer form never runs past its end.
  char *kun_start = nullptr;
  std::size_t kun_size = 0;
  bool okuri_cut_reported = false;
  int note_counts[static_cast<int>(SentenceNote::count)] =
      {};  // messages said so far, by kind  // one message per sentence for over-long kana runs
};

// The state of the sentence analysis (sentence_analysis.h owns it).
AnalysisState &analysis_state();
// Puts the counters back for a new sentence; the unread tail stays.
void begin_sentence_analysis(char *kun, std::size_t kun_size = 0);
// The unread tail of the last walk's plain text, kept for the message of
// the next sentence.
void keep_unread_tail(const char *text);
const char *read_unread_tail();

// The marks of the sentence being aligned. Only the alignment reads them,
// and it clears them first, so a sentence it has no work in leaves them be.
AlignmentMarks &alignment_marks();
void reset_alignment_marks();

// The reading buffer that find_kan may rewrite; set once per walk.
void set_reading_buffer(char *start, std::size_t size);

}  // namespace ribaso
