// Which occurrence of a repeated kanji a reading-text kanji stands for: the
// connection rules judge the candidates in turn, and between walks the driver
// moves the first-occurrence code to force another choice. Reads and writes
// `tuduki` and `dup` of the sentence model.
#include "analysis/occurrence_choice.h"

#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/connection_rules.h"
#include "analysis/reading_order_walk.h"
#include "analysis/sentence_analysis.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"

namespace ribaso {
namespace {

constexpr int kWrapLimit = 100;  // failures after which no wrap to the start is tried

}  // namespace

bool has_other_occurrence(SentenceAnalysis &sa, int pos) {
  const kan_entry *self = sa.sentence.kan_at(pos);
  return self != nullptr && self->dup > 1 && count_occurrences(pos, 2) > 1;
}

int duplicate_case(SentenceAnalysis &sa, int pos, int order, char *p) {
  AnalysisState &st = sa.state;
  // Each occurrence is judged at most once per call, wraps included.
  const int limit = count_occurrences(pos, kMaxEntries);
  int cur = pos;
  for (int judged = 1;; ++judged) {
    kan_entry *e = sa.sentence.kan_at(cur);
    const int r = duplicated_kan(sa, cur, order, p);
    if (r == 0) {
      if (e->tuduki != kTudukiExcluded) e->tuduki = kTudukiChosen;
      return cur;
    }
    if (st.non_done > kLastOrdinaryCourse && r != -1 && e->tuduki == kTudukiForced) return cur;
    if (e->tuduki != kTudukiExcluded) e->tuduki = -r;
    int next = find_double_kanji(cur, 1);
    if (next == -1) {
      if (++st.basic_error > kWrapLimit) return -1;
      next = find_double_kanji(cur, 0);
      if (next == -1) return -1;
    }
    if (r < 0 || judged >= limit) return -1;
    cur = next;
  }
}

int is_exhausted_dup_kan(int pos) {
  int count = 0;
  for (int i = find_double_kanji(pos, 1); i >= 0; i = find_double_kanji(i, 1)) ++count;
  return count;
}

int attempts_per_course(int chofuku_n) {
  const int m = std::min(chofuku_n, 4);
  return m - 1 <= 0 ? 1 : factorial(m - 1);
}

int force_swapping(SentenceAnalysis &sa, int groups, int tries, int result) {
  if (result >= tries) return tries;
  // Index 3 holds 5, the first prime a repeated kanji gets; one index per repeated kanji.
  for (int i = 3; i <= groups + 1; ++i) {
    const int prime = prime_num(i, kDupPrimeLimit, 1);
    if (prime == 1) continue;
    for (int pos = 0; const kan_entry *e = sa.sentence.kan_at(pos); ++pos) {
      if (e->dup != prime) continue;
      const int later = find_double_kanji(pos, 1);
      if (later >= 0) {
        swap_jufuku_kan_index(pos, later);
        return tries + 1;
      }
      break;
    }
  }
  // Nothing left to exchange: the course is over.
  return std::max(groups, attempts_per_course(groups));
}

}  // namespace ribaso
