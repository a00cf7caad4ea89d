// One walk of the reading-order assignment, the choice among the occurrences
// of a repeated kanji, and the repair of an order that return marks cannot
// express. Reads the reading text and writes `kunjun`, `okuri`, `yomi`,
// `yomi2`, `tuduki` and `dup` of the sentence model; reports on the console
// and in the log.
#include "analysis/reading_order_walk.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <utility>

#include "analysis/analysis_state.h"
#include "analysis/connection_rules.h"
#include "analysis/reading_lookup.h"
#include "base/run_state.h"
#include "order/kunjun_check.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {
namespace {

constexpr int kRepairsPerWalk = 3;
constexpr int kFailuresInARow = 4;      // a fifth failure at one position ends the walk
constexpr int kWrapLimit = 100;         // failures after which no wrap to the start is tried
constexpr std::int32_t kTudukiChosen = 2;
constexpr std::int32_t kTudukiForced = 1;
constexpr int kUnreadTailLength = 3;    // unread entries before the final one that still pass
constexpr int kCourseOfForcing = 3;     // courses above this force the failing kanji

int sentence_number() { return bun_line_read() + 1; }

// A repeated kanji whose code another entry shares; a code that only one
// entry carries (a kanji repeated in a label alone) is no repeat.
bool has_other_occurrence(int pos) {
  const kan_entry *self = get_kan_index(pos);
  if (self == nullptr || self->dup <= 1) return false;
  const int prime = simple_factorization(self->dup);
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (i != pos && e->dup > 1 && e->dup % prime == 0) return true;
  }
  return false;
}

bool carries_first_prime(const kan_entry *e) { return e->dup > 4 && e->dup <= 48 && e->tuduki <= 9999; }

int occurrences_of(int pos) {
  const kan_entry *self = get_kan_index(pos);
  const int prime = simple_factorization(self->dup);
  int n = 0;
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (e->dup > 1 && e->dup % prime == 0) ++n;
  }
  return n;
}

void begin_walk(char *kun) {
  AnalysisState &st = analysis_state();
  st.kaisi_kinds = 0;
  std::fill(std::begin(st.has_test_verdict), std::end(st.has_test_verdict), false);
  // A buffer the driver did not announce has no room to grow into.
  if (st.kun_start == nullptr || kun < st.kun_start || kun >= st.kun_start + st.kun_size) {
    set_reading_buffer(kun, std::strlen(kun) + 1);
  }
  // Verdicts and verb flags of an earlier walk must not steer this one; the
  // user's x-mark and the driver's forcing mark stay.
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    e->yomi2[0] = '\0';
    e->is_dosi = 0;
    if (e->tuduki != kTudukiExcluded && e->tuduki != kTudukiForced) e->tuduki = 0;
  }
}

void append_kana(char *field, std::size_t size, const char *kana, bool *cut) {
  const std::size_t len = std::strlen(field);
  if (len + 3 >= size) {
    *cut = true;
    return;
  }
  std::memcpy(field + len, kana, 3);
  field[len + 3] = '\0';
}

// What a walk that may change entries leaves behind, so that test mode can
// ask the judge without its side effects.
struct EntrySnapshot {
  std::int32_t kunjun[kMaxEntries];
  std::int32_t is_dosi[kMaxEntries];
  std::int32_t tuduki[kMaxEntries];
  AnalysisState analysis;
};

void take_snapshot(EntrySnapshot *s) {
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    s->kunjun[i] = e->kunjun;
    s->is_dosi[i] = e->is_dosi;
    s->tuduki[i] = e->tuduki;
  }
  s->analysis = analysis_state();
}

void restore_snapshot(const EntrySnapshot &s) {
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    e->kunjun = s.kunjun[i];
    e->is_dosi = s.is_dosi[i];
    e->tuduki = s.tuduki[i];
  }
  analysis_state() = s.analysis;
}

void record_test_verdict(int pos, int order, char *k) {
  AnalysisState &st = analysis_state();
  std::int32_t verdict = kTestUndecided;
  if (st.non_done == 0) {
    EntrySnapshot snapshot;
    take_snapshot(&snapshot);
    const int r = duplicated_kan(pos, order, k);
    restore_snapshot(snapshot);
    verdict = r == 0 ? kTestFits : -90 - r;
  }
  st.test_verdict[pos] = verdict;
  st.has_test_verdict[pos] = true;
}

void print_sentence_marking(int pos) {
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (i == pos) {
      log_write("<<");
      log_printf("%s", e->kanji);
      log_write(">>");
      std::printf("\33[31m%s \33[0m", e->kanji);
    } else {
      log_printf("%s", e->kanji);
      std::printf("%s", e->kanji);
    }
  }
  log_write("\n");
  std::printf("\n");
}

// The failure step: true when the walk must end at once.
bool report_failure(int pos, int *failures) {
  AnalysisState &st = analysis_state();
  if (pos == st.temp_error_point) {
    ++st.basic_error;
    ++st.error_count;
  } else {
    st.temp_error_point = pos;
    st.error_count = 0;
  }
  if (st.error_count > kFailuresInARow) return true;
  if (read_verbose() > 0) std::printf("error_count = %d\n", st.error_count);
  ++*failures;
  const char *kanji = get_kan_index(pos)->kanji;
  std::printf("\33[31m第%d文で、次の漢字に問題が生じています:%s\33[0m\n", sentence_number(), kanji);
  log_write("第");
  log_printf("%d", sentence_number());
  log_write("文で次の漢字に問題が生じています:");
  log_printf("%s", kanji);
  log_write("\n");
  print_sentence_marking(pos);
  return false;
}

// A kanji of the reading text beyond the entries the sentence can hold: the
// plain text typesets those characters without marks, so there is nothing
// to number.
bool skip_beyond_capacity(const char *k) {
  if (std::strstr(read_kan_tail(), mb_strn(k)) == nullptr) return false;
  std::printf("第%d文の訓読文の漢字%sは、%d字を超えた部分にあたるので訓点をつけません\n", sentence_number(), mb_strn(k),
              kMaxEntries);
  log_printf("第%d文の訓読文の漢字%sは、%d字を超えた部分にあたるので訓点をつけません\n", sentence_number(), mb_strn(k),
             kMaxEntries);
  return true;
}

void report_repair(int first, int second) {
  const char *kanji = get_kan_index(second)->kanji;
  log_write("読み方の順が理論的にあり得ない順となっています\n");
  log_write("このままでは返点が打てないので漢字");
  log_printf("%s", kanji);
  log_write("の第");
  log_printf("%d", second);
  log_write("と第");
  log_printf("%d", first);
  log_write("番を逆にします\n");
  std::printf("読み方の順が理論的にあり得ない順となっています。\n");
  std::printf("このままでは、返点が打てないので、漢字%sの%d番と%d番を逆にします。\n", kanji, second, first);
}

void report_no_repair() {
  log_write("読み方の順が理論的にあり得ない順となっていますが、修正候補が見つかりません\n");
  std::printf("読み方の順が理論的にあり得ない順となっていますが、修正候補が見つかりません。\n");
}

// Validates the order of a sentence with repeated kanji and exchanges
// occurrences while it cannot carry return marks; 0 when it can in the end.
int validate_and_repair() {
  int c = check_kunjun();
  if (read_verbose() > 0) {
    std::printf(
        "Is the order of kanji-reading possible from the point of assignment of kaeriten? \n'0' is OK, '1' is "
        "impossible. In this case %d \n",
        c);
  }
  for (int round = 0; round < kRepairsPerWalk && c != 0; ++round) {
    std::printf("Error %d\n", c);
    erronious_point_in_kunjun();
    const int *pair = swap_pair_return();
    const int first = pair[0];
    const int second = pair[1];
    if (read_verbose() > 0) print_dubious_kaeri();
    if (get_kan_index(first) == nullptr || get_kan_index(second) == nullptr) {
      report_no_repair();
      break;
    }
    report_repair(first, second);
    swap_kan_index(second, first);
    c = check_kunjun();
  }
  if (c != 0) {
    caution(kanindex_to_str(0, 0), "\nという白文の訓順は、返点で表せないままです\n");
  }
  return c;
}

void report_penalty() {
  const int count = penalty_count();
  if (count < 0) {
    caution(kanindex_to_str(0, 0), "\nという白文の語順の確定に大きな問題があるようです\n");
    const char *advice =
        "打たれた訓点をよく確認してください おかしい場合 おかしい訓点(返点)が打たれた漢字にローマ字の'x'をつけて\n";
    log_write(advice);
    log_write("再度このプログラムを通してみてください\n");
    std::printf("%s", advice);
    std::printf("再度このプログラムを通してみてください\n");
    if (read_verbose() > 0) {
      std::printf("Penalty = %d: So many problems occur in the sentence No. %d\n", count, sentence_number());
    }
  } else if (read_verbose() > 0) {
    std::printf("Penalty = %d: Not so many problems occur in the sentence No. %d\n", count, sentence_number());
  }
}

}  // namespace

int assign_kan_index(char *kun) {
  begin_walk(kun);
  AnalysisState &st = analysis_state();
  int order = 1;
  int failures = 0;
  char *cursor = kun;
  while (cursor != nullptr && *cursor != '\0') {
    char *k = const_cast<char *>(next_kanji(cursor));  // points into the writable reading text
    if (k == nullptr) break;
    int pos = find_kan(k);
    if (pos < 0) pos = find_kan_marked(k);
    // A variant rewritten into the plain text's form may differ in length.
    const int len = is_utf_kanji(k);
    if (pos < 0) {
      if (skip_beyond_capacity(k)) {
        cursor = k + len;
        continue;
      }
      write_error_kun(k);
      return read_kuten_error() == 1 ? kWalkUnreadTail : kWalkMismatch;
    }
    kan_entry *e = get_kan_index(pos);
    if (carries_first_prime(e) && has_other_occurrence(pos) && !(st.err_count > 0 && is_exhausted_dup_kan(pos) == 0)) {
      const int chosen = duplicate_case(pos, order, k);
      if (chosen < 0) {
        if (report_failure(pos, &failures)) return kWalkRunaway;
        cursor = k + len;
        continue;
      }
      if (chosen == pos && is_exhausted_dup_kan(pos) > 0) {
        swap_jufuku_kan_index(pos, find_double_kanji(pos, 1));
      } else {
        pos = chosen;
      }
    }
    if (g_test_read() == 1) record_test_verdict(pos, order, k);
    get_kan_index(pos)->kunjun = order;
    cursor = kun_kana(k + len, pos);
    ++order;
  }
  write_kuten_error(haku_kuten_error());
  if (read_chofuku_n() > 1 && failures == 0 && validate_and_repair() != 0) failures = 1;
  report_penalty();
  return failures;
}

char *kun_kana(char *p, int pos) {
  kan_entry *e = get_kan_index(pos);
  if (e == nullptr || p == nullptr) return p;
  bool in_paren = false;
  bool in_square = false;
  bool cut = false;
  e->okuri[0] = '\0';
  char *at = p;
  while (*at != '\0') {
    const auto lead = static_cast<unsigned char>(*at);
    if (lead < 0x80) {
      if (*at == '(') in_paren = true;
      if (*at == ')') in_paren = false;
      if (*at == '[') in_square = true;
      if (*at == ']') in_square = false;
      ++at;
      continue;
    }
    if (is_utf_kanji(at) != 0) break;
    const int span = char_span(at);
    if (span == 3) {
      if (is_utf_hira(at) != 0 && in_paren) {
        append_kana(e->yomi, sizeof e->yomi, at, &cut);
      } else if (is_utf_hira(at) != 0 && in_square) {
        append_kana(e->yomi2, sizeof e->yomi2, at, &cut);
      } else if (is_utf_kata(at) != 0 || is_utf_odori(at) != 0) {
        append_kana(e->okuri, sizeof e->okuri, at, &cut);
      }
    }
    at += span;
  }
  e->okuri_len = static_cast<std::int32_t>(std::strlen(e->okuri));
  AnalysisState &st = analysis_state();
  if (cut && !st.okuri_cut_reported) {
    st.okuri_cut_reported = true;
    caution(e->kanji, "の後の仮名が長すぎるので、入りきらない分を省きます\n");
  }
  return at;
}

int duplicate_case(int pos, int order, char *p) {
  AnalysisState &st = analysis_state();
  // Each occurrence is judged at most once per call, wraps included.
  const int limit = occurrences_of(pos);
  int cur = pos;
  for (int judged = 1;; ++judged) {
    kan_entry *e = get_kan_index(cur);
    const int r = duplicated_kan(cur, order, p);
    if (r == 0) {
      if (e->tuduki != kTudukiExcluded) e->tuduki = kTudukiChosen;
      return cur;
    }
    if (st.non_done > kCourseOfForcing && r != -1 && e->tuduki == kTudukiForced) return cur;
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

int swap_kan_index(int a, int b) {
  if (a < 0 || b < 0) return -1;
  kan_entry *x = get_kan_index(a);
  kan_entry *y = get_kan_index(b);
  if (x == nullptr || y == nullptr) return -1;
  std::swap(x->yomi, y->yomi);
  std::swap(x->yomi2, y->yomi2);
  std::swap(x->okuri, y->okuri);
  std::swap(x->okuri_len, y->okuri_len);
  std::swap(x->okuri_cut, y->okuri_cut);
  std::swap(x->kunjun, y->kunjun);
  return a;
}

int haku_kuten_error() {
  const int last = read_kan_length() - 1;
  int n = last;
  while (n > 0 && get_kan_index(n) != nullptr && get_kan_index(n)->kunjun <= 0) --n;
  if (last - n > kUnreadTailLength) {
    keep_unread_tail(kanindex_to_str(n, 0));
    return 1;
  }
  return 0;
}

int attempts_per_course(int chofuku_n) {
  const int m = std::min(chofuku_n, 4);
  return m - 1 <= 0 ? 1 : factorial(m - 1);
}

int force_swapping(int groups, int tries, int result) {
  if (result >= tries) return tries;
  // Index 3 holds 5, the first prime a repeated kanji gets; one index per repeated kanji.
  for (int i = 3; i <= groups + 1; ++i) {
    const int prime = prime_num(i, kDupPrimeLimit, 1);
    if (prime == 1) continue;
    for (int pos = 0; const kan_entry *e = get_kan_index(pos); ++pos) {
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

void apply_test_verdicts() {
  const AnalysisState &st = analysis_state();
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    if (st.has_test_verdict[i] && e->tuduki != kTudukiExcluded) e->tuduki = st.test_verdict[i];
  }
}

}  // namespace ribaso
