// Blanks of an exam sheet: a □, ○ or 〇 typed in both texts in place of a
// kanji is analysed as that kanji would be, so the sentence keeps its marks.
// The sentences are the school-edition examples; in each, kanji that no
// lexicon table names and that occur once in both texts are blanked.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

const char *const kBlanks[] = {"□", "○", "〇"};

std::size_t count_of(const std::string &text, const std::string &piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// Every kanji that a lexicon table other than the variant table holds: a
// blank cannot stand for a word the grammar knows by its kanji.
std::set<std::string> lexicon_kanji() {
  std::set<std::string> out;
  for (const auto &entry :
       std::filesystem::directory_iterator(std::filesystem::path(RIBASO_SOURCE_DIR) / "data/list")) {
    if (entry.path().filename() == "itaiji.tbl") continue;
    for (const std::string &c : split_characters(read_file(entry.path())))
      if (is_utf_kanji(c.c_str()) != 0) out.insert(c);
  }
  return out;
}

std::string replaced(std::string text, const std::string &from, const std::string &to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

struct Blanked {
  std::string plain, reading;
  std::vector<std::pair<std::string, std::string>> blanks;  // blank, the kanji it stands for
};

// Up to `most` kanji of the row blanked, the first with □ and the next with
// `second`.
Blanked blank_row(const std::vector<std::string> &row, const std::set<std::string> &lexicon, std::size_t most,
                  const char *second) {
  Blanked b{row[1], row[2], {}};
  for (const std::string &c : split_characters(row[1])) {
    if (b.blanks.size() == most) break;
    if (is_utf_kanji(c.c_str()) == 0 || lexicon.count(c) != 0) continue;
    if (count_of(row[1], c) != 1 || count_of(row[2], c) != 1) continue;
    const std::string blank = b.blanks.empty() ? kBlanks[0] : second;
    b.plain = replaced(b.plain, c, blank);
    b.reading = replaced(b.reading, c, blank);
    b.blanks.emplace_back(blank, c);
  }
  return b;
}

void expect_same_marks(const std::vector<std::vector<std::string>> &rows, std::size_t most,
                       const char *second) {
  const std::set<std::string> lexicon = lexicon_kanji();
  TempDir dir;
  dir.copy_repo_data();
  int tried = 0;
  for (const std::vector<std::string> &row : rows) {
    const Blanked b = blank_row(row, lexicon, most, second);
    if (b.blanks.size() != most) continue;
    ++tried;
    SCOPED_TRACE(b.plain + " / " + b.reading);
    const SentenceRun with_kanji = run_sentence(dir, row[1], row[2]);
    const SentenceRun with_blanks = run_sentence(dir, b.plain, b.reading);
    EXPECT_EQ(with_blanks.run.status, with_kanji.run.status) << with_blanks.run.output;
    std::string filled = with_blanks.written;
    // The blanks were made in text order: each fills the first one left.
    for (const auto &[blank, kanji] : b.blanks) {
      const std::size_t at = filled.find(blank);
      if (at != std::string::npos) filled.replace(at, blank.size(), kanji);
    }
    EXPECT_TRUE(filled == with_kanji.written)
        << "with blanks " << with_blanks.written << "\nwith kanji  " << with_kanji.written;
  }
  EXPECT_GT(tried, 40);
}

TEST(BlankCases, OneBlankInBothTextsKeepsTheMarks) {
  expect_same_marks(table_rows("lexicon/school_readings.tsv"), 1, kBlanks[0]);
}

// Two blanks of one kind are one repeated character to the analysis, which
// cannot always tell which the reading takes first; two kinds it can.
TEST(BlankCases, TwoBlanksOfTwoKindsKeepTheMarks) {
  expect_same_marks(table_rows("lexicon/school_readings.tsv"), 2, kBlanks[1]);
}

TEST(BlankCases, ABlankWithItsAnswerPrintsAnEmptyBoxAndKeepsTheMarks) {
  TempDir dir;
  dir.copy_repo_data();
  const SentenceRun with_kanji = run_sentence(dir, "有朋自遠方来。", "朋有り遠方より来たる。");
  const SentenceRun answered = run_sentence(dir, "有〇[朋]自遠方来。", "〇有り遠方より来たる。");
  EXPECT_EQ(answered.run.status, 0) << answered.run.output;
  EXPECT_EQ(replaced(answered.written, "\\ribasoblank", "朋"), with_kanji.written);
  EXPECT_FALSE(contains(read_file(dir / "h.tex"), "朋")) << "the answer is not for the question sheet";
}

}  // namespace
}  // namespace ribaso::test
