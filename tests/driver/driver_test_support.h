// Helpers for the black-box tests of the ribaso binary: the exact texts the
// program prints before and around a run, and fixtures copied into a
// temporary working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "driver/banner.h"
#include "driver/usage.h"
#include "support/test_support.h"

namespace ribaso::test {

inline std::string printed_by(void (*print)()) {
  testing::internal::CaptureStdout();
  print();
  return testing::internal::GetCapturedStdout();
}

// The lines every run prints before it reads the command line; a folder
// without data/ names no data folder and opens no log.
inline std::string run_head(const TempDir &dir, bool with_data) {
  std::string cwd = std::filesystem::canonical(dir.path()).string();
  std::string head = printed_by(message) + "Executable Dir = " + cwd + "\n";
  if (!with_data) return head;
  return head + "Data Dir = " + cwd + "/data (working directory)\n" + "ログファイルは" + cwd +
         "/data/の中にribaso.logという名で保存されます。\n";
}

inline std::string fixture(const std::string &name) {
  return read_file(std::filesystem::path(RIBASO_FIXTURES) / "driver" / name);
}

// The character argument of every character macro, in output order.
inline std::string typeset_characters(const std::string &tex) {
  static const std::regex macro(R"(\\[A-Z]*KAN(?:\[[^\]]*\])?\{([^}]*)\})");
  std::string chars;
  for (std::sregex_iterator it(tex.begin(), tex.end(), macro), end; it != end; ++it) chars += (*it)[1].str();
  return chars;
}

// The typeset sentences of `tex`, in order: each holds the macro calls of its
// characters (with their hyphens), up to and including its 。.
inline std::vector<std::string> typeset_sentences(const std::string &tex) {
  static const std::regex call(R"(\\CL|\\[A-Z]*KAN(?:\[[^\]]*\])?\{([^{}]*)\}(?:\{[^{}]*\})*)");
  std::vector<std::string> sentences(1);
  for (std::sregex_iterator it(tex.begin(), tex.end(), call), end; it != end; ++it) {
    sentences.back() += (*it)[0].str();
    if ((*it)[1].str() == "。") sentences.emplace_back();
  }
  if (sentences.back().empty()) sentences.pop_back();
  return sentences;
}

}  // namespace ribaso::test
