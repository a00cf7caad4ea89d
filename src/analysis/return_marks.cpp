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

// Orders of any size: after - before == 1 without overflow.
bool read_next(int before, int after) { return static_cast<long long>(after) - before == 1; }

int sentence_length(SentenceAnalysis &sa) {
  int n = 0;
  while (sa.sentence.kan_at(n) != nullptr && sa.sentence.kaeri_at(n) != nullptr) ++n;
  return n;
}

int kunjun_at(SentenceAnalysis &sa, int i) { return sa.sentence.kan_at(i)->kunjun; }
kaeri_entry &kaeri_at(SentenceAnalysis &sa, int i) { return *sa.sentence.kaeri_at(i); }

// Marks are a few bytes: copied in place, not measured first and copied after.
void set_kaeri(SentenceAnalysis &sa, int i, const char *mark) {
  char *out = sa.sentence.kan_at(i)->kaeri;
  std::size_t n = 0;
  for (; n < sizeof kan_entry::kaeri - 1 && mark[n] != '\0'; ++n) out[n] = mark[n];
  out[n] = '\0';
}

void report_unmarkable(SentenceAnalysis &sa) {
  if (sa.marks.unmarkable_reported) return;
  sa.marks.unmarkable_reported = true;
  say("%s", kUnmarkableMessage);
}

// The next position after j that is not punctuation, or -1.
int next_read_position(SentenceAnalysis &sa, int j, int length) {
  for (int p = j + 1; p < length; ++p) {
    if (kunjun_at(sa, p) != -1) return p;
  }
  return -1;
}

// The first kanji of the group read in one piece that ends at j, joined by
// hyphens; the group may take in an unread kanji (学而習).
int compound_head(SentenceAnalysis &sa, int j) {
  int m = j;
  while (m > 0 && joji_injuku(sa, m) == 1) {
    kaeri_at(sa, m - 1).juku = 1;
    --m;
  }
  return m;
}

void open_stratum(SentenceAnalysis &sa, int j, int s) {
  const int m = compound_head(sa, j);
  sa.marks.start[s] = kunjun_at(sa, m);
  ++sa.marks.count_n[s];
  kaeri_at(sa, m).level[s] = 1;
}

void continue_stratum(SentenceAnalysis &sa, int j, int s) {
  const int m = compound_head(sa, j);
  sa.marks.start[s] = kunjun_at(sa, m);
  ++sa.marks.count_n[s];
  kaeri_at(sa, m).level[s] = sa.marks.count_n[s];
}

void close_stratum(SentenceAnalysis &sa, int j, int s) {
  sa.marks.add = utu_kaeri(sa, j, s, sa.marks.count_n[s] + 1, sa.marks.strata, sa.marks.add);
  sa.marks.start[s] = 0;
  ++sa.marks.count_n[s];
  kaeri_at(sa, j).level[s] = sa.marks.count_n[s];
  sa.marks.count_n[s] = 0;
}

enum class PunctuationPair { none, re_mark, nothing_before };

// A 一二 whose closing kanji follows punctuation and whose opening kanji
// stands just before that punctuation is a re mark over the punctuation.
PunctuationPair re_across_punctuation(SentenceAnalysis &sa, int c, int s) {
  if (c <= 1 || kunjun_at(sa, c - 1) != -1) return PunctuationPair::none;
  int q = c - 2;
  while (q >= 0 && kunjun_at(sa, q) == -1) --q;
  if (q < 0) return PunctuationPair::nothing_before;
  if (kaeri_at(sa, q).level[s] == 0) return PunctuationPair::none;
  kaeri_at(sa, c).level[s] = 0;
  kaeri_at(sa, q).re = 1;
  return PunctuationPair::re_mark;
}

// Whether the kanji at j with order `order` is read after something to its
// right (f_or_b), given the order `next` of the next position that is not
// punctuation: a read kanji there of another order decides it at once.
bool read_after_right(SentenceAnalysis &sa, int j, int order, int next) {
  if (next > 0 && next != order) return next < order;
  return f_or_b(sa, j, order) == 1;
}

}  // namespace

void init_code(SentenceAnalysis &sa) {
  for (int s = 0; s <= kMaxStrata; ++s) {
    sa.marks.start[s] = 0;
    sa.marks.count_n[s] = 0;
  }
}

int f_or_b(SentenceAnalysis &sa, int a, int b) {
  for (int i = a + 1; const kan_entry *k = sa.sentence.kan_at(i); ++i) {
    if (k->kunjun > 0 && k->kunjun != b) return k->kunjun < b ? 1 : 0;
  }
  return 0;
}

int joji_injuku(SentenceAnalysis &sa, int m) {
  const kan_entry *cur = sa.sentence.kan_at(m);
  const kan_entry *prev = sa.sentence.kan_at(m - 1);
  if (cur == nullptr || prev == nullptr || sa.sentence.kaeri_at(m - 1) == nullptr) return 0;
  if (read_next(prev->kunjun, cur->kunjun)) return 1;
  const kan_entry *prev2 = sa.sentence.kan_at(m - 2);
  if (prev->kunjun == 0 && prev2 != nullptr && read_next(prev2->kunjun, cur->kunjun)) {
    sa.sentence.kaeri_at(m - 1)->juku = 1;
    return 1;
  }
  const kaeri_entry *cur_kaeri = sa.sentence.kaeri_at(m);
  if (cur->kunjun == 0 && cur_kaeri != nullptr && cur_kaeri->juku == 1) return 1;
  return 0;
}

int utu_kaeri(SentenceAnalysis &sa, int c, int s, int n, int strata, int add) {
  const int k = strata - s + add;
  const mark_series *series = mark_series_for(k, n);
  const int result = (k == 2 && series == &kouotu) || add == 1 ? 1 : 0;
  if (s < 1 || s > kMaxStrata || sa.sentence.kan_at(c) == nullptr || sa.sentence.kaeri_at(c) == nullptr) {
    report_unmarkable(sa);
    return result;
  }
  if (series == nullptr || n > series->size) {
    report_unmarkable(sa);
    return result;
  }
  if (series == &ichini) {
    const PunctuationPair pair = re_across_punctuation(sa, c, s);
    if (pair == PunctuationPair::nothing_before) report_unmarkable(sa);
    if (pair != PunctuationPair::none) return result;
  }

  kaeri_entry &closing = kaeri_at(sa, c);
  if (closing.re == 1) {
    set_kaeri(sa, c, series->combined);
    closing.re = 0;
  } else {
    set_kaeri(sa, c, series->marks[0]);
  }
  int next = 1;
  for (int i = c - 1;; --i) {
    if (i < 0 || next >= series->size) {
      // The opening kanji is not where the orders say: keep what is written.
      report_unmarkable(sa);
      break;
    }
    const int level = kaeri_at(sa, i).level[s];
    if (level == 0) continue;
    set_kaeri(sa, i, series->marks[next++]);
    if (level == 1) break;
  }
  return result;
}

void reten(SentenceAnalysis &sa) {
  const int length = sentence_length(sa);
  for (int i = 0; i < length; ++i) {
    if (kaeri_at(sa, i).re == 1) set_kaeri(sa, i, kReMark);
  }
}

void kaeri_print(SentenceAnalysis &sa) {
  const int length = sentence_length(sa);
  for (int i = 0; i < length; ++i) {
    const kan_entry &k = *sa.sentence.kan_at(i);
    const kaeri_entry &r = kaeri_at(sa, i);
    std::printf("番号%02d:%s:訓順＝%d: 返点用 %02d:%02d:%02d:%02d:熟語 %d:返点: %s \n", i, k.kanji, k.kunjun,
                r.re, r.level[1], r.level[2], r.level[3], r.juku, k.kaeri);
  }
}

void prepear_code(SentenceAnalysis &sa) {
  sa.marks.strata = 1;
  sa.marks.add = 0;
  sa.marks.unmarkable_reported = false;
  init_code(sa);
  int s = 0;
  const int length = sentence_length(sa);
  for (int j = 0; j < length; ++j) {
    const int order = kunjun_at(sa, j);
    const int p = next_read_position(sa, j, length);
    const int next = p >= 0 ? kunjun_at(sa, p) : -1;
    const bool r = next > 0 && read_next(next, order);
    if (r) kaeri_at(sa, j).re = 1;
    const bool returns = !r && read_after_right(sa, j, order, next);
    if (s > 0 && order != -1 && read_next(order, sa.marks.start[s])) {
      if (returns) {
        continue_stratum(sa, j, s);
      } else {
        close_stratum(sa, j, s);
        --s;
        if (s == 0) sa.marks.strata = 1;
      }
    } else if (returns) {
      if (s == kMaxStrata) {
        report_unmarkable(sa);
        continue;
      }
      ++s;
      if (s >= sa.marks.strata) sa.marks.strata = s + 1;
      open_stratum(sa, j, s);
    }
  }
  if (read_verbose() > 1) kaeri_print(sa);
  reten(sa);
}

}  // namespace ribaso
