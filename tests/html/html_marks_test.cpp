// The HTML sheet and the .tex come from one model: on a sheet of every row
// of the shared corpus (when it is next to the repository) each character
// carries the same return mark in both, character by character.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "support/test_support.h"

namespace ribaso::test {
namespace {

// Each character of the .tex with its mark: the first and the sixth group of
// every character macro, with the package's names for ・ and the combined marks.
std::vector<std::string> tex_marks(const std::string &tex) {
  static const std::map<std::string, std::string> names = {
      {"\\NG", "・"}, {"\\IR", "一レ"}, {"\\JR", "上レ"}, {"\\KR", "甲レ"}, {"\\TR", "天レ"}};
  const auto named = [&](const std::string &s) { return names.contains(s) ? names.at(s) : s; };
  const std::regex call(
      R"(\\[A-Z]*KAN(?:\[[^\]]*\])?\{([^}]*)\}\{[^}]*\}\{[^}]*\}\{[^}]*\}\{[^}]*\}\{([^}]*)\})");
  std::vector<std::string> out;
  for (std::sregex_iterator it(tex.begin(), tex.end(), call), end; it != end; ++it) {
    out.push_back(named((*it)[1].str()) + " " + named((*it)[2].str()));
  }
  return out;
}

// Each cell of the page with the text of its mark.
std::vector<std::string> html_marks(const std::string &html) {
  const std::regex cell(
      R"re(<span class="k"[^>]*>([^<]*)((?:<span class="a [^"]*"[^>]*>[^<]*</span>|<span class="(?:hy|ln [a-z]+)"></span>)*))re");
  const std::regex mark(R"re(<span class="a m"[^>]*>([^<]*)</span>)re");
  std::vector<std::string> out;
  for (std::sregex_iterator it(html.begin(), html.end(), cell), end; it != end; ++it) {
    std::smatch m;
    const std::string inner = (*it)[2].str();
    out.push_back((*it)[1].str() + " " + (std::regex_search(inner, m, mark) ? m[1].str() : ""));
  }
  return out;
}

TEST(HtmlMarks, EqualTheTexOnEveryCorpusRow) {
  const std::vector<CorpusRow> rows = read_corpus();
  if (rows.empty()) GTEST_SKIP() << "no corpus at " << corpus_file();
  TempDir dir;
  dir.copy_repo_data();
  dir.write("rows.txt", corpus_plain_text(rows));
  dir.write("rows_kun.txt", corpus_reading_text(rows));
  const RunResult run = run_ribaso(dir.path(), "--html rows rows_kun minimal");
  ASSERT_TRUE(run.status == 0 || run.status == 2) << run.output;
  const std::vector<std::string> tex = tex_marks(read_file(dir / "rows.tex"));
  const std::vector<std::string> html = html_marks(read_file(dir / "rows.html"));
  RecordProperty("characters", static_cast<int>(tex.size()));
  ASSERT_GT(tex.size(), rows.size() * 3);
  ASSERT_EQ(html.size(), tex.size());
  int marked = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    EXPECT_EQ(html[i], tex[i]) << "character " << i;
    if (!tex[i].ends_with(" ")) ++marked;
  }
  EXPECT_GT(marked, static_cast<int>(rows.size()));
}

}  // namespace
}  // namespace ribaso::test
