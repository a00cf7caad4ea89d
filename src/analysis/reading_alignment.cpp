// The alignment pass over one sentence: preparation, a forward pass that
// gives re-read characters their second reading and kana-written kanji
// their kana from later okurigana, and a backward pass for the kanji whose
// kana stand in an earlier okurigana. Every position is handled at most once
// in each pass; a kanji still unread at the end is warned about once.
#include "analysis/reading_alignment.h"

#include <cstring>

#include "analysis/alignment_neighbours.h"
#include "analysis/analysis_state.h"
#include "analysis/kana_field.h"
#include "analysis/kana_to_kan.h"
#include "analysis/sentence_analysis.h"
#include "base/run_state.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

constexpr int kGroupMax = 3;                       // kanji of one kankun.tbl key
constexpr int kCandidateSize = kGroupMax * 4 + 1;  // three kanji of up to four bytes and a NUL
constexpr std::int32_t kResolved = 1;              // what the report's 性質 column shows for such a kanji

bool unread(SentenceAnalysis &sa, int i) {
  const kan_entry *e = sa.sentence.kan_at(i);
  return e != nullptr && e->kunjun == 0;
}

// Up to three unread kanji in a row, from `first` on in direction `d`, in text order.
void candidate(SentenceAnalysis &sa, int first, int d, char *out) {
  const int count = 1 + (unread(sa, first + d) ? 1 + (unread(sa, first + 2 * d) ? 1 : 0) : 0);
  out[0] = '\0';
  const int from = d > 0 ? first : first - count + 1;
  for (int j = from; j < from + count; ++j) std::strcat(out, sa.sentence.kan_at(j)->kanji);
}

void mark(bool *flags, int k, int n) {
  for (int j = k; j < k + n; ++j) flags[j] = true;
}

// A kanji the forward pass finds no entry for may still be the second of a
// group the backward pass resolves, so the warnings wait until both passes
// are done, and come in text order.
void report_unread(SentenceAnalysis &sa, int r) { sa.alignment.reported[r] = true; }

int warn_unread(SentenceAnalysis &sa) {
  int warnings = 0;
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (!sa.alignment.reported[i] || e->kunjun != 0) continue;
    caution(e->kanji, "は置字だと思います");
    ++warnings;
  }
  return warnings;
}

// A rejected re-read character gets back what the reading text gave it.
void unmark_saidoku(kan_entry &e) {
  e.okuri_len = put_kana(e, e.okuri, sizeof e.okuri, e.okuri2, strnlen(e.okuri2, sizeof e.okuri2));
  std::memcpy(e.yomi, e.yomi2, sizeof e.yomi);
  e.saidoku = 0;
  e.okuri2[0] = '\0';
  e.okuri2_len = 0;
  e.yomi2[0] = '\0';
}

// A pair key of saidoku.tbl leaves its readings on the second character
// only; two re-read characters side by side (猶未) each have their own.
int saidoku_group(SentenceAnalysis &sa, int r) {
  const kan_entry *next = sa.sentence.kan_at(r + 1);
  return next != nullptr && next->saidoku == 1 && sa.sentence.kan_at(r)->yomi_entry == nullptr ? 2 : 1;
}

int handle_saidoku(SentenceAnalysis &sa, int r, int *warnings) {
  const int n = saidoku_group(sa, r);
  mark(sa.alignment.visited, r, n);
  if (kana_to_kan(sa, sa.sentence.kan_at(r + n - 1)->yomi_entry, r, n, kSearchForward) == 0) {
    sa.alignment.resolved[r] = true;
    return n;
  }
  for (int j = r; j < r + n; ++j) unmark_saidoku(*sa.sentence.kan_at(j));
  caution(sa.sentence.kan_at(r)->kanji, "は再読文字ではないようです");
  ++*warnings;
  return n;
}

int handle_kana(SentenceAnalysis &sa, int r, const kankun_entry *list) {
  sa.alignment.visited[r] = true;
  char cand[kCandidateSize];
  candidate(sa, r, 1, cand);
  bool tried = false;
  for (const kankun_entry *k = list; k != nullptr; k = k->next) {
    if (k->mode >= 0 || b3_strlcmp(cand, k->kanji) != 0) continue;
    tried = true;
    const int n = characters_in(k->kanji);
    if (kana_to_kan(sa, k->readings, r, n, k->mode) == 0) {
      sa.sentence.kan_at(r)->yomi_entry = k->readings;
      mark(sa.alignment.visited, r, n);
      mark(sa.alignment.resolved, r, n);
      return n;
    }
  }
  if (tried) return 1;  // the backward pass looks at it again and warns there
  if (odori_identify(sa, r) == 0) {
    sa.alignment.resolved[r] = true;
    return 1;
  }
  for (const kankun_entry *k = list; k != nullptr; k = k->next) {
    if (k->mode >= -1 && b3_strlcmp(cand, k->kanji) == 0) return 1;  // the backward pass decides
  }
  report_unread(sa, r);
  return 1;
}

// Only unread kanji and re-read characters are aligned.
bool aligned_kind(const kan_entry &e) { return e.kunjun == 0 || (e.kunjun > 0 && e.saidoku == 1); }

bool forward_due(SentenceAnalysis &sa, int i) {
  const kan_entry *e = sa.sentence.kan_at(i);
  return e != nullptr && !sa.alignment.visited[i] && aligned_kind(*e);
}

int handle(SentenceAnalysis &sa, int r, const kankun_entry *list, int *warnings) {
  return sa.sentence.kan_at(r)->saidoku == 1 ? handle_saidoku(sa, r, warnings) : handle_kana(sa, r, list);
}

void forward_pass(SentenceAnalysis &sa, const kankun_entry *list, int *warnings) {
  for (int r = 0; sa.sentence.kan_at(r) != nullptr;) {
    if (!forward_due(sa, r)) {
      ++r;
      continue;
    }
    if (!sa.alignment.redirected[r]) {
      sa.alignment.redirected[r] = true;
      const int h = find_hitei(sa, r);
      if (h > r && forward_due(sa, h)) {
        handle(sa, h, list, warnings);
        continue;
      }
    }
    // The unread kanji after a re-read character may hold the kana the
    // re-read character's second reading is searched behind.
    if (sa.sentence.kan_at(r)->saidoku == 1 && unread(sa, r + 1) && !sa.alignment.visited[r + 1])
      handle_kana(sa, r + 1, list);
    r += handle(sa, r, list, warnings);
  }
}

void backward_pass(SentenceAnalysis &sa, const kankun_entry *list) {
  for (int r = read_kan_length(); r >= 0;) {
    int s = 0;
    if (unread(sa, r)) {
      char cand[kCandidateSize];
      candidate(sa, r, -1, cand);
      bool found = false;
      for (const kankun_entry *k = list; k != nullptr && !found; k = k->next) {
        if (k->mode < 0 || b3_strrcmp(cand, k->kanji) != 0) continue;
        const int n = characters_in(k->kanji);
        if (kana_to_kan(sa, k->readings, r + 1 - n, n, kSearchBack) != 0) continue;
        s = 1 - n;
        sa.sentence.kan_at(r + s)->yomi_entry = k->readings;
        mark(sa.alignment.resolved, r + s, n);
        found = true;
      }
      if (!found) report_unread(sa, r);
    }
    r = r - 1 + s;
  }
}

// Most sentences have nothing to align: then no pass has anything to do,
// and the marks are not even cleared.
bool any_due(SentenceAnalysis &sa) {
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (aligned_kind(*e)) return true;
  }
  return false;
}

}  // namespace

int kanakan_identify(SentenceAnalysis &sa, const kankun_entry *list) {
  if (!any_due(sa)) return 0;
  sa.alignment = AlignmentMarks{};
  for (int i = 0; sa.sentence.kan_at(i) != nullptr; ++i) {
    okuri_identify(sa, i, find_root_okuri());
    okiji_kaisi_identify(sa, i, kKaisiStepLimit);
  }
  int warnings = 0;
  forward_pass(sa, list, &warnings);
  backward_pass(sa, list);
  warnings += warn_unread(sa);
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (!sa.alignment.resolved[i]) continue;
    e->reading_aligned = true;
    e->property = kResolved;
  }
  return warnings;
}

}  // namespace ribaso
