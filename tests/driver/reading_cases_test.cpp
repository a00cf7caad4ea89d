// Whole runs of ribaso with the shipped lexicon on the sentences of
// fixtures/analysis/reading_cases.tsv, each once analysed wrongly: each must
// come out as printed, with its exit status and with exactly the message it
// calls for, or none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

struct Case {
  std::string name, plain, reading, expected, status, message;
};

std::vector<Case> read_cases() {
  std::vector<Case> out;
  for (std::vector<std::string> f : table_rows("analysis/reading_cases.tsv")) {
    f.resize(6);
    out.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  return out;
}

std::size_t occurrences(const std::string &text, const std::string &piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// What a run may say about a sentence, beyond the progress lines.
const char *const kSentenceNotes[] = {"第1文",      "回目に成功しました", "番目の漢字", "返り点が打てません",
                                      "訓点が妥当", "中止します",         "中断します"};

// The message column writes a line end as \n; "-" is no message.
std::string unescaped(const std::string &message) {
  if (message == "-") return "";
  std::string out;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message.compare(i, 2, "\\n") == 0) {
      out += '\n';
      ++i;
    } else {
      out += message[i];
    }
  }
  return out;
}

TEST(ReadingCases, EachSentenceComesOutAsPrintedWithTheMessageItCallsFor) {
  const std::vector<Case> cases = read_cases();
  ASSERT_FALSE(cases.empty());
  TempDir dir;
  dir.copy_repo_data();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name + " " + c.plain);
    const SentenceRun s = run_sentence(dir, c.plain, c.reading);
    const RunResult &r = s.run;
    EXPECT_EQ(std::to_string(r.status), c.status) << r.output;
    EXPECT_TRUE(s.written == c.expected) << "got  " << s.written << "\nwant " << c.expected;
    // The message once, and nothing else said about the sentence before the
    // summary of problem sentences that ends the run.
    const std::string message = unescaped(c.message);
    const std::string said = r.output.substr(0, r.output.find("問題のあった文が"));
    if (!message.empty()) {
      EXPECT_EQ(occurrences(said, message), 1u) << r.output;
    }
    for (const char *note : kSentenceNotes)
      EXPECT_EQ(occurrences(said, note), occurrences(message, note)) << note << "\n" << r.output;
  }
}

}  // namespace
}  // namespace ribaso::test
