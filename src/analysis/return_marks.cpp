// Return marks from reading orders. One walk from left to right opens a
// stratum at a kanji read after something to its right, continues it at the
// kanji read just before the one that last entered it, and closes it at the
// kanji read first; closing writes the stratum's marks (utu_kaeri). The re
// mark joins a kanji to the one read just before it, across punctuation.
//
// Reads kunjun of the sentence model; writes kaeri, re, level and juku.
// Orders come validated only for some sentences, so every step here holds
// for any values: nothing is read or written outside the tables.
#include "analysis/return_marks.h"

#include <cstddef>
#include <cstdio>

#include "analysis/mark_series.h"
#include "analysis/sentence_analysis.h"
#include "base/run_state.h"

namespace ribaso {

namespace {

return_mark_state &marks_state() { return sentence_analysis().marks; }

// Orders of any size: after - before == 1 without overflow.
bool read_next(int before, int after) { return static_cast<long long>(after) - before == 1; }

int sentence_length() {
  int n = 0;
  while (get_kan_index(n) != nullptr && get_kaeri_index(n) != nullptr) ++n;
  return n;
}

int kunjun_at(int i) { return get_kan_index(i)->kunjun; }
kaeri_entry &kaeri_at(int i) { return *get_kaeri_index(i); }

// Marks are a few bytes: copied in place, not measured first and copied after.
void set_kaeri(int i, const char *mark) {
  char *out = get_kan_index(i)->kaeri;
  std::size_t n = 0;
  for (; n < sizeof kan_entry::kaeri - 1 && mark[n] != '\0'; ++n) out[n] = mark[n];
  out[n] = '\0';
}

void report_unmarkable() {
  if (marks_state().unmarkable_reported) return;
  marks_state().unmarkable_reported = true;
  say("%s", kUnmarkableMessage);
}

// The next position after j that is not punctuation, or -1.
int next_read_position(int j, int length) {
  for (int p = j + 1; p < length; ++p) {
    if (kunjun_at(p) != -1) return p;
  }
  return -1;
}

// The first kanji of the group read in one piece that ends at j, joined by
// hyphens; the group may take in an unread kanji (学而習).
int compound_head(int j) {
  int m = j;
  while (m > 0 && joji_injuku(m) == 1) {
    kaeri_at(m - 1).juku = 1;
    --m;
  }
  return m;
}

void open_stratum(int j, int s) {
  const int m = compound_head(j);
  marks_state().start[s] = kunjun_at(m);
  ++marks_state().count_n[s];
  kaeri_at(m).level[s] = 1;
}

void continue_stratum(int j, int s) {
  const int m = compound_head(j);
  marks_state().start[s] = kunjun_at(m);
  ++marks_state().count_n[s];
  kaeri_at(m).level[s] = marks_state().count_n[s];
}

void close_stratum(int j, int s) {
  marks_state().add = utu_kaeri(j, s, marks_state().count_n[s] + 1, marks_state().strata, marks_state().add);
  marks_state().start[s] = 0;
  ++marks_state().count_n[s];
  kaeri_at(j).level[s] = marks_state().count_n[s];
  marks_state().count_n[s] = 0;
}

enum class punctuation_pair { none, re_mark, nothing_before };

// A 一二 whose closing kanji follows punctuation and whose opening kanji
// stands just before that punctuation is a re mark over the punctuation.
punctuation_pair re_across_punctuation(int c, int s) {
  if (c <= 1 || kunjun_at(c - 1) != -1) return punctuation_pair::none;
  int q = c - 2;
  while (q >= 0 && kunjun_at(q) == -1) --q;
  if (q < 0) return punctuation_pair::nothing_before;
  if (kaeri_at(q).level[s] == 0) return punctuation_pair::none;
  kaeri_at(c).level[s] = 0;
  kaeri_at(q).re = 1;
  return punctuation_pair::re_mark;
}

// Whether the kanji at j with order `order` is read after something to its
// right (f_or_b), given the order `next` of the next position that is not
// punctuation: a read kanji there of another order decides it at once.
bool read_after_right(int j, int order, int next) {
  if (next > 0 && next != order) return next < order;
  return f_or_b(j, order) == 1;
}

}  // namespace

return_mark_state &return_mark_globals() { return marks_state(); }

void init_code() {
  for (int s = 0; s <= kMaxStrata; ++s) {
    marks_state().start[s] = 0;
    marks_state().count_n[s] = 0;
  }
}

int f_or_b(int a, int b) {
  for (int i = a + 1; const kan_entry *k = get_kan_index(i); ++i) {
    if (k->kunjun > 0 && k->kunjun != b) return k->kunjun < b ? 1 : 0;
  }
  return 0;
}

int joji_injuku(int m) {
  const kan_entry *cur = get_kan_index(m);
  const kan_entry *prev = get_kan_index(m - 1);
  if (cur == nullptr || prev == nullptr || get_kaeri_index(m - 1) == nullptr) return 0;
  if (read_next(prev->kunjun, cur->kunjun)) return 1;
  const kan_entry *prev2 = get_kan_index(m - 2);
  if (prev->kunjun == 0 && prev2 != nullptr && read_next(prev2->kunjun, cur->kunjun)) {
    get_kaeri_index(m - 1)->juku = 1;
    return 1;
  }
  const kaeri_entry *cur_kaeri = get_kaeri_index(m);
  if (cur->kunjun == 0 && cur_kaeri != nullptr && cur_kaeri->juku == 1) return 1;
  return 0;
}

int utu_kaeri(int c, int s, int n, int strata, int add) {
  const int k = strata - s + add;
  const mark_series *series = mark_series_for(k, n);
  const int result = (k == 2 && series == &kouotu) || add == 1 ? 1 : 0;
  if (s < 1 || s > kMaxStrata || get_kan_index(c) == nullptr || get_kaeri_index(c) == nullptr) {
    report_unmarkable();
    return result;
  }
  if (series == nullptr || n > series->size) {
    report_unmarkable();
    return result;
  }
  if (series == &ichini) {
    const punctuation_pair pair = re_across_punctuation(c, s);
    if (pair == punctuation_pair::nothing_before) report_unmarkable();
    if (pair != punctuation_pair::none) return result;
  }

  kaeri_entry &closing = kaeri_at(c);
  if (closing.re == 1) {
    set_kaeri(c, series->combined);
    closing.re = 0;
  } else {
    set_kaeri(c, series->marks[0]);
  }
  int next = 1;
  for (int i = c - 1;; --i) {
    if (i < 0 || next >= series->size) {
      // The opening kanji is not where the orders say: keep what is written.
      report_unmarkable();
      break;
    }
    const int level = kaeri_at(i).level[s];
    if (level == 0) continue;
    set_kaeri(i, series->marks[next++]);
    if (level == 1) break;
  }
  return result;
}

void reten() {
  const int length = sentence_length();
  for (int i = 0; i < length; ++i) {
    if (kaeri_at(i).re == 1) set_kaeri(i, kReMark);
  }
}

void kaeri_print() {
  const int length = sentence_length();
  for (int i = 0; i < length; ++i) {
    const kan_entry &k = *get_kan_index(i);
    const kaeri_entry &r = kaeri_at(i);
    std::printf("番号%02d:%s:訓順＝%d: 返点用 %02d:%02d:%02d:%02d:熟語 %d:返点: %s \n", i, k.kanji, k.kunjun,
                r.re, r.level[1], r.level[2], r.level[3], r.juku, k.kaeri);
  }
}

void prepear_code() {
  marks_state().strata = 1;
  marks_state().add = 0;
  marks_state().unmarkable_reported = false;
  init_code();
  int s = 0;
  const int length = sentence_length();
  for (int j = 0; j < length; ++j) {
    const int order = kunjun_at(j);
    const int p = next_read_position(j, length);
    const int next = p >= 0 ? kunjun_at(p) : -1;
    const bool r = next > 0 && read_next(next, order);
    if (r) kaeri_at(j).re = 1;
    const bool returns = !r && read_after_right(j, order, next);
    if (s > 0 && order != -1 && read_next(order, marks_state().start[s])) {
      if (returns) {
        continue_stratum(j, s);
      } else {
        close_stratum(j, s);
        --s;
        if (s == 0) marks_state().strata = 1;
      }
    } else if (returns) {
      if (s == kMaxStrata) {
        report_unmarkable();
        continue;
      }
      ++s;
      if (s >= marks_state().strata) marks_state().strata = s + 1;
      open_stratum(j, s);
    }
  }
  if (read_verbose() > 1) kaeri_print();
  reten();
}

}  // namespace ribaso
