// Word classes from the lexicon: the acceptance product of a kanji (the
// particles with which it may be read back to), adverbs, pronouns, the
// return-reading point, and the property-bit test.
#pragma once

#include "analysis/particle_code.h"

namespace ribaso {

struct SentenceAnalysis;

struct lex_entry;

int kanlist_confirm(const lex_entry *e, const char *str, int type);
const lex_entry *identify_kanlist(const char *kanji, const lex_entry *list);
int is_tokoro(SentenceAnalysis &sa, int pos);
accept_t hendoku_property_identify(SentenceAnalysis &sa, int pos, const char *str, char *text);
int hukusi_property_identify(SentenceAnalysis &sa, int pos, const char *str);
int daisi_identify(SentenceAnalysis &sa, int pos);
int hendoku_point_identify(SentenceAnalysis &sa, int left, int right, char *text);

// True when the entry at `pos` carries property bit `bit`.
bool has_property(SentenceAnalysis &sa, int pos, int bit);

}  // namespace ribaso
