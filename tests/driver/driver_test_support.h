// Helpers for the black-box tests of the ribaso binary: the exact texts the
// program prints before and around a run, and fixtures copied into a
// temporary working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/banner.h"
#include "driver/usage.h"
#include "support/test_support.h"
#include "text/utf_char.h"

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

// The rows of a tab-separated fixture table, each cut into its fields;
// empty lines and lines starting with # are left out.
inline std::vector<std::vector<std::string>> table_rows(const std::string &relative) {
  std::ifstream in(std::filesystem::path(RIBASO_FIXTURES) / relative);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string f; std::getline(fields, f, '\t');) row.push_back(f);
    rows.push_back(row);
  }
  return rows;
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

// `tex` without the lines that carry each passage's reading text as typed,
// for comparing sheets of readings typed in different forms.
inline std::string without_typed_readings(const std::string &tex) {
  static const std::regex line(R"(\\ribasoreading\{[0-9A-F\n]*\}\n)");
  return std::regex_replace(tex, line, "");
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

inline std::string hiragana(std::string kana) {
  kata_to_hira(kana.data());
  return kana;
}

inline std::string spelled_mark(const std::string &mark) {
  if (mark == "\\IR") return "一レ";
  if (mark == "\\JR") return "上レ";
  if (mark == "\\KR") return "甲レ";
  if (mark == "\\TR") return "天レ";
  return mark;
}

// The characters of a .tex in the notation of the example tables: the
// kanji, {reading/second reading}, (okurigana in hiragana), [mark], and -
// for a hyphen to the next character.
inline std::string as_written(const std::string &tex) {
  static const std::regex macro(
      R"(\\[A-Z]*KAN(?:\[[^\]]*\])?\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}(?:\{[^{}]*\{[^}]*\}\})?(\\CL)?)");
  std::string out;
  for (std::sregex_iterator it(tex.begin(), tex.end(), macro), end; it != end; ++it) {
    const std::smatch &m = *it;
    const std::string yomi = hiragana(m[2]), yomi2 = hiragana(m[4]),
                      okuri = hiragana(m[3].str() + m[5].str());
    out += m[1].str();
    if (!yomi.empty() || !yomi2.empty()) out += "{" + yomi + (yomi2.empty() ? "" : "/" + yomi2) + "}";
    if (!okuri.empty()) out += "(" + okuri + ")";
    if (m[6].length() > 0) out += "[" + spelled_mark(m[6]) + "]";
    if (m[7].matched) out += "-";
  }
  return out;
}

// One run of ribaso on a passage of one sentence and its reading, in `dir`
// (which holds the data folder): the run and its characters as written.
struct SentenceRun {
  RunResult run;
  std::string written;
};
inline SentenceRun run_sentence(const TempDir &dir, const std::string &plain, const std::string &reading) {
  dir.write("h.txt", "<" + plain + ">\n");
  dir.write("k.txt", reading + "\n");
  SentenceRun out{run_ribaso(dir.path(), "h k minimal"), ""};
  out.written = as_written(read_file(dir / "h.tex"));
  return out;
}

}  // namespace ribaso::test
