// Name lookups over the fixed-entry tables of tex_tables.h, and the numbers
// written after "=" in settings and document commands.
#include "tex/table_lookup.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ribaso {

// Table order decides, not the position in text. An empty entry is found at the start of any text,
// so it matches when after_eq is 0.
int find_list(const char *text, const char (*table)[kNameSize], int count, int after_eq) {
  if (!text) return -1;
  for (int i = 0; i < count; ++i) {
    const char *at = std::strstr(text, table[i]);
    if (!at) continue;
    if (after_eq <= 0) return i;
    if (at > text && at[-1] == '=') return i;
  }
  return -1;
}

int find_com_index(const char *text, const char (*table)[kNameSize], int count) {
  if (!text || !*text) return -1;
  for (int i = 0; i < count; ++i) {
    const std::size_t n = std::strlen(table[i]);
    // The first match wins, so an entry that begins a longer one must stand after it in the table.
    if (n > 0 && std::strncmp(text, table[i], n) == 0) return i;
  }
  return -1;
}

}  // namespace ribaso

namespace ribaso {

int read_eq_number(const char *eq, double *value, const char **end) {
  if (!eq || *eq != '=') return 1;
  char *after = nullptr;
  const double v = std::strtod(eq + 1, &after);
  // strtod also accepts "inf" and "nan" and returns infinity on overflow; isfinite refuses all of
  // these.
  if (after == eq + 1 || !std::isfinite(v)) return 1;
  *value = v;
  if (end) *end = after;
  return 0;
}

int read_eq_int(const char *eq, int *value) {
  if (!eq || *eq != '=') return 1;
  char *end = nullptr;
  // strtol sets errno only on failure, so an old ERANGE would refuse a good number. Reading stops
  // at the first non-digit: "=12.5" gives 12.
  errno = 0;
  const long v = std::strtol(eq + 1, &end, 10);
  if (end == eq + 1 || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 1;
  *value = static_cast<int>(v);
  return 0;
}

}  // namespace ribaso
