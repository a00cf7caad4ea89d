// The numbers written after "=" in settings, mode texts and document commands.
#include "text/eq_number.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace ribaso {

int read_eq_number(const char *eq, double *value, const char **end) {
  if (!eq || *eq != '=') return 1;
  char *after = nullptr;
  const double v = std::strtod(eq + 1, &after);
  // strtod accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all three.
  if (after == eq + 1 || !std::isfinite(v)) return 1;
  *value = v;
  if (end) *end = after;
  return 0;
}

int read_eq_int(const char *eq, int *value) {
  if (!eq || *eq != '=') return 1;
  char *end = nullptr;
  // strtol never clears errno, so a stale ERANGE would refuse a good number.
  errno = 0;
  const long v = std::strtol(eq + 1, &end, 10);
  // With a 64-bit long, 3000000000 parses without ERANGE; the INT_MAX test refuses it.
  if (end == eq + 1 || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 1;
  *value = static_cast<int>(v);
  return 0;
}

}  // namespace ribaso
