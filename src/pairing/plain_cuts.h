// Turns one bead of the alignment into the pairs the analysis takes: a run
// of plain units with its reading, or, where the plain run has no stop of
// its own between the reading's sentences, one pair per reading sentence,
// the plain run cut where the kanji of each reading sentence end.
#pragma once

#include <vector>

#include "pairing/aligner.h"

namespace ribaso {

std::vector<AlignedPair> pairs_for_bead(const std::vector<PlainUnit> &plain,
                                        const std::vector<ReadingUnit> &reading);

}  // namespace ribaso
