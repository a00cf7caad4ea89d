// Whole runs of ribaso with the shipped lexicon on classical sentences read
// as school editions read them, in historical kana (a few in modern kana): every row of
// fixtures/lexicon/school_readings.tsv must come out with its return marks,
// hyphens, readings of kana-written and re-read characters, and okurigana.
// A wrong or missing table entry shows here as the sentence it breaks.
#include <gtest/gtest.h>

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
  std::vector<Example> out;
  for (std::vector<std::string> f : table_rows("lexicon/school_readings.tsv")) {
    f.resize(4);
    out.push_back({f[0], f[1], f[2], f[3]});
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
    const SentenceRun s = run_sentence(dir, e.plain, e.reading);
    ASSERT_EQ(s.run.status, 0) << s.run.output;
    EXPECT_TRUE(s.written == e.expected) << "got  " << s.written << "\nwant " << e.expected;
    EXPECT_FALSE(contains(s.run.output, "再読文字ではない")) << s.run.output;
  }
}

}  // namespace
}  // namespace ribaso::test
