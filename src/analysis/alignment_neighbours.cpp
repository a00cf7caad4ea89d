// The neighbour tests of the reading alignment: special okurigana that open
// a kanji's okurigana, the particle an unread preposition leaves behind, a
// later negation to be handled first, the repeat mark, and the kanji whose
// okurigana holds the kana of an unread character. They read the sentence
// model and the lexicon; okuri_identify, okiji_kaisi_identify and
// odori_identify record what they find in the alignment marks and the model.
#include "analysis/alignment_neighbours.h"

#include <cstring>

#include "analysis/analysis_state.h"
#include "analysis/kana_to_kan.h"
#include "analysis/reading_lookup.h"
#include "analysis/sentence_analysis.h"
#include "lexicon/lexicon_index.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {
namespace {

constexpr int kKaisiOkiji = 59;  // attribute of kaisi.tbl letter G: a preposition left unread

// Negation endings, searched in this order.
constexpr const char *hitei_yomi[] = {"ザラ", "ザリ", "ザル", "ザレ", "ズン", "ズ"};

const char *first_negation(const char *text, const char **end) {
  for (const char *ending : hitei_yomi) {
    if (const char *found = mb_strstr(text, ending)) {
      *end = found + std::strlen(ending);
      return found;
    }
  }
  return nullptr;
}

bool is_unread_negation(SentenceAnalysis &sa, int i) {
  const kan_entry *e = sa.sentence.kan_at(i);
  return e != nullptr && e->kunjun == 0 && PID(e->property, kPropHiteiHukusi) == 0;
}

}  // namespace

int special_okuri_len(SentenceAnalysis &sa, int i, const lex_entry *list) {
  const kan_entry *e = sa.sentence.kan_at(i);
  // Without okurigana no reading can open it, and most kanji have none.
  if (e == nullptr || e->okuri_len <= 0) return 0;
  const lex_entry *l = first_keyed(list, e->kanji);
  if (l == nullptr) return 0;
  for (const lex_reading *r = l->readings; r != nullptr; r = r->next) {
    if (r->len > 0 && r->len <= e->okuri_len &&
        std::strncmp(e->okuri, r->text, static_cast<std::size_t>(r->len)) == 0) {
      return r->len;
    }
  }
  return 0;
}

int okuri_identify(SentenceAnalysis &sa, int i, const lex_entry *list) {
  const int len = special_okuri_len(sa, i, list);
  if (len == 0) return 1;
  sa.alignment.skip[i] = len;
  return 0;
}

int okiji_kaisi_identify(SentenceAnalysis &sa, int idx, int limit) {
  const kan_entry *p = sa.sentence.kan_at(idx);
  if (p == nullptr || p->kunjun != 0 || PID(p->property, kPropKaisi) != 0 || p->kaisi_node == nullptr ||
      p->kaisi_node->attr % kKaisiOkiji != 0) {
    return -1;
  }
  int j = immediate_index(idx, 1);
  if (j < 0) return -1;
  int order = sa.sentence.kan_at(j)->kunjun;
  for (int count = 0; count < limit;) {
    const kan_entry *e = sa.sentence.kan_at(j);
    if (e == nullptr) return -1;
    if (e->okuri_len == 0) {
      ++j;
      continue;
    }
    for (const lex_reading *r = p->kaisi_node->readings; r != nullptr; r = r->next) {
      if (r->len <= 0 || b3_strrcmp(e->okuri, r->text) != 0) continue;
      const int next = preceeding_kan(sa, e->kunjun, -1);
      if (next > 0 && next < j) {
        sa.alignment.skip[j] = r->len;
        return j;
      }
      return -1;
    }
    j = immediate_index(j, 1);
    if (j < 0 || sa.sentence.kan_at(j)->kunjun != order + 1) return -1;
    order = sa.sentence.kan_at(j)->kunjun;
    ++count;
  }
  return -1;
}

int find_hitei(SentenceAnalysis &sa, int i) {
  const kan_entry *at = sa.sentence.kan_at(i);
  if (at == nullptr || PID(at->property, kPropHiteiHukusi) != 0) return i;
  int limit = kMaxEntries;
  for (int j = i + 1; const kan_entry *e = sa.sentence.kan_at(j); ++j) {
    if (e->kunjun <= 0 || e->okuri_len <= 2) continue;
    const char *text = e->okuri + special_okuri_len(sa, j, find_root_okuri());
    if (*text == '\0') continue;
    const char *end = nullptr;
    if (first_negation(text, &end) == nullptr) continue;
    if (*end == '\0') return i;
    const char *again = nullptr;
    if (first_negation(end, &again) != nullptr) {
      limit = j;
      break;
    }
  }
  for (int h = i + 1; h < limit && sa.sentence.kan_at(h) != nullptr; ++h) {
    if (is_unread_negation(sa, h)) return h;
  }
  return i;
}

namespace {

// The walk gave the reading's 年〻 to the second of two 年, which now holds
// the mark: the unread first takes its place and the second comes next.
int odori_holder_after(SentenceAnalysis &sa, int i) {
  kan_entry &e = *sa.sentence.kan_at(i);
  kan_entry *next = sa.sentence.kan_at(i + 1);
  if (next == nullptr || next->kunjun <= 0 || kanji_cmp(e.kanji, next->kanji) != 0 ||
      is_utf_odori(next->okuri) == 0)
    return 1;
  const int mark = char_span(next->okuri);
  std::memmove(next->okuri, next->okuri + mark, static_cast<std::size_t>(next->okuri_len - mark + 1));
  next->okuri_len -= mark;
  e.kunjun = next->kunjun;
  reordering(sa, i, 1);
  return 0;
}

}  // namespace

int odori_identify(SentenceAnalysis &sa, int i) {
  if (odori_holder_after(sa, i) == 0) return 0;
  if (i <= 0) return 1;
  kan_entry &e = *sa.sentence.kan_at(i);
  kan_entry &prev = *sa.sentence.kan_at(i - 1);
  if (prev.kunjun <= 0 || kanji_cmp(e.kanji, prev.kanji) != 0 || is_utf_odori(prev.okuri) == 0) return 1;
  const int mark = char_span(prev.okuri);
  std::memmove(e.okuri, prev.okuri + mark, static_cast<std::size_t>(prev.okuri_len - mark + 1));
  e.okuri_len = prev.okuri_len - mark;
  prev.okuri[0] = '\0';
  prev.okuri_len = 0;
  e.kunjun = prev.kunjun + 1;
  reordering(sa, i, 1);
  return 0;
}

int post_joji(SentenceAnalysis &sa, int a) {
  if (a <= 0) return -1;
  int r = -1;
  for (int j = a + 1; const kan_entry *e = sa.sentence.kan_at(j); ++j) {
    if (e->kunjun > 0) {
      r = j;
      break;
    }
  }
  if (r >= 0) {
    // Orders fall at every step, so the walk back ends.
    while (r >= a) {
      r = preceeding_kan(sa, sa.sentence.kan_at(r)->kunjun, 1);
      if (r < 0) return -1;
    }
    return r;
  }
  int best = 0;
  int at = 0;
  for (int j = 0; const kan_entry *e = sa.sentence.kan_at(j); ++j) {
    if (e->kunjun > best) {
      best = e->kunjun;
      at = j;
    } else if (e->kunjun == 1 && best == 1) {
      at = j;
    }
  }
  return best > 0 ? at : 0;
}

}  // namespace ribaso
