// list_jun: per position of the sentence its reading order, the position read
// right before it and the numbering of the backward jumps; the lookups on it
// and its -v listing. Reads kan_index; writes the list of kunjun_state.
#include <cstdio>

#include "order/kunjun_state.h"
#include "order/my_math.h"

namespace ribaso {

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
  return n;
}

int find_kunjun(int order, int max, int count) {
  if (order > max || order <= 0) return -1;
  const kunjun_state &s = kunjun_globals();
  for (int i = 0; i < count && i < kMaxEntries; ++i) {
    if (s.list_jun[i].jun == order) return i;
  }
  return -1;
}

int find_pre(int position, int count) {
  // A position that does not exist has no entry read after it.
  if (position < 0) return -1;
  const kunjun_state &s = kunjun_globals();
  for (int i = 0; i < count && i < kMaxEntries; ++i) {
    if (s.list_jun[i].pre == position) return i;
  }
  return -1;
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
