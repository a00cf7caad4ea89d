// The rows of the shared kanbun corpus, read at run time when the corpus lies
// next to the repository; tests that use it skip without it.
#pragma once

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

}  // namespace ribaso::test
