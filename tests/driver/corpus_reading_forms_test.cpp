// The corpus rows with their readings typed as teachers also type them: the
// okurigana in katakana, a doubled kanji written with 々, and ruby over the
// kanji. The .tex must be the same as for the readings as given, the ruby
// added as readings, but for the readings as typed that it hands on to the
// PDF.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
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
    // At least one byte is taken, so the loop moves on whatever the span function returns.
    const auto n = static_cast<std::size_t>(std::max(1, char_span(row.reading.c_str() + at)));
    std::string ch = row.reading.substr(at, n);
    if (ch == "(" || ch == "（" || ch == "[") ++depth;
    // A closing bracket without an opening one leaves the depth at 0 instead of turning conversion
    // off for the rest.
    if ((ch == ")" || ch == "）" || ch == "]") && depth > 0) --depth;
    // The change can be made in place because hiragana and katakana both take three bytes in
    // UTF-8.
    if (depth == 0 && is_utf_char(ch.c_str()) == kClassHiragana) hira_to_kata(ch.data());
    out += ch;
    at += n;
  }
  return out;
}

// The second of each doubled kanji written as 々.
std::string with_iteration_marks(const std::string &text) {
  std::string out;
  std::string previous;
  for (std::size_t at = 0; at < text.size();) {
    const auto n = static_cast<std::size_t>(std::max(1, char_span(text.c_str() + at)));
    const std::string ch = text.substr(at, n);
    const bool doubled = ch == previous && is_utf_kanji(ch.c_str()) != 0;
    out += doubled ? "々" : ch;
    previous = doubled ? "" : ch;
    at += n;
  }
  return out;
}

std::string with_iteration_marks(const CorpusRow &row) { return with_iteration_marks(row.reading); }

// Every run of kanji given a ruby of one kana a kanji, in turn as ｜漢字《ふふ》
// and as 漢字《フフ》 (the run before 《); `kanji` counts the kanji under a ruby.
std::string with_ruby(const std::string &reading, std::size_t *kanji) {
  std::string out;
  bool bar = true;
  for (std::size_t at = 0; at < reading.size();) {
    std::size_t end = at;
    std::string kana;
    while (end < reading.size() && is_utf_kanji(reading.c_str() + end) != 0) {
      end += static_cast<std::size_t>(char_span(reading.c_str() + end));
      kana += bar ? "ふ" : "フ";
      ++*kanji;
    }
    if (end > at) {
      out += (bar ? "｜" : "") + reading.substr(at, end - at) + "《" + kana + "》";
      bar = !bar;
      at = end;
      continue;
    }
    const auto n = static_cast<std::size_t>(std::max(1, char_span(reading.c_str() + at)));
    out += reading.substr(at, n);
    at += n;
  }
  return out;
}

std::string with_ruby(const CorpusRow &row) {
  std::size_t kanji = 0;
  return with_ruby(row.reading, &kanji);
}

// The calls of a sheet, one line a sentence, with each reading group emptied
// or kept.
std::vector<std::string> sentence_lines(const std::string &tex, bool keep_readings) {
  static const std::regex reading(R"((\\[A-Z]*KAN(?:\[[^\]]*\])?\{[^{}]*\})\{([^{}]*)\})");
  std::vector<std::string> lines;
  std::istringstream in(tex);
  for (std::string line; std::getline(in, line);) {
    if (contains(line, "KAN{"))
      lines.push_back(keep_readings ? line : std::regex_replace(line, reading, "$1{}"));
  }
  return lines;
}

TEST(CorpusReadingForms, RubyOverTheKanjiKeepsTheMarksAndShowsAsReadings) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::vector<CorpusRow> rows = read_corpus();
  int given_status = -1, ruby_status = -1;
  const std::string given = run_rows(rows, as_given, &given_status);
  const std::string ruby = run_rows(rows, with_ruby, &ruby_status);
  const std::vector<std::string> want = sentence_lines(given, false);
  const std::vector<std::string> got = sentence_lines(ruby, false);
  ASSERT_EQ(got.size(), want.size());
  std::size_t same = 0;
  for (std::size_t i = 0; i < want.size(); ++i) same += got[i] == want[i];
  // A reading in brackets can mislead the search for a kanji written in kana
  // (之 as の after a kanji with a reading): the rare sentence may differ.
  EXPECT_GE(same * 100, want.size() * 99) << same << " of " << want.size();
  std::size_t shown = 0, kanji = 0;
  for (const std::string &line : sentence_lines(ruby, true)) {
    for (std::size_t at = line.find("}{ふ}"); at != std::string::npos; at = line.find("}{ふ}", at + 1))
      ++shown;
  }
  for (const CorpusRow &row : rows) with_ruby(row.reading, &kanji);
  EXPECT_GE(shown * 100, kanji * 99) << shown << " of " << kanji << " ruby kana shown";
}

TEST(CorpusReadingForms, KatakanaOkuriganaGiveTheSameSheet) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::vector<CorpusRow> rows = read_corpus();
  int given_status = -1, katakana_status = -1;
  const std::string given = run_rows(rows, as_given, &given_status);
  const std::string katakana = run_rows(rows, in_katakana, &katakana_status);
  EXPECT_EQ(katakana_status, given_status);
  // Compared as a truth value so that a failure prints this short message instead of two whole
  // sheets.
  EXPECT_TRUE(katakana == given) << "the sheets differ";
}

TEST(CorpusReadingForms, DoubledKanjiWrittenWithTheIterationMarkGiveTheSameSheet) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  std::vector<CorpusRow> rows;
  for (const CorpusRow &row : read_corpus()) {
    // Rows without a doubled kanji would be identical in both runs and prove nothing.
    if (with_iteration_marks(row) != row.reading) rows.push_back(row);
  }
  // With no rows left, two runs on empty texts could agree and the test would pass without
  // checking a single mark.
  ASSERT_FALSE(rows.empty());
  int given_status = -1, marked_status = -1;
  const std::string given = run_rows(rows, as_given, &given_status);
  const std::string marked = run_rows(rows, with_iteration_marks, &marked_status);
  EXPECT_EQ(marked_status, given_status);
  EXPECT_EQ(marked, given);
}

// The rows whose plain text and reading both write a kanji twice over, with
// the mark in both: the sheet prints 々 where the plain text has it, with the
// marks of the kanji written out.
TEST(CorpusReadingForms, DoubledKanjiWrittenWithTheMarkInBothTextsKeepTheirMarks) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  std::vector<CorpusRow> rows, marked_rows;
  for (const CorpusRow &row : read_corpus()) {
    if (with_iteration_marks(row.plain) == row.plain || with_iteration_marks(row) == row.reading) continue;
    rows.push_back(row);
    marked_rows.push_back({with_iteration_marks(row.plain), with_iteration_marks(row), row.reading_order});
  }
  ASSERT_FALSE(rows.empty());
  int given_status = -1, marked_status = -1;
  const std::string given = run_rows(rows, as_given, &given_status);
  std::string marked = run_rows(marked_rows, as_given, &marked_status);
  EXPECT_EQ(marked_status, given_status);
  // Each \KAN{々} written back as the kanji of the call before it.
  static const std::regex call(R"(\\KAN\{([^{}]*)\})");
  std::string written_out, previous;
  std::sregex_iterator it(marked.begin(), marked.end(), call), end;
  std::size_t copied = 0;
  for (; it != end; ++it) {
    const std::smatch &m = *it;
    written_out += marked.substr(copied, static_cast<std::size_t>(m.position()) - copied);
    const std::string kanji = m[1] == "々" ? previous : m[1].str();
    written_out += "\\KAN{" + kanji + "}";
    previous = kanji;
    copied = static_cast<std::size_t>(m.position() + m.length());
  }
  written_out += marked.substr(copied);
  EXPECT_TRUE(contains(marked, "\\KAN{々}"));
  EXPECT_EQ(written_out, given);
}

}  // namespace
}  // namespace ribaso::test
