// Word-class tests on single kanji: the acceptance product from the five
// return-reading tables, the adverb and pronoun tests, the return point of a
// forward link, and the lexicon reading tests they share. Reads the sentence
// model and the lexicon; writes the memo of acceptance products, and find_kan
// may rewrite variants in the reading text.
#include "analysis/word_class.h"

#include <cstdio>
#include <cstring>
#include <numeric>

#include "analysis/acceptance_memo.h"
#include "analysis/bound_characters.h"
#include "analysis/compound_words.h"
#include "analysis/sentence_analysis.h"
#include "lexicon/lexicon.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

constexpr const char *tokoro[] = {"所", "可"};
constexpr const char *kKanjiMi = "未";
// An LCM beyond this could overflow on the next table; it is kept as it stands.
constexpr accept_t kAcceptLimit = INT64_MAX / INT32_MAX;

struct HendokuTable {
  int bit;
  const lex_entry *kan_entry::*node;
};
constexpr HendokuTable hendoku_tables[] = {
    {kPropHendoku, &kan_entry::hendoku_node},   {kPropHendoku2, &kan_entry::hendoku2_node},
    {kPropHendoku3, &kan_entry::hendoku3_node}, {kPropHendoku4, &kan_entry::hendoku4_node},
    {kPropHendoku5, &kan_entry::hendoku5_node},
};

int reading_relation(const char *str, const char *reading, int type) {
  switch (type) {
    case 1:
      return kana_cmp(str, reading);
    case 2:
      return b3_strlcmp(str, reading);
    case 3:
      return b3_strrcmp(str, reading);
    case 4:
      return b3_strstr(str, reading);
    default:
      return 1;
  }
}

bool holds(const kan_entry *e, int bit) { return PID(e->property, bit) == 0; }

accept_t combine(accept_t p, std::int32_t attr) {
  if (attr <= 1) return p;
  const accept_t next = std::lcm(p, static_cast<accept_t>(attr));
  return next > kAcceptLimit ? p : next;
}

// The okurigana that a kanji heading a compound borrows from its last kanji.
accept_t compound_acceptance(SentenceAnalysis &sa, int pos, char *text) {
  juku_trace trace;
  const char *okuri = trace_juku(sa, pos, text, &trace) ? trace.tail.okuri : "";
  return is_non_hendoku(pos, okuri) == 1 ? kAcceptEveryCase : kAcceptNothing;
}

// The product for entry `e` at `pos` read with `str`; `text`, the reading
// from this kanji on, counts only when `str` is empty.
accept_t acceptance_of(SentenceAnalysis &sa, int pos, const kan_entry *e, const char *str, char *text) {
  if (is_tokoro(sa, pos) == 0) return kAcceptTokoro;
  accept_t p = 1;
  for (const HendokuTable &table : hendoku_tables) {
    const lex_entry *node = e->*table.node;
    if (holds(e, table.bit) && node != nullptr && kanlist_confirm(node, str, 2) == 0) {
      p = combine(p, node->attr);
    }
  }
  if (p > 1) return p;
  if (holds(e, kPropNoHendoku) && e->no_hendoku_node != nullptr &&
      kanlist_confirm(e->no_hendoku_node, str, 3) == 0) {
    return kAcceptNothing;
  }
  if (str[0] != '\0') return is_non_hendoku(pos, str) == 1 ? kAcceptEveryCase : kAcceptNothing;
  return compound_acceptance(sa, pos, text);
}

}  // namespace

bool has_property(SentenceAnalysis &sa, int pos, int bit) {
  const kan_entry *e = sa.sentence.kan_at(pos);
  return e != nullptr && holds(e, bit);
}

int kanlist_confirm(const lex_entry *e, const char *str, int type) {
  if (e == nullptr || str == nullptr) return 1;
  for (const lex_reading *r = e->readings; r != nullptr; r = r->next) {
    if (reading_relation(str, r->text, type) == 0) return 0;
  }
  return 1;
}

const lex_entry *identify_kanlist(const char *kanji, const lex_entry *list) {
  for (const lex_entry *e = list; e != nullptr; e = e->next) {
    if (std::strcmp(e->key, kanji) == 0) return e;
  }
  return nullptr;
}

int is_tokoro(SentenceAnalysis &sa, int pos) {
  const kan_entry *e = sa.sentence.kan_at(pos);
  if (e == nullptr) return 1;
  for (const char *t : tokoro) {
    if (std::strcmp(e->kanji, t) == 0) return 0;
  }
  return 1;
}

accept_t hendoku_property_identify(SentenceAnalysis &sa, int pos, const char *str, char *text) {
  const kan_entry *e = sa.sentence.kan_at(pos);
  if (e == nullptr || str == nullptr) return kAcceptNothing;
  AcceptanceQuestion q;
  if (!acceptance_question(*e, str, &q)) return acceptance_of(sa, pos, e, str, text);
  if (const accept_t *known = remembered_acceptance(sa.memo, q)) return *known;
  const accept_t product = acceptance_of(sa, pos, e, str, text);
  remember_acceptance(sa.memo, q, product);
  return product;
}

int hukusi_property_identify(SentenceAnalysis &sa, int pos, const char *str) {
  // The adverb bit stays as set from the lexicon: whether this okurigana is
  // one of the adverb's readings is decided per call, so that the order of
  // the judgements cannot change their outcome.
  if (!has_property(sa, pos, kPropFukusi)) return 0;
  const lex_entry *node = sa.sentence.kan_at(pos)->fukusi_node;
  if (node == nullptr || kanlist_confirm(node, str, 1) != 0) return 0;
  return node->attr;
}

int daisi_identify(SentenceAnalysis &sa, int pos) {
  if (!has_property(sa, pos, kPropDaisi)) return 1;
  for (int j = pos - 1; j >= 0; --j) {
    const kan_entry *e = sa.sentence.kan_at(j);
    if (has_property(sa, j, kPropHiteiHukusi) && (e->kunjun == 0 || std::strcmp(e->kanji, kKanjiMi) == 0))
      return 0;
  }
  return 1;
}

int hendoku_point_identify(SentenceAnalysis &sa, int left, int right, char *text) {
  kanokuri cur;
  if (!make_kanokuri(text, &cur)) return 1;
  char before_okuri[kKanokuriOkuriSize];
  int before_pos = right;
  std::strcpy(before_okuri, cur.okuri);
  kanokuri next;
  while (succeeding_kan(cur.at, &next)) {
    int pos = find_kan(sa, next.at);
    if (pos == left) pos = find_double_kanji(left, 1);
    if (pos < 0) return 1;
    if (pos < left) {
      if (sa.sentence.kan_at(pos)->kunjun != 0) return 1;
      const accept_t h = hendoku_property_identify(sa, pos, next.okuri, text);
      const int code = hogo_property(
          sa, before_pos, before_okuri,
          h == kAcceptIERowOrAttributive ? ParticleMode::ie_row : ParticleMode::attributive_only);
      return h % code == 0 ? 0 : 1;
    }
    std::strcpy(before_okuri, next.okuri);
    before_pos = pos;
    cur = next;
  }
  return 1;
}

}  // namespace ribaso
