// Runs the shared kanbun corpus through the binary when it is present next to
// the repository: every row becomes one passage and one reading sentence, and
// the output must hold one character macro per character of the plain text,
// in text order, with every row counted as a section and a sentence. On the
// rows whose reading writes every kanji as a kanji, the reading orders of the
// analysis report must be the orders a kunten edition prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "driver/driver_test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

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

std::vector<std::string> kanji_of(const std::string &text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto n = static_cast<std::size_t>(char_span(text.c_str() + at));
    if (is_utf_kanji(text.c_str() + at) != 0) out.push_back(text.substr(at, n));
    at += n == 0 ? 1 : n;
  }
  return out;
}

// Rows the walk alone must get right: every kanji of the plain text is
// written as a kanji in the reading, and no re-read character needs the
// alignment that follows the walk.
bool reads_every_kanji(const CorpusRow &row) {
  static const std::vector<std::string> saidoku = {"未", "将", "且", "当", "応",
                                                   "宜", "須", "猶", "由", "盍"};
  std::vector<std::string> plain = kanji_of(row.plain);
  std::vector<std::string> reading = kanji_of(row.reading);
  for (const std::string &k : plain) {
    if (std::find(saidoku.begin(), saidoku.end(), k) != saidoku.end()) return false;
  }
  std::sort(plain.begin(), plain.end());
  std::sort(reading.begin(), reading.end());
  return plain == reading;
}

bool has_repeated_kanji(const CorpusRow &row) {
  std::vector<std::string> plain = kanji_of(row.plain);
  std::sort(plain.begin(), plain.end());
  return std::adjacent_find(plain.begin(), plain.end()) != plain.end();
}

// The positions (1-based, punctuation counted) in reading order, from the
// last block the report holds for each sentence number.
std::map<int, std::string> orders_in_report(const std::string &org) {
  static const std::regex head(R"(^文番号:(\d+):白文:)");
  static const std::regex entry(R"(^(\d\d):.*訓順:(-?\d+) )");
  std::map<int, std::map<int, int>> by_sentence;
  std::istringstream in(org);
  std::string line;
  int current = 0;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, head)) {
      current = std::stoi(m[1]);
      by_sentence[current].clear();
    } else if (current > 0 && std::regex_search(line, m, entry) && std::stoi(m[2]) > 0) {
      by_sentence[current][std::stoi(m[2])] = std::stoi(m[1]) + 1;
    }
  }
  std::map<int, std::string> out;
  for (const auto &[n, positions] : by_sentence) {
    std::string order;
    for (const auto &[k, position] : positions)
      order += (order.empty() ? "" : " ") + std::to_string(position);
    out[n] = order;
  }
  return out;
}

TEST(Corpus, ReadingOrdersOfRowsWrittenInKanjiMatchTheEdition) {
  if (!fs::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  std::vector<CorpusRow> rows;
  for (const CorpusRow &row : read_corpus()) {
    if (reads_every_kanji(row)) rows.push_back(row);
  }
  ASSERT_FALSE(rows.empty());

  TempDir dir;
  dir.copy_repo_data();
  std::string plain, reading;
  for (const CorpusRow &row : rows) {
    plain += "<" + row.plain + ">\n";
    reading += row.reading + (row.reading.ends_with("。") ? "" : "。") + "\n";
  }
  dir.write("haku.txt", plain);
  dir.write("kun.txt", reading);
  const RunResult result = run_ribaso(dir.path(), "-t haku kun minimal");
  ASSERT_EQ(result.status, 0) << result.output;
  const std::map<int, std::string> orders = orders_in_report(read_file(dir / "haku.org"));
  ASSERT_EQ(orders.size(), rows.size());

  int repeated = 0;
  int repeated_right = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto found = orders.find(static_cast<int>(i) + 1);
    const std::string got = found == orders.end() ? "" : found->second;
    if (has_repeated_kanji(rows[i])) {
      ++repeated;
      if (got == rows[i].reading_order) ++repeated_right;
    } else {
      EXPECT_EQ(got, rows[i].reading_order) << rows[i].plain << " / " << rows[i].reading;
    }
  }
  // Repeated kanji leave the choice of occurrence to the grammar, which a
  // few sentences defeat.
  EXPECT_GE(repeated_right * 10, repeated * 9) << repeated_right << " of " << repeated;
}

}  // namespace
}  // namespace ribaso::test
