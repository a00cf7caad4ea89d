// printf-style formatting into a string of whatever length the text needs,
// for messages that hold paths and sentences of any size.
#pragma once

#include <cstdarg>
#include <string>

namespace ribaso {

__attribute__((format(printf, 1, 0))) std::string format_text(const char *format, va_list args);

}  // namespace ribaso
