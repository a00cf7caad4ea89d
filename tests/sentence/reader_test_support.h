// Helpers of the reader tests: a whole plain text or reading text run through
// its reader the way the driver does, with what the reader returned, what it
// reported to the sheet sink and what it printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sentence/sentence_model.h"
#include "sentence/sheet_sink.h"
#include "sentence/text_readers.h"
#include "support/test_support.h"

namespace ribaso::test {

// The reports of the reader as text: each document line as read, and
// "<passage>" where a passage opens.
class SheetTrace final : public SheetSink {
 public:
  std::string text;

  void document_command(const DocumentCommand &command) override { text += command.line; }
  void passage_open(const PassageMode &) override { text += "<passage>"; }
  void sentence(const SheetSentence &) override { text += "<sentence>"; }
  void passage_close() override { text += "<close>"; }
};

struct PlainRun {
  std::string calls;    // one entry per call, joined by "|"; see read_plain_text
  std::string sheet;    // what the reader reported (SheetTrace)
  std::string printed;  // standard output
};

// Calls read_buf_kan until the file has ended. A sentence is listed as it
// came back; a NULL as "<" when a passage has just opened, ">" when one has
// just closed, "$" at the end of the file, and "0" for a stretch of a passage
// that held no sentence.
inline PlainRun read_plain_text(const std::string &text) {
  PlainRun run;
  FILE *haku = stream_from(text);
  testing::internal::CaptureStdout();
  SheetTrace sheet;
  for (int call = 0; call < 10000 && get_file_end_flag() == 0; ++call) {
    const int passages_before = read_read_num();
    const char *s = read_buf_kan(haku, sheet);
    if (!run.calls.empty()) run.calls += "|";
    if (s != nullptr) {
      run.calls += s;
    } else if (get_file_end_flag() == 1) {
      run.calls += "$";
    } else if (get_kan_haku_flag() == 0) {
      run.calls += ">";
    } else {
      run.calls += read_read_num() > passages_before ? "<" : "0";
    }
  }
  run.sheet = sheet.text;
  run.printed = testing::internal::GetCapturedStdout();
  std::fclose(haku);
  return run;
}

struct ReadingRun {
  std::string sentences;  // every sentence returned, joined by "|"
  std::string printed;
};

// Calls read_buf_kun until it answers NULL.
inline ReadingRun read_reading_text(const std::string &text) {
  ReadingRun run;
  FILE *kun = stream_from(text);
  testing::internal::CaptureStdout();
  for (int call = 0; call < 10000; ++call) {
    const char *s = read_buf_kun(kun);
    if (s == nullptr) break;
    if (call > 0) run.sentences += "|";
    run.sentences += s;
  }
  run.printed = testing::internal::GetCapturedStdout();
  std::fclose(kun);
  return run;
}

}  // namespace ribaso::test
