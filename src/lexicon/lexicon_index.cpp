// The kanji index over the lexicon lists: built from the list heads on the
// first lookup after they changed, and dropped with them.
#include "lexicon/lexicon_index.h"

#include "lexicon/lexicon_state.h"
#include "text/kana_string.h"

namespace ribaso {

namespace {

// Notes the node in the slot of its key's kanji, unless an earlier node of
// the same list holds it already.
template <class Node>
void index_list(LexiconIndex &index, const Node *head, const Node *KanjiLexicon::*slot,
                const char *(*key_of)(const Node *)) {
  for (const Node *n = head; n != nullptr; n = n->next) {
    const std::uint32_t key = kanji_key(key_of(n));
    if (key == 0) continue;  // a key that is no kanji never matches one
    KanjiLexicon &entries = index.by_kanji[key];
    if (entries.*slot == nullptr) entries.*slot = n;
  }
}

template <class Node>
const Node *walk_keyed(const Node *list, const char *kanji, const char *(*key_of)(const Node *)) {
  for (const Node *n = list; n != nullptr; n = n->next) {
    if (kanji_cmp(kanji, key_of(n)) == 0) return n;
  }
  return nullptr;
}

const char *lex_key(const lex_entry *n) { return n->key; }
const char *list_key(const kan_list_entry *n) { return n->key; }
const char *kankun_key(const kankun_entry *n) { return n->kanji; }
const char *saidoku_key(const saidoku_entry *n) { return n->kanji; }
const char *itai_key(const itai_node *n) { return n->text; }

void build(LexiconIndex &index, const LexiconState &s) {
  index.by_kanji.clear();
  index.recent.fill(RecentLookup{});
  index.lex_heads = {{s.root_okuri, &KanjiLexicon::okuri},       {s.okikana_root, &KanjiLexicon::okikana},
                     {s.hendoku_moji, &KanjiLexicon::hendoku},   {s.hendoku_moji2, &KanjiLexicon::hendoku2},
                     {s.hendoku_moji3, &KanjiLexicon::hendoku3}, {s.hendoku_moji4, &KanjiLexicon::hendoku4},
                     {s.hendoku_moji5, &KanjiLexicon::hendoku5}, {s.daisi, &KanjiLexicon::daisi},
                     {s.fukusi, &KanjiLexicon::fukusi},          {s.kaisi, &KanjiLexicon::kaisi},
                     {s.no_hendoku, &KanjiLexicon::no_hendoku}};
  for (const auto &[head, slot] : index.lex_heads) index_list(index, head, slot, lex_key);
  index_list(index, s.siyeki, &KanjiLexicon::siyeki, list_key);
  index_list(index, s.hitei_hukusi, &KanjiLexicon::hitei_hukusi, list_key);
  index_list<kankun_entry>(index, s.kanakan_moji, &KanjiLexicon::kanakan, kankun_key);
  index_list<saidoku_entry>(index, s.saidoku_moji, &KanjiLexicon::saidoku, saidoku_key);
  // The variant table's chain threads every member of every group.
  index_list(index, s.root_itai, &KanjiLexicon::itai, itai_key);
  index.saidoku_head = s.saidoku_moji;
  index.stale = false;
}

LexiconIndex &current_index() {
  LexiconIndex &index = lexicon_index();
  if (index.stale) build(index, read_lexicon_state());
  return index;
}

}  // namespace

const KanjiLexicon *kanji_lexicon(const char *kanji) {
  const std::uint32_t key = kanji_key(kanji);
  if (key == 0) return nullptr;
  LexiconIndex &index = current_index();
  // Fibonacci hashing: the bytes of a kanji vary in few bits, so they are
  // spread by one multiplication and the top bits taken.
  RecentLookup &slot = index.recent[(key * 2654435761U) >> (32 - kRecentLookupBits)];
  if (slot.key != key) {
    const auto found = index.by_kanji.find(key);
    slot = {key, found == index.by_kanji.end() ? nullptr : &found->second};
  }
  return slot.entries;
}

const lex_entry *first_keyed(const lex_entry *list, const char *kanji) {
  if (list == nullptr) return nullptr;
  for (const auto &[head, slot] : current_index().lex_heads) {
    if (head != list) continue;
    const KanjiLexicon *entries = kanji_lexicon(kanji);
    return entries != nullptr ? entries->*slot : nullptr;
  }
  return walk_keyed(list, kanji, lex_key);
}

const saidoku_entry *first_keyed(const saidoku_entry *list, const char *kanji) {
  if (list == nullptr) return nullptr;
  if (list != current_index().saidoku_head) return walk_keyed(list, kanji, saidoku_key);
  const KanjiLexicon *entries = kanji_lexicon(kanji);
  return entries != nullptr ? entries->saidoku : nullptr;
}

}  // namespace ribaso
