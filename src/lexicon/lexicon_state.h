// The lexicon's run-wide state in one place: the sixteen list heads, built
// once by load_lexicon, the kana buffer that hojo hands out, and the kanji
// index derived from the heads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lexicon/kana_abbrev.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_index.h"

namespace ribaso {

struct LexiconState {
  kankun_entry *kanakan_moji;
  saidoku_entry *saidoku_moji;
  itai_node *root_itai;
  lex_entry *root_okuri;
  lex_entry *okikana_root;
  lex_entry *hendoku_moji;
  lex_entry *hendoku_moji2;
  lex_entry *hendoku_moji3;
  lex_entry *hendoku_moji4;
  lex_entry *hendoku_moji5;
  lex_entry *daisi;
  lex_entry *fukusi;
  lex_entry *kaisi;
  kan_list_entry *siyeki;
  kan_list_entry *hitei_hukusi;
  lex_entry *no_hendoku;
  char kana_temp_char[kKanaTempCharSize];
};

// Every change of a head goes through here, so a call marks the index stale.
LexiconState &lexicon_state();
const LexiconState &read_lexicon_state();

// One remembered answer of the index: a sentence asks after the same few
// kanji again and again, and a probe of this is cheaper than of the map.
struct RecentLookup {
  std::uint32_t key = 0;  // 0, no kanji's key: the slot is empty
  const KanjiLexicon *entries = nullptr;
};
inline constexpr int kRecentLookupBits = 8;
inline constexpr std::size_t kRecentLookups = std::size_t{1} << kRecentLookupBits;

struct LexiconIndex {
  std::unordered_map<std::uint32_t, KanjiLexicon> by_kanji;  // by kanji_key
  std::array<RecentLookup, kRecentLookups> recent{};         // by a hash of the key
  // Which slot answers for which loaded head.
  std::vector<std::pair<const lex_entry *, const lex_entry * KanjiLexicon::*>> lex_heads;
  const saidoku_entry *saidoku_head = nullptr;
  bool stale = true;
};

LexiconIndex &lexicon_index();

}  // namespace ribaso
