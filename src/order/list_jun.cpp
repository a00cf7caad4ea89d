// list_jun: per position of the sentence its reading order, the position read
// right before it and the numbering of the backward jumps; the lookups on it
// and its -v listing. Reads kan_index; writes the list of kunjun_state.
#include <algorithm>
#include <cstdio>

#include "order/kunjun_state.h"
#include "order/my_math.h"

namespace ribaso {
namespace {

// Every check looks up each order of the sentence, some of them twice, so
// the lookups go through tables rather than a scan each.
void index_orders(kunjun_state &s) {
  const int top = s.max_kunjun < kListJunSentinelJun ? s.max_kunjun : kListJunSentinelJun;
  std::fill(s.first_with_order, s.first_with_order + top + 1, -1);
  for (int i = s.list_length - 1; i >= 0; --i) {
    const int jun = s.list_jun[i].jun;
    if (jun > 0 && jun <= top) s.first_with_order[jun] = i;
  }
}

void index_pres(kunjun_state &s) {
  std::fill(s.first_with_pre, s.first_with_pre + s.list_length, -1);
  for (int i = s.list_length - 1; i >= 0; --i) {
    const int pre = s.list_jun[i].pre;
    if (pre >= 0 && pre < s.list_length) s.first_with_pre[pre] = i;
  }
}

// A position from a table, if the scan up to `count` reaches it.
int within(int position, int count) { return position < count ? position : -1; }

}  // namespace

int init_list_jun() {
  kunjun_state &s = kunjun_globals();
  int n = 0;
  for (; const kan_entry *e = get_kan_index(n); ++n) {
    // A code without a prime factor (1, past the prime table) names no kanji.
    int prime = e->dup > 0 ? simple_factorization(e->dup) : 0;
    s.list_jun[n] = {n, e->kunjun, -1, -1, 0, prime > 1 ? prime : 0};
  }
  s.list_jun[n].no = 0;
  s.list_jun[n].jun = kListJunSentinelJun;
  s.list_length = n;
  s.max_kunjun = find_max_kunjun(n);
  index_orders(s);

  int count = 0;
  for (int j = 0; j < n; ++j) {
    list_jun_entry &x = s.list_jun[j];
    if (x.jun <= 0) {
      x.jun = 0;
      continue;
    }
    x.pre = find_kunjun(x.jun - 1, s.max_kunjun, n);
    x.post = j;
    if (j < x.pre) x.kaeri_num = ++count;
  }
  index_pres(s);
  return n;
}

int find_kunjun(int order, int max, int count) {
  const kunjun_state &s = kunjun_globals();
  // Orders above the sentinel's cannot be reached and have no table slot.
  if (order > max || order <= 0 || order > kListJunSentinelJun || order > s.max_kunjun) return -1;
  return within(s.first_with_order[order], count);
}

int find_pre(int position, int count) {
  // A position that does not exist has no entry read after it.
  const kunjun_state &s = kunjun_globals();
  if (position < 0 || position >= s.list_length) return -1;
  return within(s.first_with_pre[position], count);
}

int find_max_kunjun(int count) {
  const kunjun_state &s = kunjun_globals();
  int max = 1;
  for (int i = 0; i < count && i < kMaxEntries; ++i) {
    if (s.list_jun[i].jun > max) max = s.list_jun[i].jun;
  }
  return max;
}

void print_list_jun() {
  const kunjun_state &s = kunjun_globals();
  for (int i = 0; i < s.list_length; ++i) {
    const list_jun_entry &x = s.list_jun[i];
    const kan_entry *e = get_kan_index(i);
    std::printf("No. %02d:%s: jun = %02d, pair = (%02d : %2d), kaeri_num= %d jufuku = %09ld \n", x.no,
                e != nullptr ? e->kanji : "???", x.jun, x.pre, x.post, x.kaeri_num,
                static_cast<long>(x.jufuku));
  }
}

}  // namespace ribaso
