// Formats a warning once and sends the same text to the console and the log.
#include "tex/tex_message.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/format_text.h"
#include "base/run_state.h"
#include "sentence/sentence_model.h"

namespace ribaso {

namespace {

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
