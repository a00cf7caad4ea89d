// The units the pairing aligns: the plain text's passages cut at every
// sentence end (。 and ．！？), and where a passage has none at its line ends;
// the reading text cut the same way by its reader. A unit carries its kanji
// and how it ends, so that joining units across a line end costs nothing
// while joining across a full stop says the texts put their stops apart.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "pairing/kanji_codes.h"

namespace ribaso {

// How a unit ends: at a line end, at a full stop, or (plain text only) at
// the end of its passage.
enum class UnitEnd { soft, stop, passage };

struct PlainUnit {
  std::vector<PlacedKanji> kanji;
  KanjiBag bag;
  int first_place;  // the number of placed kanji of the plain text before it
  int places;       // its placed kanji
  UnitEnd end;
  int passage;  // counted from 1; units of two passages are never joined
};

struct ReadingUnit {
  std::string text;   // normalised by the reader
  std::string typed;  // as it stands in the reading text, without line ends
  KanjiBag bag;
  int number;  // counted from 1 in the reading text
  int line;    // where it begins
  UnitEnd end;
  bool whole_line;  // the unit is a line of its own
  bool has_kana;
};

// Reads the plain text a second time, ahead of the reader that typesets it,
// and hands out its units one by one. Only the kanji of the passages count.
class PlainScanner {
 public:
  explicit PlainScanner(FILE *plain) : file_(plain) {}
  ~PlainScanner();
  PlainScanner(const PlainScanner &) = delete;
  PlainScanner &operator=(const PlainScanner &) = delete;
  // False once the text has no unit left.
  bool next(PlainUnit *unit);

 private:
  bool read_char(std::string *ch);
  void skip_mode_block();
  FILE *file_;
  std::string pending_;  // a character read ahead of its turn
  bool in_passage_ = false;
  bool in_label_ = false;
  int passage_ = 0;
  int places_ = 0;
};

// The reading sentences as units; reads with the reading text's reader.
class ReadingSource {
 public:
  explicit ReadingSource(FILE *kun) : kun_(kun) {}
  bool next(ReadingUnit *unit);

 private:
  FILE *kun_;  // NULL once the reading text has ended
  int number_ = 0;
  bool line_begins_ = true;  // the previous unit ended at a line end
  int last_line_ = 0;
};

}  // namespace ribaso
