// The checks of an order: at the end of a walk, an order of a sentence with
// repeated kanji that return marks cannot express is repaired by exchanging
// the readings of two occurrences, and the verdicts of the walk are summed
// into a penalty; the final order of every sentence is checked once more.
// Writes the readings and orders of the entries exchanged; reports on the
// console and in the log.
#include "analysis/order_repair.h"

#include <cstdio>
#include <utility>

#include "analysis/sentence_analysis.h"
#include "analysis/sentence_notes.h"
#include "base/run_state.h"
#include "order/kunjun_check.h"
#include "order/my_math.h"
#include "order/order_expressible.h"
#include "sentence/sentence_model.h"

namespace ribaso {
namespace {

constexpr int kRepairsPerWalk = 3;

void report_repair(SentenceAnalysis &sa, int first, int second) {
  if (!first_note(sa, SentenceNote::order_repair)) return;
  say("読み方の順が理論的にあり得ない順となっています。\n");
  say("このままでは、返点が打てないので、漢字%sの%d番と%d番を逆にします。\n",
      sa.sentence.kan_at(second)->kanji, second, first);
}

void report_no_repair(SentenceAnalysis &sa) {
  if (!first_note(sa, SentenceNote::order_repair)) return;
  say("読み方の順が理論的にあり得ない順となっていますが、修正候補が見つかりません。\n");
}

// The check of the walk's order, which also finds the pair to repair; an
// order it rejects that return marks can express all the same (有踰高絶遠者:
// レ after レ inside 一二) needs no repair.
int checked_order() {
  const int c = check_kunjun();
  return c != 0 && !kaeri_pairs_overflowed() && order_expressible() ? 0 : c;
}

}  // namespace

int validate_and_repair(SentenceAnalysis &sa) {
  int c = checked_order();
  // Too many returns to check: the order stands unchecked, not as failing.
  if (kaeri_pairs_overflowed()) return 0;
  if (read_verbose() > 0) {
    std::printf(
        "Is the order of kanji-reading possible from the point of assignment of kaeriten? \n'0' is OK, '1' "
        "is "
        "impossible. In this case %d \n",
        c);
  }
  for (int round = 0; round < kRepairsPerWalk && c != 0; ++round) {
    if (read_verbose() > 0) std::printf("Error %d\n", c);
    erronious_point_in_kunjun();
    const int *pair = swap_pair_return();
    const int first = pair[0];
    const int second = pair[1];
    if (read_verbose() > 0) print_dubious_kaeri();
    if (sa.sentence.kan_at(first) == nullptr || sa.sentence.kan_at(second) == nullptr) {
      report_no_repair(sa);
      break;
    }
    report_repair(sa, first, second);
    swap_kan_index(sa, second, first);
    c = checked_order();
  }
  return c;
}

void report_inexpressible_order() {
  if (!order_expressible()) {
    caution(kanindex_to_str(0, 0), "\nという白文の訓順は、返点で表せないままです\n");
  }
}

void report_penalty(SentenceAnalysis &sa) {
  const int count = penalty_count();
  if (count < 0) {
    if (first_note(sa, SentenceNote::penalty)) {
      caution(kanindex_to_str(0, 0), "\nという白文の語順の確定に大きな問題があるようです\n");
      say("打たれた訓点をよく確認してください おかしい場合 "
          "おかしい訓点(返点)が打たれた漢字にローマ字の'x'をつけて\n");
      say("再度このプログラムを通してみてください\n");
    }
    if (read_verbose() > 0) {
      std::printf("Penalty = %d: So many problems occur in the sentence No. %d\n", count, sentence_number());
    }
  } else if (read_verbose() > 0) {
    std::printf("Penalty = %d: Not so many problems occur in the sentence No. %d\n", count,
                sentence_number());
  }
}

int swap_kan_index(SentenceAnalysis &sa, int a, int b) {
  if (a < 0 || b < 0) return -1;
  kan_entry *x = sa.sentence.kan_at(a);
  kan_entry *y = sa.sentence.kan_at(b);
  if (x == nullptr || y == nullptr) return -1;
  std::swap(x->yomi, y->yomi);
  std::swap(x->yomi2, y->yomi2);
  std::swap(x->okuri, y->okuri);
  std::swap(x->okuri_len, y->okuri_len);
  std::swap(x->okuri_cut, y->okuri_cut);
  std::swap(x->kunjun, y->kunjun);
  return a;
}

}  // namespace ribaso
