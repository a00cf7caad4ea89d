// Compound tests on the sentence model and the reading text. Reads kan_index
// and the variant table; find_kan may rewrite variants in the reading text.
#include "analysis/compound_words.h"

#include <cstdint>
#include <cstring>

#include "analysis/sentence_analysis.h"
#include "lexicon/lexicon.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {
namespace {

// Past this a further place would overflow 64 bits; callers read only
// whether there is a place and the last one, so the code restarts there.
constexpr std::int64_t kJukuCodeLimit = INT64_MAX / kJukuBase - kJukuBase;

// A kanji with the members of its variant ring, looked up once for a scan of
// the sentence. kanji_cmp(c, m) is 0 exactly when c's key is not 0 and equals
// m's key, so an entry is matched by the key it holds.
struct VariantSet {
  static constexpr int kMembers = 8;  // the rest of a larger ring is keyed as it is met
  std::uint32_t keys[kMembers];
  int count = 0;
  const itai_node *ring;
  const itai_node *rest = nullptr;  // first member not among the keys
};

void add_member(VariantSet &v, const char *member) {
  if (const std::uint32_t key = kanji_key(member); key != 0) v.keys[v.count++] = key;
}

VariantSet variants_of(const char *kanji) {
  VariantSet v{};
  v.ring = find_itai(kanji);
  add_member(v, kanji);
  if (v.ring == nullptr) return v;
  const itai_node *n = v.ring->ring;
  for (; n != nullptr && n != v.ring && v.count < VariantSet::kMembers; n = n->ring) add_member(v, n->text);
  v.rest = n != v.ring ? n : nullptr;
  return v;
}

bool matches(const VariantSet &v, const kan_entry *e) {
  if (e->key == 0) return false;
  for (int i = 0; i < v.count; ++i) {
    if (e->key == v.keys[i]) return true;
  }
  for (const itai_node *n = v.rest; n != nullptr && n != v.ring; n = n->ring) {
    if (e->key == kanji_key(n->text)) return true;
  }
  return false;
}

int count_pair(const char *text, const char *a, const char *b) {
  char pair[2 * kKanjiSize];
  const std::size_t a_len = std::strlen(a);
  std::memcpy(pair, a, a_len);
  std::memcpy(pair + a_len, b, std::strlen(b) + 1);
  return mb_strcount(text, pair);
}

}  // namespace

bool trace_juku(SentenceAnalysis &sa, int pos, char *text, juku_trace *out) {
  bool made = false;
  while (text != nullptr && *text != '\0' && sa.sentence.kan_at(pos) != nullptr) {
    if (!make_kanokuri(text, &out->tail)) break;
    made = true;
    if (out->tail.okuri[0] != '\0') break;
    const char *next = next_kanji(del_kanji(text));
    if (next == nullptr) break;
    text = const_cast<char *>(next);
    ++pos;
    const kan_entry *e = sa.sentence.kan_at(pos);
    if (e == nullptr || itai_kanji_comp(e->kanji, mb_strn(text)) != 0) break;
  }
  out->pos = pos;
  return made;
}

int find_jukugo(SentenceAnalysis &sa, int pos, const char *text) {
  const kan_entry *self = sa.sentence.kan_at(pos);
  if (self == nullptr || text == nullptr) return 0;
  const char *after = text + is_utf_kanji(text);
  // Both pairs hold this kanji: where it is not read again, neither is there.
  if (std::strstr(after, self->kanji) == nullptr) return 0;
  int sum = 0;
  if (const kan_entry *before = sa.sentence.kan_at(pos - 1))
    sum += 100 * count_pair(after, before->kanji, self->kanji);
  if (const kan_entry *next = sa.sentence.kan_at(pos + 1)) sum += count_pair(after, self->kanji, next->kanji);
  return sum;
}

std::int64_t exist_juku(SentenceAnalysis &sa, const char *first, const char *second, int form) {
  const VariantSet first_set = variants_of(first);
  const VariantSet second_set = variants_of(second);
  std::int64_t code = 1;
  // Each entry is fetched once: the one after it is the next one's `e`. The
  // view is copied, so that the calls in the loop do not make it reload.
  const SentenceTables sentence = sa.sentence;
  const kan_entry *next = nullptr;
  for (int i = 0; const kan_entry *e = i == 0 ? sentence.kan_at(0) : next; ++i) {
    next = sentence.kan_at(i + 1);
    if (next == nullptr || next->kunjun != 0 || !matches(first_set, e) || !matches(second_set, next))
      continue;
    int place;
    if (form == 0 && e->kunjun == 0) {
      place = i;
    } else if (form == 1 && e->kunjun > 0 && e->okuri_len == 0) {
      place = i + 1;
    } else {
      continue;
    }
    code = code > kJukuCodeLimit ? kJukuBase + place : code * kJukuBase + place;
  }
  return code == 1 ? -1 : code;
}

int juku_before_identify(SentenceAnalysis &sa, int pos, const kanokuri *k, char *text) {
  if (k->okuri[0] != '\0') return -1;
  kanokuri k2;
  if (!succeeding_kan(text, &k2)) return -9;
  int b = find_kan(sa, k2.at);
  if (b == pos) b = find_double_kanji(pos, 1);
  if (b < 0) return -9;
  if (exist_juku(sa, k->kan, k2.kan, 0) < 0) return -1;
  return b == pos + 1 ? 1 : -2;
}

int juku_after_identify(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, char * /*text*/) {
  const int b = preceeding_kan(sa, order, 1);
  if (b < 0) return -9;
  const kan_entry *before = sa.sentence.kan_at(b);
  if (before->okuri_len != 0) return -1;
  if (exist_juku(sa, before->kanji, k->kan, 1) < 0) return -1;
  return pos == b + 1 ? 1 : -2;
}

}  // namespace ribaso
