// One kanji's entries in every lexicon list, found through an index built
// once from the loaded lists: a lookup costs one hash probe instead of a walk
// of each list, and the variant table's size no longer matters.
#pragma once

#include "lexicon/lexicon.h"

namespace ribaso {

// For each list, the first node in list order whose key begins with the
// kanji (the node a walk from the head comparing with kanji_cmp finds), or
// NULL when the list has none.
struct KanjiLexicon {
  const lex_entry *okuri;
  const lex_entry *okikana;
  const lex_entry *hendoku;
  const lex_entry *hendoku2;
  const lex_entry *hendoku3;
  const lex_entry *hendoku4;
  const lex_entry *hendoku5;
  const lex_entry *daisi;
  const lex_entry *fukusi;
  const lex_entry *kaisi;
  const lex_entry *no_hendoku;
  const kan_list_entry *siyeki;
  const kan_list_entry *hitei_hukusi;
  const kankun_entry *kanakan;
  const saidoku_entry *saidoku;
  const itai_node *itai;
};

// The entries of the kanji that `kanji` starts with; NULL when it is in no
// list or `kanji` does not start with a kanji. The index is rebuilt after
// the lists change (load_lexicon, reset_lexicon, or a test setting a head).
const KanjiLexicon *kanji_lexicon(const char *kanji);

// The first node of `list` whose key begins with the kanji that `kanji`
// starts with, or NULL: what a walk of `list` comparing with kanji_cmp finds,
// through the index when `list` is a loaded list (a walk otherwise). A walk
// that needs every such node may start there.
const lex_entry *first_keyed(const lex_entry *list, const char *kanji);
const saidoku_entry *first_keyed(const saidoku_entry *list, const char *kanji);

}  // namespace ribaso
