// Giving a kana-written group (or a re-read character's second reading) the
// kana found in a neighbour's okurigana: the kana are cut out of that
// okurigana, become the group's reading, the kana after them its okurigana,
// and the group takes its place in the reading order right after the
// neighbour. Reads the table readings; writes the group's and the
// neighbour's fields and the orders of the sentence.
#include "analysis/kana_to_kan.h"

#include <cstring>

#include "analysis/alignment_neighbours.h"
#include "analysis/analysis_state.h"
#include "analysis/kana_field.h"
#include "analysis/sentence_analysis.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {
namespace {

// Offset of the first occurrence of `p` in the first `len` bytes of `s`,
// at a character boundary; -1 when there is none.
int find_at_boundary(const char *s, int len, const char *p, int p_len) {
  for (int at = 0; at + p_len <= len; at += char_span(s + at)) {
    if (std::memcmp(s + at, p, static_cast<std::size_t>(p_len)) == 0) return at;
  }
  return -1;
}

// A group read before (old order above 0, a re-read character) moves; a
// group without an order is inserted and the later orders make room.
void set_orders(SentenceAnalysis &sa, int k, int n, int p) {
  kan_entry &head = *sa.sentence.kan_at(k);
  const kan_entry &nb = *sa.sentence.kan_at(p);
  const int old = head.kunjun;
  const int at = nb.kunjun;
  if (old > 0 && at > old) {
    saidoku_reordering(sa, old, at + 1, n);
  } else if (old > 0) {
    // The neighbour is read before the group: the orders between move up.
    for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
      if ((i < k || i >= k + n) && e->kunjun > at && e->kunjun < old) e->kunjun += n;
    }
  }
  const int first = nb.kunjun + 1;  // the reordering may have moved it
  for (int j = 0; j < n; ++j) sa.sentence.kan_at(k + j)->kunjun = first + j;
  if (old <= 0) reordering(sa, k, n);
}

// The three ways a reading can sit in the neighbour's okurigana; true when
// the reading was applied.
bool apply_reading(SentenceAnalysis &sa, const yomi_record &r, int k, int n, int p, int skip, int occ) {
  kan_entry &own = *sa.sentence.kan_at(k);
  kan_entry &nb = *sa.sentence.kan_at(p);
  kan_entry &last = *sa.sentence.kan_at(k + n - 1);
  char hira[kYomiRecordYomiSize];
  std::memcpy(hira, r.yomi, sizeof hira);
  hira[sizeof hira - 1] = '\0';
  kata_to_hira(hira);
  const int old_len = nb.okuri_len;
  if (r.tail == -1 && r.pre_len != -1) {
    // Nothing follows the own reading: it is the end of the okurigana.
    if (b3_strrcmp(nb.okuri, r.pattern) != 0 || nb.okuri_cut != 0 || r.yomi_len > old_len) return false;
    put_kana(own, own.yomi, kYomiSize, hira, std::strlen(hira));
    nb.okuri_len = old_len - r.yomi_len;
    nb.okuri[nb.okuri_len] = '\0';
    nb.okuri_cut = r.yomi_len;
    set_orders(sa, k, n, p);
    return true;
  }
  if (r.pre_len == -1 && (occ != 0 || (r.tail == -1 && (old_len != r.pattern_len || nb.okuri_cut != 0)))) {
    return false;
  }
  const int pre = r.pre_len > 0 ? r.pre_len : 0;
  const int keep = skip + occ + pre;
  const int after = keep + r.yomi_len;
  distribute_yomi_in_jukugo(sa, k, n, hira);
  last.okuri_len =
      put_kana(last, last.okuri, kOkuriSize, nb.okuri + after, static_cast<std::size_t>(old_len - after));
  nb.okuri[keep] = '\0';
  nb.okuri_len = keep;
  nb.okuri_cut = old_len - keep;
  set_orders(sa, k, n, p);
  return true;
}

}  // namespace

int kana_to_kan(SentenceAnalysis &sa, const yomi_record *readings, int k, int n, int mode) {
  if (readings == nullptr || n < 1 || sa.sentence.kan_at(k) == nullptr ||
      sa.sentence.kan_at(k + n - 1) == nullptr)
    return -1;
  const int d = mode == kSearchForward ? 1 : -1;
  const int q = mode == kSearchBack ? post_joji(sa, k) : -1;
  const AlignmentMarks &marks = sa.alignment;
  for (int p = d > 0 ? k + n : k - 1; p >= 0; p += d) {
    const kan_entry *nb = sa.sentence.kan_at(p);
    if (nb == nullptr) break;
    if (mode == kSearchBack && nb->kunjun < 0) return -1;
    for (const yomi_record *r = readings; r != nullptr; r = r->next) {
      if (mode == kSearchBack && p != q) break;
      if (r->yomi_len == 0 && okiji_identify(sa, r, k, mode) == 0) return -1;
      const int skip = marks.skip[p] < nb->okuri_len ? marks.skip[p] : nb->okuri_len;
      const int avail = nb->okuri_len - skip;
      if (avail <= 0) break;
      if (r->pattern_len <= 0 || avail < r->pattern_len) continue;
      const int occ = find_at_boundary(nb->okuri + skip, avail, r->pattern, r->pattern_len);
      if (occ < 0) continue;
      if (apply_reading(sa, *r, k, n, p, skip, occ)) return 0;
    }
  }
  return -1;
}

void distribute_yomi_in_jukugo(SentenceAnalysis &sa, int k, int n, const char *kana) {
  const int count = characters_in(kana);
  if (n > 1 && (count == n || count == n - 1)) {
    const char *at = kana;
    for (int j = 0; j < count; ++j) {
      kan_entry &e = *sa.sentence.kan_at(k + j);
      const auto span = static_cast<std::size_t>(char_span(at));
      if (count == n) {
        put_kana(e, e.yomi, kYomiSize, at, span);
      } else {
        e.okuri_len = put_kana(e, e.okuri, kOkuriSize, at, span);
      }
      sa.sentence.kaeri_at(k + j)->juku = 1;
      at += span;
    }
    if (count == n) sa.sentence.kaeri_at(k + n - 1)->juku = 0;
    return;
  }
  kan_entry &head = *sa.sentence.kan_at(k);
  put_kana(head, head.yomi, kYomiSize, kana, std::strlen(kana));
}

void reordering(SentenceAnalysis &sa, int k, int n) {
  const int from = sa.sentence.kan_at(k)->kunjun;
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if ((i < k || i >= k + n) && e->kunjun >= from) e->kunjun += n;
  }
}

void saidoku_reordering(SentenceAnalysis &sa, int a, int b, int c) {
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (e->kunjun > a + c - 1 && e->kunjun < b) e->kunjun -= c;
  }
}

int okiji_identify(SentenceAnalysis &sa, const yomi_record *r, int k, int mode) {
  if (r->pattern_len <= 0) return 1;
  const int d = mode == kSearchBack ? -1 : 1;
  for (int p = k + d; p >= 0; p += d) {
    const kan_entry *e = sa.sentence.kan_at(p);
    if (e == nullptr) break;
    if (e->okuri_len < r->pattern_len) continue;
    if ((r->tail == -1 && b3_strrcmp(e->okuri, r->pattern) == 0) || b3_strlcmp(e->okuri, r->pattern) == 0)
      return 0;
  }
  return 1;
}

}  // namespace ribaso
