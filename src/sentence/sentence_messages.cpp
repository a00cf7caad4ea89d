// Prints a message of the readers or the model on standard output and writes
// the same text to the log.
#include "sentence/sentence_messages.h"

#include <cstdarg>
#include <cstdio>

#include "base/run_state.h"

namespace ribaso {

namespace {

// A message holds a file name (kPathSize) and a line of Japanese text.
constexpr int kMessageSize = 1024;

}  // namespace

void sentence_message(const char *format, ...) {
  char text[kMessageSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::fputs(text, stdout);
  log_write(text);
}

}  // namespace ribaso
