// Aligns the plain text with the reading text by their kanji, as parallel
// texts are aligned sentence by sentence: a dynamic programme over a window
// of units of both texts finds the cheapest monotone series of beads (a run
// of plain units with a run of reading units, or either alone), commits the
// first beads of that series and slides on. The window keeps time linear and
// memory flat in the length of the texts.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "pairing/text_units.h"

namespace ribaso {

// Units of each text the window holds.
inline constexpr std::size_t kPlainWindow = 24;
inline constexpr std::size_t kReadingWindow = 48;
// How far past the window the readings are searched for the plain text's
// next units, and what makes an anchor there: this many units in a row,
// holding kAnchorKanji reading kanji together.
inline constexpr std::size_t kAnchorReach = 4096;
inline constexpr std::size_t kAnchorUnits = 3;
inline constexpr std::size_t kAnchorKanji = 12;

// A reading unit that no plain unit takes.
struct SkippedReading {
  int number;
  int line;
  std::string text;
  bool heading;  // a line of its own that reads no plain kanji near it
};

// A run of placed plain kanji and the reading that goes with it.
struct AlignedPair {
  int begin;  // placed kanji of the plain text before it
  int end;
  std::string reading;  // empty: no reading was found for it
  std::string reading_as_typed;
  int reading_number = 0;
  int reading_line = 0;
  int reading_last = 0;    // number of its last reading unit
  int reading_units = 0;   // reading sentences joined into `reading`
  bool plain_cut = false;  // cut where the reading's sentence ends, the plain text having no stop there
  std::vector<SkippedReading> skipped_before;
};

class Aligner {
 public:
  Aligner(FILE *plain_again, FILE *kun) : plain_(plain_again), reading_(kun) {}
  // The pair that holds placed kanji `place`, or NULL when the plain text
  // has none there; earlier pairs are dropped.
  AlignedPair *pair_at(int place);
  void drop_front() { pairs_.pop_front(); }
  // Reading units no pair took, counting the rest of the reading text: their
  // number and the first one's number and line.
  int readings_left(int *first_number, int *first_line);
  // True when no reading is left for the rest of the plain text.
  bool reading_ended();

 private:
  std::size_t fill_plain();
  std::size_t fill_reading();
  void commit_more();
  bool commit_fast();
  void commit_path();
  void commit_bead(std::size_t plain_units, std::size_t reading_units);
  void skip_headings();
  bool anchored_at(std::size_t plain, std::size_t reading) const;
  bool skip_to_anchor();
  PlainScanner plain_;
  ReadingSource reading_;
  bool plain_done_ = false;
  bool reading_done_ = false;
  std::deque<PlainUnit> plain_ahead_;
  std::deque<ReadingUnit> reading_ahead_;
  std::deque<AlignedPair> pairs_;
  std::vector<SkippedReading> pending_skips_;
  std::size_t searched_ = 0;  // plain units to pair before the readings are searched again
};

}  // namespace ribaso
