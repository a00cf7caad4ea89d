// Helpers of the TeX generator tests: a fixture that starts every test from
// fresh state, stdout capture, and feeding document text the way the
// plain-text reader does.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include "sentence/document_text.h"
#include "sentence/passage_mode.h"
#include "sentence/sentence_model.h"
#include "support/test_support.h"
#include "tex/document_line.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "text/utf_char.h"

namespace ribaso::test {

class TexTest : public testing::Test {
 protected:
  void SetUp() override {
    reset_tex_state();
    reset_sentence_state();
  }
  void TearDown() override {
    reset_tex_state();
    reset_sentence_state();
  }
};

// What body writes to standard output.
inline std::string stdout_of(const std::function<void()> &body) {
  testing::internal::CaptureStdout();
  body();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

// Hands text to read_text character by character, starting a new line after
// every line end, and writes each completed line into out the way the reader
// and the TeX writer do; returns the result of the last line written.
inline int feed_document(FILE *out, const std::string &text) {
  int start = 1;
  int result = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto n = static_cast<std::size_t>(one_character(static_cast<unsigned char>(text[i])));
    std::string ch = text.substr(i, n);
    i += n;
    start = read_text(ch.data(), start);
    if (start != 1) continue;
    for (const DocumentCommand &c : parse_document_line(get_ori_line(), read_haku_line_no()))
      result = write_document_line(out, c);
  }
  return result;
}

}  // namespace ribaso::test
