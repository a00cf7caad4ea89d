// Name lookups over the fixed-entry tables of tex_tables.h.
#include "tex/table_lookup.h"

#include <cstring>

namespace ribaso {

int find_list(const char *text, const char (*table)[kNameSize], int count, int after_eq) {
  if (!text) return -1;
  for (int i = 0; i < count; ++i) {
    // Table order decides, not position in text: with moji_size_kan, "より小" gives 0, because that
    // entry stands before "小", which the text also contains.
    const char *at = std::strstr(text, table[i]);
    if (!at) continue;
    if (after_eq <= 0) return i;
    // at > text keeps at[-1] from reading before the text.
    if (at > text && at[-1] == '=') return i;
  }
  return -1;
}

int find_com_index(const char *text, const char (*table)[kNameSize], int count) {
  if (!text || !*text) return -1;
  for (int i = 0; i < count; ++i) {
    const std::size_t n = std::strlen(table[i]);
    if (n > 0 && std::strncmp(text, table[i], n) == 0) return i;
  }
  return -1;
}

}  // namespace ribaso
