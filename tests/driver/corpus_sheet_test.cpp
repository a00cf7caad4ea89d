// An exam sheet built from the shared corpus (20 passages of ten sentences,
// document commands between them) whose reading text differs from the plain
// text in each of the ways teachers' files do: a 。 typed as 、, an extra 。,
// a reading left out, one too many, a wrong kanji, and blocks of readings
// left out or added that are longer than the pairing looks ahead. Every character of the
// plain text must come out in order, every sentence away from a difference as
// in the clean run, each difference named, and the run must exit 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "driver/driver_test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

constexpr std::size_t kPassages = 20;
constexpr std::size_t kRowsPerPassage = 10;
constexpr std::size_t kRows = kPassages * kRowsPerPassage;

std::string with_stop(const std::string &reading) {
  return reading.ends_with("。") ? reading : reading + "。";
}

struct Sheet {
  std::string plain;
  std::vector<int> plain_line;  // line of each sentence
};

Sheet build_sheet(const std::vector<CorpusRow> &rows) {
  Sheet sheet;
  int line = 1;
  sheet.plain = "#表題漢文演習\n";
  ++line;
  for (std::size_t p = 0; p < kPassages; ++p) {
    sheet.plain += "#大問第" + std::to_string(p + 1) + "問　次の文章を読んで、後の問いに答えよ。\n<";
    ++line;
    for (std::size_t r = 0; r < kRowsPerPassage; ++r) {
      sheet.plain += rows[p * kRowsPerPassage + r].plain + (r + 1 < kRowsPerPassage ? "\n" : ">\n");
      sheet.plain_line.push_back(line++);
    }
    sheet.plain += "#小問=問一\n&傍線部を書き下し文に改めよ。\n";
    line += 2;
  }
  return sheet;
}

struct RunOutput {
  RunResult result;
  std::string tex;
};

RunOutput run_sheet(const std::string &plain, const std::vector<std::string> &reading_lines) {
  TempDir dir;
  dir.copy_repo_data();
  std::string reading;
  for (const std::string &l : reading_lines) reading += l + "\n";
  dir.write("haku.txt", plain);
  dir.write("kun.txt", reading);
  RunOutput out{run_ribaso(dir.path(), "haku kun minimal"), ""};
  out.tex = read_file(dir / "haku.tex");
  return out;
}

// The first kanji of `text` with its byte offset.
std::size_t first_kanji(const std::string &text) {
  for (std::size_t at = 0; at < text.size();
       at += static_cast<std::size_t>(std::max(1, char_span(text.c_str() + at)))) {
    if (is_utf_kanji(text.c_str() + at) == 3) return at;
  }
  return std::string::npos;
}

TEST(CorpusSheet, DifferencesAreMendedOrTypesetBareAndNothingElseChanges) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  std::vector<CorpusRow> rows;
  for (const CorpusRow &row : read_corpus()) {
    if (single_sentence(row)) rows.push_back(row);
  }
  ASSERT_GT(rows.size(), kRows + 5) << "too few single-sentence rows";
  const Sheet sheet = build_sheet(rows);
  std::vector<std::string> clean_lines;
  for (std::size_t i = 0; i < kRows; ++i) clean_lines.push_back(with_stop(rows[i].reading));

  // Sentence numbers count from 1; the differences sit inside passages 3, 7, 11, 15 and 19.
  std::vector<std::string> lines = clean_lines;
  std::vector<int> changed;
  // The 。 after sentence 26 typed as 、.
  std::string joined = lines[25];
  joined.replace(joined.size() - 3, 3, "、");
  lines[25] = joined + lines[26];
  lines[26].clear();
  changed.insert(changed.end(), {26, 27});
  // An extra 。 for the first 、 of a sentence from 66 on.
  std::size_t extra = 65;
  while (extra < 100 && lines[extra].find("、") == std::string::npos) ++extra;
  ASSERT_LT(extra, 100U);
  lines[extra].replace(lines[extra].find("、"), 3, "。");
  changed.push_back(static_cast<int>(extra) + 1);
  // Sentence 106 without a reading.
  lines[105].clear();
  changed.push_back(106);
  // The readings of a whole passage, sentences 121 to 130, left out: only
  // that passage goes bare.
  for (std::size_t i = 120; i < 130; ++i) lines[i].clear();
  for (int n = 121; n <= 130; ++n) changed.push_back(n);
  // Five readings no plain sentence has before that of sentence 161: they
  // are skipped and take nothing from the sentences around them.
  std::string extras;
  for (std::size_t i = kRows + 1; i <= kRows + 5; ++i) extras += with_stop(rows[i].reading);
  lines[160] = extras + lines[160];
  // A reading no plain sentence has, before that of sentence 146.
  lines[145] = with_stop(rows[kRows].reading) + lines[145];
  changed.push_back(146);
  // A kanji the plain text lacks in the reading of sentence 186.
  ASSERT_FALSE(contains(rows[185].plain, "鬱"));
  lines[185].replace(first_kanji(lines[185]), 3, "鬱");
  changed.push_back(186);

  const RunOutput clean = run_sheet(sheet.plain, clean_lines);
  const RunOutput mended = run_sheet(sheet.plain, lines);
  std::string plain_chars;
  for (std::size_t i = 0; i < kRows; ++i) plain_chars += rows[i].plain;
  EXPECT_EQ(typeset_characters(clean.tex), plain_chars);
  EXPECT_EQ(typeset_characters(mended.tex), plain_chars);
  EXPECT_TRUE(contains(mended.result.output, "20節を処理しました\n200 文を処理しました。\n"))
      << mended.result.output;
  EXPECT_EQ(mended.result.status, 2) << mended.result.output;

  const std::vector<std::string> clean_sentences = typeset_sentences(clean.tex);
  const std::vector<std::string> mended_sentences = typeset_sentences(mended.tex);
  ASSERT_EQ(clean_sentences.size(), kRows);
  ASSERT_EQ(mended_sentences.size(), kRows);
  for (std::size_t i = 0; i < kRows; ++i) {
    if (std::find(changed.begin(), changed.end(), static_cast<int>(i) + 1) != changed.end()) continue;
    EXPECT_EQ(mended_sentences[i], clean_sentences[i]) << "sentence " << i + 1;
  }

  const std::string &said = mended.result.output;
  const auto at_line = [&](int n) {
    return "第" + std::to_string(n) + "文の白文（" +
           std::to_string(sheet.plain_line[static_cast<std::size_t>(n - 1)]) + "行目）";
  };
  EXPECT_TRUE(contains(said, at_line(26) + "は、書き下し文の26文目（26行目）の前半")) << said;
  EXPECT_TRUE(contains(said, "書き下し文の句点が抜けているようです")) << said;
  // The joined 。 earlier on leaves the reading one sentence behind the plain text.
  EXPECT_TRUE(contains(said, at_line(static_cast<int>(extra) + 1) + "は、書き下し文の" +
                                 std::to_string(extra) + "文目（" + std::to_string(extra + 1) + "行目）から" +
                                 std::to_string(extra + 1) + "文目までを合わせて対応させました。"))
      << said;
  EXPECT_TRUE(contains(said, "書き下し文の句点が多すぎるようです")) << said;
  EXPECT_TRUE(contains(said, at_line(106) + "に対応する書き下し文が見つかりません")) << said;
  EXPECT_TRUE(contains(said, at_line(146) + "の前で、書き下し文の")) << said;
  EXPECT_TRUE(contains(said, at_line(161) + "の前で、書き下し文の")) << said;
  EXPECT_TRUE(contains(said, at_line(186) + "には、書き下し文の")) << said;
  EXPECT_TRUE(contains(said, "の漢字「鬱」がありません。訓点を付けずに組みます")) << said;
  EXPECT_TRUE(contains(said, "第106文（白文" + std::to_string(sheet.plain_line[105]) +
                                 "行目、書き下し文なし）：訓点を付けずに組みました\n"))
      << said;
  EXPECT_TRUE(contains(said, "第121文（白文" + std::to_string(sheet.plain_line[120]) +
                                 "行目、書き下し文なし）：訓点を付けずに組みました\n"))
      << said;
  EXPECT_TRUE(contains(said, "続く白文のどれとも対応しませんでした")) << said;
  EXPECT_TRUE(contains(said, "第186文（白文" + std::to_string(sheet.plain_line[185]) + "行目、書き下し文"))
      << said;
}

}  // namespace
}  // namespace ribaso::test
