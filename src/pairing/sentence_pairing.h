// Pairs each plain sentence with its reading and analyses it. The aligner
// has paired the two texts by their kanji ahead of the reader; the pairing
// gathers the readings of the kanji the sentence holds, says what it had to
// join, cut or skip, and typesets bare what has no reading.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "analysis/sentence_analysis.h"
#include "pairing/aligner.h"
#include "pairing/analysis_result.h"
#include "sentence/sentence_model.h"

namespace ribaso {

enum class Pairing {
  as_read,     // the reading sentence that the aligner paired with it
  joined,      // several reading sentences together
  split,       // the first part of a reading sentence; the rest goes with the next
  cut,         // the plain text has no stop here; cut where the reading's sentence ends
  skipped,     // readings before it that no plain sentence has were skipped
  no_reading,  // the reading text has ended
  unmatched,   // its reading does not fit it
  missing,     // no reading for it
};

struct PairedSentence {
  Pairing pairing;
  bool bare;  // typeset without readings or marks
  AnalysisResult analysis;
  std::string reading;           // the reading as analysed
  std::string reading_as_typed;  // the reading units it took, as they stand in the reading text
  int reading_line;              // where that reading begins, or kNoReadingLine
  bool unread_run;               // analysed, but a run of its kanji got no reading
};

// What the pairing keeps for a run. `plain_again` is the plain text opened a
// second time, which the aligner reads ahead of the reader.
struct PairingState {
  PairingState(FILE *plain_again, FILE *kun) : aligner(plain_again, kun) {}
  Aligner aligner;
  int place = 0;              // placed kanji of the plain text paired so far
  SentenceAnalysis analysis;  // the analysis of each sentence in turn
};

// Before the plain reader reads the next sentence: tells it where the
// pairing cuts a passage that has no stop there.
void prepare_next_sentence(PairingState &state);

// `plain` is the sentence whose model the markup parser has just built.
PairedSentence pair_and_analyse(char *plain, PairingState &state);

// After the last sentence: names the reading sentences no plain sentence took.
void report_readings_left(PairingState &state);

}  // namespace ribaso
