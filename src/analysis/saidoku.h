// Re-read characters (read once where they stand and again after the words
// they govern). saidoku_identify marks them from saidoku.tbl before the
// reading alignment and parks what the reading text gave them in the second
// fields; the alignment then finds their second reading; refine_saidoku
// exchanges the fields again, so that the first reading ends in yomi/okuri
// and the second in yomi2/okuri2.
#pragma once

#include "lexicon/lexicon.h"

namespace ribaso {

struct SentenceAnalysis;

void saidoku_identify(SentenceAnalysis &sa, const saidoku_entry *list);
void refine_saidoku(SentenceAnalysis &sa);

}  // namespace ribaso
