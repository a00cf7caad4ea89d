/*
 * Formats in two passes over the same arguments, first measuring, then writing.
 */
#include "base/format_text.h"

#include <cstdio>

namespace ribaso {

std::string format_text(const char *format, va_list args) {
  // Measuring uses up its list, so it gets a copy and args stays fresh for writing.
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, again);
  va_end(again);
  if (n <= 0) return std::string();
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

}  // namespace ribaso
