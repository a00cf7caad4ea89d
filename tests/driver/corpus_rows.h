// The rows of the shared kanbun corpus next to the repository, and the
// plain and reading texts that make every row one passage and one sentence.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace ribaso::test {

struct CorpusRow {
  std::string plain;
  std::string reading;
  std::string reading_order;
};

inline std::filesystem::path corpus_file() {
  return repo_root() / ".." / "shared" / "corpus" / "prose-dev.tsv";
}

inline std::vector<CorpusRow> read_corpus() {
  std::ifstream in(corpus_file());
  std::vector<CorpusRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id;
    CorpusRow row;
    std::getline(fields, id, '\t');
    std::getline(fields, row.plain, '\t');
    std::getline(fields, row.reading, '\t');
    std::string skipped;
    for (int column = 0; column < 3; ++column)
      std::getline(fields, skipped, '\t');  // marks, okurigana, kunten
    std::getline(fields, row.reading_order, '\t');
    rows.push_back(row);
  }
  return rows;
}

// How often `part` stands in `text`.
inline std::size_t count_of(const std::string &text, const std::string &part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// One sentence in each text, without quotations that change where it ends.
inline bool single_sentence(const CorpusRow &row) {
  const bool plain_ends = row.plain.ends_with("。") && count_of(row.plain, "。") == 1;
  const bool reading_ends = count_of(row.reading, "。") == (row.reading.ends_with("。") ? 1U : 0U);
  const std::string both = row.plain + row.reading;
  return plain_ends && reading_ends && both.find("「") == std::string::npos &&
         both.find("『") == std::string::npos;
}

// Every row as a passage of the plain text, and its reading as one sentence.
inline std::string corpus_plain_text(const std::vector<CorpusRow> &rows) {
  std::string plain;
  for (const CorpusRow &row : rows) plain += "<" + row.plain + ">\n";
  return plain;
}

inline std::string corpus_reading_text(const std::vector<CorpusRow> &rows) {
  std::string reading;
  for (const CorpusRow &row : rows) reading += row.reading + (row.reading.ends_with("。") ? "" : "。") + "\n";
  return reading;
}

}  // namespace ribaso::test
