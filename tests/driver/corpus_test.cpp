// Runs the shared kanbun corpus through the binary when it is present next to
// the repository: every row becomes one passage and one reading sentence, and
// the output must hold one character macro per character of the plain text,
// in text order, with every row counted as a section and a sentence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

struct CorpusRow {
  std::string plain;
  std::string reading;
};

fs::path corpus_file() { return repo_root() / ".." / "shared" / "corpus" / "prose-dev.tsv"; }

std::vector<CorpusRow> read_corpus() {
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
    rows.push_back(row);
  }
  return rows;
}

TEST(Corpus, EveryCharacterOfEveryRowIsTypesetInOrder) {
  if (!fs::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::vector<CorpusRow> rows = read_corpus();
  ASSERT_FALSE(rows.empty());

  TempDir dir;
  dir.copy_repo_data();
  std::string plain, reading, expected;
  for (const CorpusRow &row : rows) {
    plain += "<" + row.plain + ">\n";
    const bool ends_with_stop = row.reading.size() >= 3 && row.reading.ends_with("。");
    reading += row.reading + (ends_with_stop ? "" : "。") + "\n";
    expected += row.plain;
  }
  dir.write("haku.txt", plain);
  dir.write("kun.txt", reading);

  const RunResult result = run_ribaso(dir.path(), "haku kun minimal");
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(typeset_characters(read_file(dir / "haku.tex")), expected);
  const std::string count = std::to_string(rows.size());
  EXPECT_TRUE(contains(result.output, count + "節を処理しました\n")) << result.output;
  EXPECT_TRUE(contains(result.output, count + " 文を処理しました。\n")) << result.output;
}

}  // namespace
}  // namespace ribaso::test
