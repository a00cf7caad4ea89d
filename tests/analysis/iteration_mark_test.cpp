// A doubled kanji that the plain text writes with 々 or 〻 is analysed as the
// kanji written out: with the lexicon of the repository, the same reading,
// or the reading with the mark too, gives every entry the order, okurigana,
// readings and marks that the written-out plain sentence gets. The corpus rows with a doubled kanji are
// checked the same way when the corpus is next to the repository.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_state.h"
#include "analysis/sentence_analysis.h"
#include "base/run_state.h"
#include "lexicon/lexicon.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"
#include "support/test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

// The second of each doubled kanji written with `mark`.
std::string with_marks(const std::string &text, const std::string &mark) {
  std::string out, previous;
  for (const std::string &c : split_characters(text)) {
    const bool doubled = c == previous && is_utf_kanji(c.c_str()) != 0;
    out += doubled ? mark : c;
    previous = doubled ? "" : c;
  }
  return out;
}

// Each iteration mark after a kanji written out as that kanji.
std::string written_out(const std::string &text) {
  std::string out, previous;
  for (const std::string &c : split_characters(text)) {
    const bool mark = (c == "々" || c == "〻") && is_utf_kanji(previous.c_str()) != 0;
    out += mark ? previous : c;
    if (!mark) previous = c;
  }
  return out;
}

class IterationMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    set_run_directories(repo_root().c_str());
    printed([] { load_lexicon(); });
  }
  void TearDown() override { reset_all(); }
  void reset_all() {
    reset_sentence_state();
    reset_lexicon();
    reset_sentence_analysis(sa_);
    reset_run_state();
  }

  // Every entry of `plain` analysed with `reading` (as typed), one line each.
  std::vector<std::string> analysed(const std::string &plain, const std::string &reading) {
    write_kun_file_name("kun.txt");  // a fresh reading text each time
    FILE *kun = stream_from(reading + "\n");
    const char *normalised = read_buf_kun(kun);
    sa_.reading.fill(normalised != nullptr ? normalised : "");
    std::fclose(kun);
    plain_.assign(plain.begin(), plain.end());
    plain_.push_back('\0');
    std::vector<std::string> entries;
    if (set_kanji(plain_.data()) == nullptr) return entries;
    printed([this] { process_kan(sa_, sa_.reading.view()); });
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
      std::ostringstream line;
      line << e->kanji << ' ' << e->kunjun << ' ' << e->yomi << '|' << e->okuri << '|' << e->yomi2 << '|'
           << e->okuri2 << '|' << e->kaeri << '|' << get_kaeri_index(i)->juku;
      entries.push_back(line.str());
    }
    return entries;
  }

  // The plain sentence with its doubled kanji written with each mark gives
  // the analysis of the written-out one, whether the reading writes them out
  // or writes the mark too.
  void expect_as_written_out(const std::string &plain, const std::string &reading) {
    const std::vector<std::string> want = analysed(plain, reading);
    ASSERT_FALSE(want.empty()) << plain;
    for (const char *mark : {"々", "〻"}) {
      const std::string marked = with_marks(plain, mark);
      ASSERT_NE(marked, plain);
      for (const std::string &r : {reading, with_marks(reading, "々")}) {
        EXPECT_EQ(analysed(marked, r), want) << marked << "\n" << r;
      }
    }
  }

  std::vector<char> plain_;
  SentenceAnalysis sa_;
};

TEST_F(IterationMarks, DoubledKanjiReadAsWrittenOut) {
  expect_as_written_out("年年歳歳花相似。", "年年歳歳花相ひ似たり。");
  expect_as_written_out("家家有犬。", "家家に犬有り。");
  expect_as_written_out("人人読書。", "人人書を読む。");
}

TEST_F(IterationMarks, CorpusRowsWithADoubledKanjiReadAsWrittenOut) {
  const std::filesystem::path corpus = repo_root() / ".." / "shared" / "corpus" / "prose-dev.tsv";
  if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  std::ifstream in(corpus);
  std::string line;
  std::getline(in, line);  // header
  int rows = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id, plain, reading;
    std::getline(fields, id, '\t');
    std::getline(fields, plain, '\t');
    std::getline(fields, reading, '\t');
    if (with_marks(plain, "々") == plain) continue;
    SCOPED_TRACE(id);
    ++rows;
    // The reading as the pairing hands it on for a written-out plain sentence.
    expect_as_written_out(plain, written_out(reading));
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace ribaso::test
