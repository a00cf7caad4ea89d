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

bool is_unread_negation(int i) {
  const kan_entry *e = get_kan_index(i);
  return e != nullptr && e->kunjun == 0 && PID(e->property, kPropHiteiHukusi) == 0;
}

}  // namespace

int special_okuri_len(int i, const lex_entry *list) {
  const kan_entry *e = get_kan_index(i);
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

int okuri_identify(int i, const lex_entry *list) {
  const int len = special_okuri_len(i, list);
  if (len == 0) return 1;
  alignment_marks().skip[i] = len;
  return 0;
}

int okiji_kaisi_identify(int idx, int limit) {
  const kan_entry *p = get_kan_index(idx);
  if (p == nullptr || p->kunjun != 0 || PID(p->property, kPropKaisi) != 0 || p->kaisi_node == nullptr ||
      p->kaisi_node->attr % kKaisiOkiji != 0) {
    return -1;
  }
  int j = immediate_index(idx, 1);
  if (j < 0) return -1;
  int order = get_kan_index(j)->kunjun;
  for (int count = 0; count < limit;) {
    const kan_entry *e = get_kan_index(j);
    if (e == nullptr) return -1;
    if (e->okuri_len == 0) {
      ++j;
      continue;
    }
    for (const lex_reading *r = p->kaisi_node->readings; r != nullptr; r = r->next) {
      if (r->len <= 0 || b3_strrcmp(e->okuri, r->text) != 0) continue;
      const int next = preceeding_kan(e->kunjun, -1);
      if (next > 0 && next < j) {
        alignment_marks().skip[j] = r->len;
        return j;
      }
      return -1;
    }
    j = immediate_index(j, 1);
    if (j < 0 || get_kan_index(j)->kunjun != order + 1) return -1;
    order = get_kan_index(j)->kunjun;
    ++count;
  }
  return -1;
}

int find_hitei(int i) {
  const kan_entry *at = get_kan_index(i);
  if (at == nullptr || PID(at->property, kPropHiteiHukusi) != 0) return i;
  int limit = kMaxEntries;
  for (int j = i + 1; const kan_entry *e = get_kan_index(j); ++j) {
    if (e->kunjun <= 0 || e->okuri_len <= 2) continue;
    const char *text = e->okuri + special_okuri_len(j, find_root_okuri());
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
  for (int h = i + 1; h < limit && get_kan_index(h) != nullptr; ++h) {
    if (is_unread_negation(h)) return h;
  }
  return i;
}

namespace {

// The walk gave the reading's 年〻 to the second of two 年, which now holds
// the mark: the unread first takes its place and the second comes next.
int odori_holder_after(int i) {
  kan_entry &e = *get_kan_index(i);
  kan_entry *next = get_kan_index(i + 1);
  if (next == nullptr || next->kunjun <= 0 || kanji_cmp(e.kanji, next->kanji) != 0 ||
      is_utf_odori(next->okuri) == 0)
    return 1;
  const int mark = char_span(next->okuri);
  std::memmove(next->okuri, next->okuri + mark, static_cast<std::size_t>(next->okuri_len - mark + 1));
  next->okuri_len -= mark;
  e.kunjun = next->kunjun;
  reordering(i, 1);
  return 0;
}

}  // namespace

int odori_identify(int i) {
  if (odori_holder_after(i) == 0) return 0;
  if (i <= 0) return 1;
  kan_entry &e = *get_kan_index(i);
  kan_entry &prev = *get_kan_index(i - 1);
  if (prev.kunjun <= 0 || kanji_cmp(e.kanji, prev.kanji) != 0 || is_utf_odori(prev.okuri) == 0) return 1;
  const int mark = char_span(prev.okuri);
  std::memmove(e.okuri, prev.okuri + mark, static_cast<std::size_t>(prev.okuri_len - mark + 1));
  e.okuri_len = prev.okuri_len - mark;
  prev.okuri[0] = '\0';
  prev.okuri_len = 0;
  e.kunjun = prev.kunjun + 1;
  reordering(i, 1);
  return 0;
}

int post_joji(int a) {
  if (a <= 0) return -1;
  int r = -1;
  for (int j = a + 1; const kan_entry *e = get_kan_index(j); ++j) {
    if (e->kunjun > 0) {
      r = j;
      break;
    }
  }
  if (r >= 0) {
    // Orders fall at every step, so the walk back ends.
    while (r >= a) {
      r = preceeding_kan(get_kan_index(r)->kunjun, 1);
      if (r < 0) return -1;
    }
    return r;
  }
  int best = 0;
  int at = 0;
  for (int j = 0; const kan_entry *e = get_kan_index(j); ++j) {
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
