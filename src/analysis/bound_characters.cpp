// Characters that the reading absorbs instead of reading them: a preposition
// whose particle the okurigana of a later kanji carries, a causative used
// with ヲシテ, and a particle character between two runs of the reading.
// Binding one writes a temporary order below -1 into its entry, which keeps
// it out of the walk until the sentence is finished.
#include "analysis/bound_characters.h"

#include <cstring>

#include "analysis/analysis_state.h"
#include "analysis/sentence_analysis.h"
#include "analysis/word_class.h"
#include "lexicon/lexicon.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

constexpr std::int32_t kAbsorbed = -2;

std::int32_t bound_mark(int owner) { return -2 - owner; }

bool free_or_bound_to(const kan_entry *e, int owner) {
  return e->kunjun == 0 || e->kunjun == bound_mark(owner);
}

int count_in_sentence(SentenceAnalysis &sa, const char *kanji) {
  int n = 0;
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (std::strcmp(e->kanji, kanji) == 0) ++n;
  }
  return n;
}

KaisiCount *cached_kaisi(SentenceAnalysis &sa, const char *kanji) {
  AnalysisState &st = sa.state;
  for (int i = 0; i < st.kaisi_kinds; ++i) {
    if (std::strcmp(st.num_of_kaisi[i].kanji, kanji) == 0) return &st.num_of_kaisi[i];
  }
  return nullptr;
}

// The ending of `str` once an adverbial particle (ハ, ノミ, モ) is cut off.
int code_without_hukujosi(SentenceAnalysis &sa, int pos, const char *str) {
  char copy[kKanokuriOkuriSize];
  std::strncpy(copy, str, sizeof copy - 1);
  copy[sizeof copy - 1] = '\0';
  del_kana_posteria_list(copy, kHukujosiSlots - 1);
  return hogo_property(sa, pos, copy, ParticleMode::case_particles);
}

}  // namespace

int tuduki_kaisi(SentenceAnalysis &sa, const char *kanji, const char *text) {
  if (const KaisiCount *c = cached_kaisi(sa, kanji)) return c->left;
  const int left = count_in_sentence(sa, kanji) - mb_strcount(text, kanji);
  AnalysisState &st = sa.state;
  if (st.kaisi_kinds < kKaisiKinds && std::strlen(kanji) < kKanjiSize) {
    KaisiCount &slot = st.num_of_kaisi[st.kaisi_kinds++];
    std::strcpy(slot.kanji, kanji);
    slot.left = left;
  }
  return left;
}

int double_kaisi_identify(SentenceAnalysis &sa, int from, int code, int owner) {
  if (code == 0) return 1;
  for (int j = from - 1; j >= 0; --j) {
    const kan_entry *e = sa.sentence.kan_at(j);
    if (has_property(sa, j, kPropKaisi) && free_or_bound_to(e, owner) && e->kaisi_node != nullptr &&
        e->kaisi_node->attr % code == 0) {
      return 0;
    }
  }
  return 1;
}

int kaisi_identify(SentenceAnalysis &sa, int pos, const char *str, char *text) {
  if (sa.sentence.kan_at(pos) == nullptr || str == nullptr) return kCodeNone;
  int code = hogo_property(sa, pos, str, ParticleMode::case_particles);
  if (code == kCodeNone) code = code_without_hukujosi(sa, pos, str);
  for (int j = pos - 1; j >= 0; --j) {
    kan_entry *e = sa.sentence.kan_at(j);
    if (!has_property(sa, j, kPropKaisi) || !free_or_bound_to(e, pos)) continue;
    const bool takes = e->kaisi_node != nullptr && e->kaisi_node->attr % code == 0;
    if (!takes || double_kaisi_identify(sa, j, code, j) != 1) return code;
    // Counted for the preposition itself: how many of its occurrences the
    // reading text leaves unread from here on.
    if (tuduki_kaisi(sa, e->kanji, text) <= 0) return code;
    e->kunjun = bound_mark(pos);
    if (KaisiCount *c = cached_kaisi(sa, e->kanji)) --c->left;
    return 0;
  }
  return code;
}

int is_siyeki_on(SentenceAnalysis &sa, int pos, const char *str) {
  kan_entry *e = sa.sentence.kan_at(pos);
  if (e == nullptr || !has_property(sa, pos, kPropSiyeki) || b3_strrcmp(str, "ヲシテ") != 0) return 0;
  for (int j = pos - 1; j >= 0; --j) {
    if (!has_property(sa, j, kPropSiyeki)) continue;
    if (e->dup > 1 && find_double_kanji(pos, 1) >= 0) e->kunjun = kAbsorbed;
    return 0;
  }
  return 1;
}

int is_kore_joji(SentenceAnalysis &sa, int pos, const kanokuri * /*k*/, int /*order*/) {
  kan_entry *e = sa.sentence.kan_at(pos);
  if (e == nullptr || !has_property(sa, pos, kPropOkikana)) return 1;
  if (e->kunjun == kAbsorbed) return 0;
  const int b = immediate_kun(pos, -1);
  const int c = immediate_kun(pos, 1);
  if (b == 0 || c == 0 || c < b) return 1;
  const int l = kunjun_around_index(pos, c, -1);
  const int r = kunjun_around_index(pos, b, 1);
  const kan_entry *left = sa.sentence.kan_at(l);
  const kan_entry *right = sa.sentence.kan_at(r);
  if (left == nullptr || right == nullptr || right->kunjun != left->kunjun + 1) return 1;
  const lex_entry *joji = identify_kanlist(e->kanji, find_root_okikana());
  if (joji == nullptr || kanlist_confirm(joji, left->okuri, 3) != 0) return 1;
  e->kunjun = kAbsorbed;
  return 0;
}

int is_kore_joji_simple(SentenceAnalysis &sa, int pos) {
  if (!has_property(sa, pos, kPropOkikana)) return pos;
  const int later = find_double_kanji(pos, 1);
  return later >= 0 ? later : pos;
}

}  // namespace ribaso
