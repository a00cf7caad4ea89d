// The lexicon state, its accessors, and reset_lexicon, which releases every
// list, empties the heads and drops the kanji index.
#include "lexicon/lexicon_state.h"

namespace ribaso {

namespace {
// The heads, the index over them, and the count of changes, which goes on
// counting across resets so that nothing worked out from older tables passes
// for current.
struct LexiconGlobals {
  LexiconState heads{};
  LexiconIndex index{};
  std::uint64_t changes = 0;
};
LexiconGlobals g_lexicon{};
}  // namespace

LexiconState &lexicon_state() {
  g_lexicon.index.stale = true;
  ++g_lexicon.changes;
  return g_lexicon.heads;
}
std::uint64_t lexicon_changes() { return g_lexicon.changes; }
const LexiconState &read_lexicon_state() { return g_lexicon.heads; }
LexiconIndex &lexicon_index() { return g_lexicon.index; }

const lex_entry *find_root_okuri() { return g_lexicon.heads.root_okuri; }
const lex_entry *find_root_okikana() { return g_lexicon.heads.okikana_root; }
const lex_entry *find_hendoku_moji() { return g_lexicon.heads.hendoku_moji; }
const lex_entry *find_hendoku_moji2() { return g_lexicon.heads.hendoku_moji2; }
const lex_entry *find_hendoku_moji3() { return g_lexicon.heads.hendoku_moji3; }
const lex_entry *find_hendoku_moji4() { return g_lexicon.heads.hendoku_moji4; }
const lex_entry *find_hendoku_moji5() { return g_lexicon.heads.hendoku_moji5; }
const lex_entry *find_root_daisi() { return g_lexicon.heads.daisi; }
const lex_entry *find_fukusi() { return g_lexicon.heads.fukusi; }
const lex_entry *find_root_kaisi() { return g_lexicon.heads.kaisi; }
const lex_entry *find_no_hendoku() { return g_lexicon.heads.no_hendoku; }
const kan_list_entry *find_siyeki() { return g_lexicon.heads.siyeki; }
const kan_list_entry *find_hitei_hukusi() { return g_lexicon.heads.hitei_hukusi; }
const itai_node *find_root_itai() { return g_lexicon.heads.root_itai; }
saidoku_entry *find_root_saidoku() { return g_lexicon.heads.saidoku_moji; }
kankun_entry *find_root_kanakan() { return g_lexicon.heads.kanakan_moji; }

void reset_lexicon() {
  LexiconState &s = g_lexicon.heads;
  free_kankun_entries(s.kanakan_moji);
  free_saidoku_entries(s.saidoku_moji);
  free_itai_nodes(s.root_itai);
  lex_entry *okuri_lists[] = {s.root_okuri,    s.okikana_root,  s.hendoku_moji,  s.hendoku_moji2,
                              s.hendoku_moji3, s.hendoku_moji4, s.hendoku_moji5, s.daisi,
                              s.fukusi,        s.kaisi,         s.no_hendoku};
  for (lex_entry *list : okuri_lists) free_lex_entries(list);
  free_kan_list(s.siyeki);
  free_kan_list(s.hitei_hukusi);
  s = LexiconState{};
  g_lexicon.index = LexiconIndex{};
  ++g_lexicon.changes;
}

}  // namespace ribaso
