// Warnings about the plain text's document lines, named by file and line.
#include "sentence/document_warning.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/format_text.h"
#include "base/run_state.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_state.h"

namespace ribaso {

void set_document_messages_quiet(bool quiet) { sentence_globals().document_messages_quiet = quiet; }

void document_notice(const char *text) {
  if (!sentence_globals().document_messages_quiet) std::fputs(text, stdout);
}

// The message is expanded first and then handed to say as an argument, so a percent sign in text
// quoted from the document is not read as a format again.
void document_warn(const char *format, ...) {
  if (sentence_globals().document_messages_quiet) return;
  va_list args;
  va_start(args, format);
  const std::string text = format_text(format, args);
  va_end(args);
  // With a null or empty file name, 白文 stands in its place.
  const char *file = read_haku_file_name();
  say("%sの%d行目: %s", file && *file ? file : "白文", read_haku_line_no(), text.c_str());
}

}  // namespace ribaso
