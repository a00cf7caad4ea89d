// The reading sentences the pairing may look at before it settles which one
// belongs to the plain sentence at hand. The queue holds at most
// kReadingLookahead sentences, so memory stays flat however long the texts.
#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>

namespace ribaso {

// Enough for a reading that holds two sentences more than the plain text, or
// splits one plain sentence in three, and one more to see the pairing go on.
inline constexpr std::size_t kReadingLookahead = 4;

struct QueuedReading {
  std::string text;     // normalised by the reader
  std::string typed;    // as it stands in the reading text, until a pairing has used it
  int number;           // counted from 1 in the reading text
  int line;             // line of the reading text where it begins
  int passed_over = 0;  // plain sentences typeset bare while this reading waited at the front
};

class ReadingQueue {
 public:
  explicit ReadingQueue(FILE *kun) : kun_(kun) {}
  // The reading sentence `ahead` places after the next one (0 = the next);
  // NULL when the reading text ends before it. `ahead` < kReadingLookahead.
  const QueuedReading *peek(std::size_t ahead);
  void drop(std::size_t count);
  // The next reading keeps only `rest`, the part a later plain sentence reads.
  void keep_rest(std::string rest);
  // The number of the reading sentence read last (0 before the first).
  int newest_number() const { return next_number_ - 1; }
  // A plain sentence went bare while the next reading waited for a later one.
  void pass_over_next();
  // The typed text of the readings that have left the front of the queue,
  // or been split there, since the last call.
  std::string take_typed();
  // The readings not taken yet: their count, reading the text to its end,
  // with the number and line of the first in `first`.
  int count_left(QueuedReading *first);

 private:
  bool fill(std::size_t count);
  FILE *kun_;  // NULL once the reading text has ended
  int next_number_ = 1;
  std::deque<QueuedReading> ahead_;
  std::string typed_taken_;
};

}  // namespace ribaso
