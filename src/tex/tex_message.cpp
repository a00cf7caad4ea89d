// Formats a warning once and sends the same text to the console and the log.
#include "tex/tex_message.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/run_state.h"
#include "sentence/sentence_model.h"

namespace ribaso {

namespace {

__attribute__((format(printf, 1, 0))) std::string format_text(const char *format, va_list args) {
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

void emit(const std::string &text) {
  std::printf("%s", text.c_str());
  log_write(text.c_str());
}

}  // namespace

void tex_warn(const char *format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = format_text(format, args);
  va_end(args);
  emit(text);
}

void document_warn(const char *format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = format_text(format, args);
  va_end(args);
  const char *file = read_haku_file_name();
  emit(std::string(file && *file ? file : "白文") + "の" + std::to_string(read_haku_line_no()) + "行目: " +
       text);
}

}  // namespace ribaso
