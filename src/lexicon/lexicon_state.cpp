// The lexicon state, its accessors, and reset_lexicon, which releases every
// list, empties the heads and drops the kanji index.
#include "lexicon/lexicon_state.h"

namespace ribaso {

namespace {
LexiconState g_lexicon{};
LexiconIndex g_index{};
std::uint64_t g_changes = 0;
}  // namespace

// The mark is set when the reference is handed out, not when a head is written. A caller that
// keeps the reference across a lookup must call again before writing, or the rebuilt index would
// go on answering from the old heads.
LexiconState &lexicon_state() {
  g_index.stale = true;
  ++g_changes;
  return g_lexicon;
}
std::uint64_t lexicon_changes() { return g_changes; }
// Marks nothing, so building the index from this state does not count as a change of the lexicon.
const LexiconState &read_lexicon_state() { return g_lexicon; }
LexiconIndex &lexicon_index() { return g_index; }

const lex_entry *find_root_okuri() { return g_lexicon.root_okuri; }
const lex_entry *find_root_okikana() { return g_lexicon.okikana_root; }
const lex_entry *find_hendoku_moji() { return g_lexicon.hendoku_moji; }
const lex_entry *find_hendoku_moji2() { return g_lexicon.hendoku_moji2; }
const lex_entry *find_hendoku_moji3() { return g_lexicon.hendoku_moji3; }
const lex_entry *find_hendoku_moji4() { return g_lexicon.hendoku_moji4; }
const lex_entry *find_hendoku_moji5() { return g_lexicon.hendoku_moji5; }
const lex_entry *find_root_daisi() { return g_lexicon.daisi; }
const lex_entry *find_fukusi() { return g_lexicon.fukusi; }
const lex_entry *find_root_kaisi() { return g_lexicon.kaisi; }
const lex_entry *find_no_hendoku() { return g_lexicon.no_hendoku; }
const kan_list_entry *find_siyeki() { return g_lexicon.siyeki; }
const kan_list_entry *find_hitei_hukusi() { return g_lexicon.hitei_hukusi; }
const itai_node *find_root_itai() { return g_lexicon.root_itai; }
saidoku_entry *find_root_saidoku() { return g_lexicon.saidoku_moji; }
kankun_entry *find_root_kanakan() { return g_lexicon.kanakan_moji; }

void reset_lexicon() {
  LexiconState &s = g_lexicon;
  free_kankun_entries(s.kanakan_moji);
  free_saidoku_entries(s.saidoku_moji);
  free_itai_nodes(s.root_itai);
  lex_entry *okuri_lists[] = {s.root_okuri,    s.okikana_root,  s.hendoku_moji,  s.hendoku_moji2,
                              s.hendoku_moji3, s.hendoku_moji4, s.hendoku_moji5, s.daisi,
                              s.fukusi,        s.kaisi,         s.no_hendoku};
  for (lex_entry *list : okuri_lists) free_lex_entries(list);
  free_kan_list(s.siyeki);
  free_kan_list(s.hitei_hukusi);
  // With all heads null again, a second reset finds nothing to release. This also empties the
  // buffer of hojo.
  s = LexiconState{};
  // The index and its recent lookups point into the nodes just released. A fresh index starts
  // stale, so the next lookup builds it from the heads then in place.
  g_index = LexiconIndex{};
  ++g_changes;
}

}  // namespace ribaso
