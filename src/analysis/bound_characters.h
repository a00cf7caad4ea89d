// Characters the reading binds to a neighbour: prepositions left unread,
// causatives read with ヲシテ, and particle characters absorbed into the
// okurigana of the kanji beside them.
#pragma once

#include "analysis/reading_lookup.h"

namespace ribaso {

struct SentenceAnalysis;

int kaisi_identify(SentenceAnalysis &sa, int pos, const char *str, char *text);
int double_kaisi_identify(SentenceAnalysis &sa, int from, int code, int owner);
int tuduki_kaisi(SentenceAnalysis &sa, const char *kanji, const char *text);
int is_siyeki_on(SentenceAnalysis &sa, int pos, const char *str);
int is_kore_joji(SentenceAnalysis &sa, int pos, const kanokuri *k, int order);
int is_kore_joji_simple(SentenceAnalysis &sa, int pos);

}  // namespace ribaso
