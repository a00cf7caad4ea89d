// The corpus rows with their readings typed as teachers also type them: the
// okurigana in katakana, and a doubled kanji written with 々. The .tex must be
// the same as for the readings as given, but for the readings as typed that
// it hands on to the PDF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "driver/driver_test_support.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

std::string run_rows(const std::vector<CorpusRow> &rows, std::string (*reading_of)(const CorpusRow &),
                     int *status) {
  TempDir dir;
  dir.copy_repo_data();
  std::string plain, reading;
  for (const CorpusRow &row : rows) {
    plain += "<" + row.plain + ">\n";
    const std::string r = reading_of(row);
    reading += r + (r.ends_with("。") ? "" : "。") + "\n";
  }
  dir.write("haku.txt", plain);
  dir.write("kun.txt", reading);
  *status = run_ribaso(dir.path(), "haku kun minimal").status;
  return without_typed_readings(read_file(dir / "haku.tex"));
}

std::string as_given(const CorpusRow &row) { return row.reading; }

// Hiragana outside brackets become katakana; readings in brackets stay.
std::string in_katakana(const CorpusRow &row) {
  std::string out;
  int depth = 0;
  for (std::size_t at = 0; at < row.reading.size();) {
    const auto n = static_cast<std::size_t>(std::max(1, char_span(row.reading.c_str() + at)));
    std::string ch = row.reading.substr(at, n);
    if (ch == "(" || ch == "（" || ch == "[") ++depth;
    if ((ch == ")" || ch == "）" || ch == "]") && depth > 0) --depth;
    if (depth == 0 && is_utf_char(ch.c_str()) == kClassHiragana) hira_to_kata(ch.data());
    out += ch;
    at += n;
  }
  return out;
}

// The second of each doubled kanji written as 々.
std::string with_iteration_marks(const CorpusRow &row) {
  std::string out;
  std::string previous;
  for (std::size_t at = 0; at < row.reading.size();) {
    const auto n = static_cast<std::size_t>(std::max(1, char_span(row.reading.c_str() + at)));
    const std::string ch = row.reading.substr(at, n);
    const bool doubled = ch == previous && is_utf_kanji(ch.c_str()) != 0;
    out += doubled ? "々" : ch;
    previous = doubled ? "" : ch;
    at += n;
  }
  return out;
}

TEST(CorpusReadingForms, KatakanaOkuriganaGiveTheSameSheet) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::vector<CorpusRow> rows = read_corpus();
  int given_status = -1, katakana_status = -1;
  const std::string given = run_rows(rows, as_given, &given_status);
  const std::string katakana = run_rows(rows, in_katakana, &katakana_status);
  EXPECT_EQ(katakana_status, given_status);
  EXPECT_TRUE(katakana == given) << "the sheets differ";
}

TEST(CorpusReadingForms, DoubledKanjiWrittenWithTheIterationMarkGiveTheSameSheet) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  std::vector<CorpusRow> rows;
  for (const CorpusRow &row : read_corpus()) {
    if (with_iteration_marks(row) != row.reading) rows.push_back(row);
  }
  ASSERT_FALSE(rows.empty());
  int given_status = -1, marked_status = -1;
  const std::string given = run_rows(rows, as_given, &given_status);
  const std::string marked = run_rows(rows, with_iteration_marks, &marked_status);
  EXPECT_EQ(marked_status, given_status);
  EXPECT_EQ(marked, given);
}

}  // namespace
}  // namespace ribaso::test
