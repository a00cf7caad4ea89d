// Lookups on the reading orders of a sentence: the penalty a walk left in
// `tuduki`, the nearest neighbour that has an order, and the run of
// consecutive orders beside a position. Reads kan_index only.
#include "order/my_math.h"
#include "sentence/sentence_model.h"

namespace ribaso {

int penalty_count() {
  int sum = 0;
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) sum += e->tuduki;
  return sum;
}

int immediate_kun(int pos, int step) {
  if (step == 0) return 0;
  // The offset doubles, so the neighbours next to pos are probed first and far ones sparsely.
  for (int offset = step; const kan_entry *e = get_kan_index(pos + offset); offset *= 2) {
    if (e->kunjun >= 0) return e->kunjun;
  }
  return 0;
}

int immediate_index(int pos, int step) {
  if (step == 0) return -1;
  for (int offset = step; const kan_entry *e = get_kan_index(pos + offset); offset *= 2) {
    if (e->kunjun > 0) return pos + offset;
  }
  return -1;
}

int kunjun_around_index(int pos, int bound, int step) {
  if (step != 1 && step != -1) return -1;
  if (pos + step < 0) return -1;
  int result = pos;
  int wanted = immediate_kun(pos, step);
  int e = pos + step;
  while (const kan_entry *entry = get_kan_index(e)) {
    if (entry->kunjun == wanted && wanted * step > bound * step) {
      result = e;
      wanted -= step;
      e = pos + step;
    } else {
      e += step;
    }
  }
  return result;
}

}  // namespace ribaso
