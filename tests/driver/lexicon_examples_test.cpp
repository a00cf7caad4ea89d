// Whole runs of ribaso with the shipped lexicon on classical sentences read
// as school editions read them, in historical kana (a few in modern kana): every row of
// fixtures/lexicon/school_readings.tsv must come out with its return marks,
// hyphens, readings of kana-written and re-read characters, and okurigana.
// A wrong or missing table entry shows here as the sentence it breaks.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

struct Example {
  std::string source, plain, reading, expected;
};

std::vector<Example> read_examples() {
  std::ifstream in(std::filesystem::path(RIBASO_FIXTURES) / "lexicon" / "school_readings.tsv");
  std::vector<Example> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Example e;
    std::getline(fields, e.source, '\t');
    std::getline(fields, e.plain, '\t');
    std::getline(fields, e.reading, '\t');
    std::getline(fields, e.expected, '\t');
    out.push_back(e);
  }
  return out;
}

TEST(LexiconExamples, SchoolEditionReadingsComeOutAsPrinted) {
  const std::vector<Example> examples = read_examples();
  ASSERT_GT(examples.size(), 50u);
  TempDir dir;
  dir.copy_repo_data();
  for (const Example &e : examples) {
    SCOPED_TRACE(e.source + " " + e.plain);
    dir.write("h.txt", "<" + e.plain + ">\n");
    dir.write("k.txt", e.reading + "\n");
    const RunResult r = run_ribaso(dir.path(), "h k minimal");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string got = as_written(read_file(dir / "h.tex"));
    EXPECT_TRUE(got == e.expected) << "got  " << got << "\nwant " << e.expected;
    EXPECT_FALSE(contains(r.output, "再読文字ではない")) << r.output;
  }
}

}  // namespace
}  // namespace ribaso::test
