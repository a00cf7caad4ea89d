// One walk of the reading-order assignment: it meets the kanji of the
// reading text in reading order, numbers the plain-text entries they stand
// for and copies the kana after each kanji. Reads the reading text and writes
// `kunjun`, `okuri`, `yomi`, `yomi2` and `tuduki` of the sentence model;
// reports on the console and in the log.
#include "analysis/reading_order_walk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "analysis/analysis_state.h"
#include "analysis/occurrence_choice.h"
#include "analysis/order_repair.h"
#include "analysis/reading_lookup.h"
#include "analysis/sentence_analysis.h"
#include "analysis/sentence_notes.h"
#include "analysis/test_verdicts.h"
#include "base/console_colour.h"
#include "base/run_state.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {
namespace {

constexpr int kFailuresInARow = 4;    // a sixth failure in a row at one position ends the walk
constexpr int kUnreadTailLength = 3;  // unread entries before the final one that still pass

// The occurrence to choose carries a code below 49: the first prime of a
// repeated kanji, or 25, the second occurrence of the first repeated kanji
// once its code has moved there; the user's x-mark (10001) is never judged.
bool carries_first_prime(const kan_entry *e) {
  return e->dup >= kFirstDupPrime && e->dup < kDupPrimeLimit && e->tuduki < kTudukiExcluded;
}

void begin_walk(SentenceAnalysis &sa, AnalysisState &st) {
  st.kaisi_kinds = 0;
  std::fill(std::begin(st.has_test_verdict), std::end(st.has_test_verdict), false);
  // Verdicts and verb flags of an earlier walk must not steer this one; the
  // user's x-mark and the driver's forcing mark stay.
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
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

// A line that holds every character of a sentence and the marks around one.
struct SentenceLine {
  static constexpr std::size_t kSize = kMaxEntries * (kKanjiSize - 1) + 32;
  char text[kSize];
  std::size_t used = 0;
  void add(const char *s) {
    while (*s != '\0' && used < kSize - 1) text[used++] = *s++;
    text[used] = '\0';
  }
};

// Printed at every failure step, so each line is built first and written
// at once.
void print_sentence_marking(SentenceAnalysis &sa, int pos) {
  SentenceLine console;
  SentenceLine log;
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (i == pos) {
      log.add("<<");
      log.add(e->kanji);
      log.add(">>");
      if (console_colour()) {
        console.add(console_red());
        console.add(e->kanji);
        console.add(" ");
        console.add(console_plain());
      } else {
        console.add("<<");
        console.add(e->kanji);
        console.add(">>");
      }
    } else {
      log.add(e->kanji);
      console.add(e->kanji);
    }
  }
  log.add("\n");
  console.add("\n");
  log_write(log.text);
  std::fputs(console.text, stdout);
}

// The failure step: true when the walk must end at once.
bool report_failure(SentenceAnalysis &sa, int pos, int *failures) {
  AnalysisState &st = sa.state;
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
  if (!first_note(sa, SentenceNote::walk_failure)) return false;
  const char *kanji = sa.sentence.kan_at(pos)->kanji;
  std::printf("%s第%d文で、次の漢字に問題が生じています:%s%s\n", console_red(), sentence_number(), kanji,
              console_plain());
  log_printf("第%d文で次の漢字に問題が生じています:%s\n", sentence_number(), kanji);
  print_sentence_marking(sa, pos);
  return false;
}

// A kanji of the reading text beyond the entries the sentence can hold: the
// plain text typesets those characters without marks, so there is nothing
// to number.
bool skip_beyond_capacity(const char *k) {
  if (std::strstr(read_kan_tail(), mb_strn(k)) == nullptr) return false;
  say("第%d文の訓読文の漢字%sは、%d字を超えた部分にあたるので訓点をつけません\n", sentence_number(),
      mb_strn(k), kMaxEntries);
  return true;
}

}  // namespace

int assign_kan_index(SentenceAnalysis &sa) {
  AnalysisState &st = sa.state;
  begin_walk(sa, st);
  int order = 1;
  int failures = 0;
  char *cursor = sa.reading.data();
  while (cursor != nullptr && *cursor != '\0') {
    char *k = const_cast<char *>(next_kanji(cursor));  // points into the writable reading text
    if (k == nullptr) break;
    int pos = find_kan(sa, k);
    if (pos < 0) pos = find_kan_marked(sa, k);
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
    kan_entry *e = sa.sentence.kan_at(pos);
    if (carries_first_prime(e) && has_other_occurrence(sa, pos) &&
        !(st.err_count > 0 && is_exhausted_dup_kan(pos) == 0)) {
      const int chosen = duplicate_case(sa, pos, order, k);
      if (chosen < 0) {
        if (report_failure(sa, pos, &failures)) return kWalkRunaway;
        cursor = k + len;
        continue;
      }
      if (chosen == pos && is_exhausted_dup_kan(pos) > 0) {
        swap_jufuku_kan_index(pos, find_double_kanji(pos, 1));
      } else {
        pos = chosen;
      }
    }
    if (g_test_read() == 1) record_test_verdict(sa, pos, order, k);
    sa.sentence.kan_at(pos)->kunjun = order;
    cursor = kun_kana(sa, k + len, pos);
    ++order;
  }
  write_kuten_error(haku_kuten_error(sa));
  if (read_chofuku_n() > 1 && failures == 0 && validate_and_repair(sa) != 0) failures = 1;
  report_penalty(sa);
  return failures;
}

char *kun_kana(SentenceAnalysis &sa, char *p, int pos) {
  kan_entry *e = sa.sentence.kan_at(pos);
  if (e == nullptr || p == nullptr) return p;
  bool in_paren = false;
  bool in_square = false;
  bool cut = false;
  // The okurigana is written afresh, so its length is kept here rather than
  // measured again at every kana.
  std::size_t okuri_len = 0;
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
      // Katakana first: the okurigana is the common case.
      if (is_utf_kata(at) != 0 || is_utf_odori(at) != 0) {
        if (okuri_len + 3 < sizeof e->okuri) {
          std::memcpy(e->okuri + okuri_len, at, 3);
          okuri_len += 3;
        } else {
          cut = true;
        }
      } else if (is_utf_hira(at) != 0) {
        if (in_paren) {
          append_kana(e->yomi, sizeof e->yomi, at, &cut);
        } else if (in_square) {
          append_kana(e->yomi2, sizeof e->yomi2, at, &cut);
        }
      }
    }
    at += span;
  }
  e->okuri[okuri_len] = '\0';
  e->okuri_len = static_cast<std::int32_t>(okuri_len);
  AnalysisState &st = sa.state;
  if (cut && !st.okuri_cut_reported) {
    st.okuri_cut_reported = true;
    caution(e->kanji, "の後の仮名が長すぎるので、入りきらない分を省きます\n");
  }
  return at;
}

int haku_kuten_error(SentenceAnalysis &sa) {
  const int last = read_kan_length() - 1;
  int n = last;
  for (; n > 0; --n) {
    const kan_entry *e = sa.sentence.kan_at(n);
    if (e == nullptr || e->kunjun > 0) break;
  }
  return last - n > kUnreadTailLength ? 1 : 0;
}

}  // namespace ribaso
