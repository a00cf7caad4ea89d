#include "order/order_expressible.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "sentence/sentence_model.h"

namespace ribaso {

bool order_expressible() {
  // The read kanji only, each with its order: places 0, 1, … in text order.
  std::vector<int> orders;
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (e->kunjun > 0) orders.push_back(e->kunjun);
  }
  const std::size_t n = orders.size();
  std::vector<std::size_t> by_order(n);
  for (std::size_t i = 0; i < n; ++i) by_order[i] = i;
  std::sort(by_order.begin(), by_order.end(),
            [&](std::size_t a, std::size_t b) { return orders[a] < orders[b]; });
  std::vector<std::size_t> waiting;
  std::size_t frontier = 0;  // the first place not yet reached going down
  for (std::size_t t = 0; t < n;) {
    const std::size_t p = by_order[t];
    if (p >= frontier) {
      for (std::size_t q = frontier; q < p; ++q) waiting.push_back(q);
      frontier = p + 1;
      ++t;
      continue;
    }
    if (waiting.empty() || waiting.back() < p) return false;
    const std::size_t run = waiting.back() - p + 1;
    if (run > waiting.size() || t + run > n) return false;
    for (std::size_t k = 0; k < run; ++k) {
      if (waiting[waiting.size() - run + k] != p + k || by_order[t + k] != p + k) return false;
    }
    waiting.resize(waiting.size() - run);
    t += run;
  }
  return true;
}

}  // namespace ribaso
