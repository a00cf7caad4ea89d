#include "order/order_expressible.h"

#include <algorithm>

#include "sentence/sentence_model.h"

namespace ribaso {
namespace {

// The places of `orders` sorted by order. The orders are most often 1 … n,
// each once: then each place goes straight to its slot; only other orders
// (gaps, repeats) need the sort.
void places_in_reading_order(const int *orders, int n, int *by_order) {
  std::fill(by_order, by_order + n, -1);
  bool permutation = true;
  for (int i = 0; i < n && permutation; ++i) {
    const int slot = orders[i] - 1;
    permutation = slot < n && by_order[slot] < 0;
    if (permutation) by_order[slot] = i;
  }
  if (permutation) return;
  for (int i = 0; i < n; ++i) by_order[i] = i;
  std::sort(by_order, by_order + n, [&](int a, int b) { return orders[a] < orders[b]; });
}

}  // namespace

bool order_expressible() {
  // The read kanji only, each with its order: places 0, 1, … in text order.
  int orders[kMaxEntries];
  int n = 0;
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (e->kunjun > 0 && n < kMaxEntries) orders[n++] = e->kunjun;
  }
  int by_order[kMaxEntries];  // places in reading order
  places_in_reading_order(orders, n, by_order);
  int waiting[kMaxEntries];  // places passed over, the last one on top
  int depth = 0;
  int frontier = 0;  // the first place not yet reached going down
  for (int t = 0; t < n;) {
    const int p = by_order[t];
    if (p >= frontier) {
      for (int q = frontier; q < p; ++q) waiting[depth++] = q;
      frontier = p + 1;
      ++t;
      continue;
    }
    if (depth == 0 || waiting[depth - 1] < p) return false;
    const int run = waiting[depth - 1] - p + 1;
    if (run > depth || t + run > n) return false;
    for (int k = 0; k < run; ++k) {
      if (waiting[depth - run + k] != p + k || by_order[t + k] != p + k) return false;
    }
    depth -= run;
    t += run;
  }
  return true;
}

}  // namespace ribaso
