// Prints a message of the readers or the model on standard output and writes
// the same text to the log.
#include "sentence/sentence_messages.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/format_text.h"
#include "base/run_state.h"

namespace ribaso {

void sentence_message(const char *format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = format_text(format, args);
  va_end(args);
  std::fputs(text.c_str(), stdout);
  log_write(text.c_str());
}

}  // namespace ribaso
