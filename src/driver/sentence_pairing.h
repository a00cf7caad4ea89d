// Pairs the plain sentence at hand with its reading sentence and analyses it.
// The next reading sentence is taken when it fits; when it does not, the
// pairing looks a few reading sentences ahead for the one that fits, the way
// parallel texts are aligned sentence by sentence: a reading may hold two
// plain sentences (a missing 。), split one (an extra 。), lack one, hold one
// more, or hold a kanji the plain text lacks. What fits nothing is typeset
// bare, and the pairing goes on with the next sentence.
#pragma once

#include <cstdio>
#include <deque>
#include <string>

#include "analysis/sentence_analysis.h"
#include "driver/kanji_fit.h"
#include "driver/reading_queue.h"

namespace ribaso {

enum class Pairing {
  as_read,     // the next reading sentence
  joined,      // the next reading sentences together
  split,       // the first part of the next reading sentence
  skipped,     // a later reading sentence; the ones before it fit no plain sentence
  no_reading,  // the reading text has ended
  unmatched,   // the next reading sentence is this one's, but does not fit it
  missing,     // no reading sentence for this one; the next is left for later ones
};

struct PairedSentence {
  Pairing pairing;
  bool bare;            // typeset without readings or marks
  int analysis;         // process_kan's result when analysed (0, or above 0 when given up)
  std::string reading;  // the reading as analysed
  int reading_line;     // where that reading begins, or kNoReadingLine
};

// Plain sentences typeset bare for want of a reading that the pairing keeps
// in mind, so that the reading can catch up when their readings turn up late.
inline constexpr std::size_t kRememberedUnpaired = 8;

// What the pairing keeps between sentences.
struct PairingState {
  explicit PairingState(FILE *kun) : readings(kun) {}
  ReadingQueue readings;
  SentenceAnalysis analysis;
  std::deque<std::string> unpaired;  // the latest, at most kRememberedUnpaired
  int compared_through = 0;          // the newest reading compared with them
};

// `plain` is the sentence whose model the markup parser has just built.
PairedSentence pair_and_analyse(char *plain, PairingState &state);

}  // namespace ribaso
