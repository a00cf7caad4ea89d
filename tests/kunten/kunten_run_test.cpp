// The kunten file as ribaso writes it with -k: on every row of the shared
// corpus (when it is next to the repository) the read-back must equal the
// reading and the notation must hold the row's characters; on a table of
// rows the notation must be the kunten an edition prints; on the examples
// the file is written beside the .tex, only with -k, and replaces an old
// one only when the run completes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "kunten/reading_compare.h"
#include "support/test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

struct Block {
  std::string heading, notation, read_back;
  bool differs;
};

// The sentence blocks of a kunten file, after its opening lines.
std::vector<Block> blocks_of(const std::string &file) {
  std::vector<Block> blocks;
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("第")) continue;
    Block b{line, "", "", false};
    std::getline(in, b.notation);
    std::getline(in, b.read_back);
    b.differs = b.read_back.starts_with("×");
    blocks.push_back(b);
  }
  return blocks;
}

// The characters of `text` one by one.
std::vector<std::string> characters(const std::string &text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto n = static_cast<std::size_t>(char_span(text.c_str() + at));
    out.push_back(text.substr(at, n));
    at += n == 0 ? 1 : n;
  }
  return out;
}

// `notation` without what stands between `open` and `close`.
std::string without(const std::string &notation, const std::string &open, const std::string &close) {
  std::string out;
  bool inside = false;
  for (const std::string &c : characters(notation)) {
    if (c == open) inside = true;
    if (!inside) out += c;
    if (c == close) inside = false;
  }
  return out;
}

// The notation with the readings, okurigana, marks and hyphens taken out:
// the characters of the sentence. A 々 after a single kanji of the reading
// is okurigana (倍〻).
std::string characters_of(const std::string &notation) {
  const std::string bare = without(without(without(notation, "（", "）"), "〈", "〉"), "〔", "〕");
  std::string out;
  for (const std::string &c : characters(bare)) {
    const bool kanbun_mark = c >= "㆐" && c <= "㆟";
    if (c != "-" && c != "〻" && !kanbun_mark && is_utf_kata(c.c_str()) == 0) out += c;
  }
  return out;
}

// Rows of the corpus by column name.
std::vector<std::map<std::string, std::string>> corpus_table() {
  std::ifstream in(corpus_file());
  std::vector<std::string> columns;
  std::vector<std::map<std::string, std::string>> rows;
  std::string line;
  for (bool header = true; std::getline(in, line); header = false) {
    std::istringstream fields(line);
    std::vector<std::string> values;
    for (std::string f; std::getline(fields, f, '\t');) values.push_back(f);
    if (header) {
      columns = values;
      continue;
    }
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) row[columns[i]] = values[i];
    rows.push_back(row);
  }
  return rows;
}

std::vector<CorpusRow> as_rows(const std::vector<std::map<std::string, std::string>> &table) {
  std::vector<CorpusRow> rows;
  for (const auto &r : table) rows.push_back({r.at("plain"), r.at("reading"), r.at("reading_order")});
  return rows;
}

// Runs the rows as one passage each and returns the blocks of the kunten file.
std::vector<Block> kunten_of(const std::vector<CorpusRow> &rows, RunResult *run) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", corpus_plain_text(rows));
  dir.write("kun.txt", corpus_reading_text(rows));
  *run = run_ribaso(dir.path(), "-k haku kun minimal");
  return blocks_of(read_file(dir / "haku.kunten.txt"));
}

TEST(KuntenCorpus, EveryRowReadsBackToItsReading) {
  if (!fs::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::vector<CorpusRow> rows = read_corpus();
  RunResult run;
  const std::vector<Block> blocks = kunten_of(rows, &run);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(blocks.size(), rows.size());
  int equal = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(characters_of(blocks[i].notation), rows[i].plain) << blocks[i].heading;
    // Held against the reading as the row writes it, not only as analysed.
    const std::string back = blocks[i].read_back.substr(std::string("　").size());
    if (!blocks[i].differs && same_reading(back, rows[i].reading)) {
      ++equal;
      continue;
    }
    ADD_FAILURE() << blocks[i].heading << "\n"
                  << blocks[i].notation << "\n"
                  << blocks[i].read_back << "\n  reading: " << rows[i].reading;
  }
  std::printf("read back to their reading: %d of %zu rows (%.1f%%)\n", equal, rows.size(),
              100.0 * equal / static_cast<double>(rows.size()));
}

std::string katakana_of(std::string kana) {
  hira_to_kata(kana.data());
  return kana;
}

// The corpus's kunten column, char(okuri)[mark] with okurigana in hiragana,
// in the notation of the kunten file.
std::string in_our_notation(const std::string &kunten) {
  static const std::map<std::string, std::string> kMarks = {
      {"レ", "㆑"}, {"一", "㆒"}, {"二", "㆓"}, {"三", "㆔"}, {"四", "㆕"},     {"上", "㆖"},
      {"中", "㆗"}, {"下", "㆘"}, {"甲", "㆙"}, {"乙", "㆚"}, {"一レ", "㆒㆑"}, {"上レ", "㆖㆑"}};
  static const std::regex piece(R"(\(([^)]*)\)|\[([^\]]*)\])");
  std::string out;
  std::size_t at = 0;
  for (std::sregex_iterator it(kunten.begin(), kunten.end(), piece), end; it != end; ++it) {
    const std::smatch &m = *it;
    out += kunten.substr(at, static_cast<std::size_t>(m.position(0)) - at);
    at = static_cast<std::size_t>(m.position(0) + m.length(0));
    if (m[1].matched) {
      out += katakana_of(m[1]);
      continue;
    }
    std::string mark = m[2];
    const bool hyphen = mark.ends_with("-");
    if (hyphen) mark.pop_back();
    if (!mark.empty()) out += kMarks.count(mark) ? kMarks.at(mark) : "〔" + mark + "〕";
    if (hyphen) out += "-";
  }
  return out + kunten.substr(at);
}

// Rows whose printed marks and okurigana the analysis gives as printed:
// レ chains, 一二 and 三, combined marks, hyphens, re-read characters,
// unread and kana-written kanji.
const char *const kPrintedRows[] = {
    "kk-dev-0001", "kk-dev-0023", "kk-dev-0048", "kk-dev-0093", "kk-dev-0111", "kk-dev-0155", "kk-dev-0260",
    "kk-dev-0312", "kk-dev-0441", "kk-dev-0546", "kk-dev-0578", "kk-dev-0681", "kk-dev-0740", "kk-dev-0868",
};

TEST(KuntenCorpus, NotationIsThePrintedKunten) {
  if (!fs::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::set<std::string> wanted(std::begin(kPrintedRows), std::end(kPrintedRows));
  std::vector<std::map<std::string, std::string>> table;
  for (const auto &row : corpus_table()) {
    if (wanted.count(row.at("id"))) table.push_back(row);
  }
  ASSERT_EQ(table.size(), wanted.size());
  RunResult run;
  const std::vector<Block> blocks = kunten_of(as_rows(table), &run);
  ASSERT_EQ(blocks.size(), table.size()) << run.output;
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].at("id"));
    // The corpus gives first readings only.
    EXPECT_EQ(without(blocks[i].notation, "〈", "〉"), in_our_notation(table[i].at("kunten")));
    EXPECT_FALSE(blocks[i].differs) << blocks[i].read_back;
  }
}

class KuntenFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.copy_repo_data();
    for (const char *name : {"exam.txt", "exam_kun.txt"}) {
      dir_.write(name, read_file(repo_root() / "examples" / name));
    }
  }
  bool leftovers() const {
    for (const auto &entry : fs::directory_iterator(dir_.path())) {
      if (entry.path().filename().string().starts_with("exam.kunten.txt.")) return true;
    }
    return false;
  }
  TempDir dir_;
};

TEST_F(KuntenFile, WrittenBesideTheTexOnlyWithK) {
  const RunResult without = run_ribaso(dir_.path(), "exam exam_kun minimal");
  ASSERT_EQ(without.status, 0) << without.output;
  EXPECT_FALSE(fs::exists(dir_ / "exam.kunten.txt"));
  const std::string tex = read_file(dir_ / "exam.tex");

  const RunResult with = run_ribaso(dir_.path(), "exam -k exam_kun minimal");
  ASSERT_EQ(with.status, 0) << with.output;
  EXPECT_EQ(with.output, without.output);
  EXPECT_EQ(read_file(dir_ / "exam.tex"), tex);
  const std::vector<Block> blocks = blocks_of(read_file(dir_ / "exam.kunten.txt"));
  ASSERT_EQ(blocks.size(), 4u);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].heading, "第" + std::to_string(i + 1) + "文");
    EXPECT_FALSE(blocks[i].differs) << blocks[i].notation << "\n" << blocks[i].read_back;
  }
  EXPECT_EQ(blocks[3].notation, "使ム㆓人ヲシテ読マ㆒㆑書ヲ。");
  EXPECT_EQ(blocks[3].read_back, "　人をして書を読ましむ。");
  EXPECT_FALSE(leftovers());
}

TEST_F(KuntenFile, AnOldFileIsReplacedOnlyByAFinishedRun) {
  dir_.write("exam.kunten.txt", "old\n");
  // Without a reading text the run stops at the first sentence.
  const RunResult stopped = run_ribaso(dir_.path(), "-k exam");
  EXPECT_EQ(stopped.status, 9) << stopped.output;
  EXPECT_EQ(read_file(dir_ / "exam.kunten.txt"), "old\n");
  EXPECT_FALSE(leftovers());

  const RunResult done = run_ribaso(dir_.path(), "-k exam exam_kun minimal");
  ASSERT_EQ(done.status, 0) << done.output;
  EXPECT_EQ(blocks_of(read_file(dir_ / "exam.kunten.txt")).size(), 4u);
  EXPECT_FALSE(leftovers());
}

TEST_F(KuntenFile, NeverWrittenOverAnInputOrAFolder) {
  dir_.write("exam.kunten.txt", read_file(dir_ / "exam_kun.txt"));
  const RunResult over_input = run_ribaso(dir_.path(), "-k exam exam.kunten.txt minimal");
  EXPECT_EQ(over_input.status, 9) << over_input.output;
  EXPECT_TRUE(contains(over_input.output,
                       "出力ファイルexam.kunten.txtは入力ファイルexam.kunten.txtと同じファイルです。"))
      << over_input.output;
  EXPECT_EQ(read_file(dir_ / "exam.kunten.txt"), read_file(dir_ / "exam_kun.txt"));

  fs::remove(dir_ / "exam.kunten.txt");
  fs::create_directory(dir_ / "exam.kunten.txt");
  const RunResult folder = run_ribaso(dir_.path(), "-k exam exam_kun minimal");
  EXPECT_EQ(folder.status, 9) << folder.output;
  EXPECT_TRUE(contains(folder.output, "出力ファイルexam.kunten.txtはフォルダです。")) << folder.output;
  EXPECT_FALSE(fs::exists(dir_ / "exam.tex"));
  EXPECT_FALSE(leftovers());
}

// An order the marks cannot express reads back otherwise, and a sentence
// without a reading is typeset bare: both are marked, and the first shows
// the reading under its read-back.
TEST_F(KuntenFile, MarksWhereTheMarksSaySomethingElse) {
  dir_.write("h.txt", "<山川草木。>\n<読書。>\n<花鳥。>\n");
  dir_.write("k.txt", "草山木川。\n書を読む。\n");
  const RunResult run = run_ribaso(dir_.path(), "-k h k minimal");
  ASSERT_NE(run.status, 9) << run.output;
  const std::vector<Block> blocks = blocks_of(read_file(dir_ / "h.kunten.txt"));
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].notation, "山川㆓草木㆒。");
  EXPECT_EQ(blocks[0].read_back, "×山草木川。");
  EXPECT_TRUE(contains(read_file(dir_ / "h.kunten.txt"), "×山草木川。\n　書き下し文：草山木川\n"));
  EXPECT_EQ(blocks[1].notation, "読ム㆑書ヲ。");
  EXPECT_EQ(blocks[1].read_back, "　書を読む。");
  EXPECT_EQ(blocks[2].notation, "花鳥。");
  EXPECT_EQ(blocks[2].read_back, "×訓点を付けずに組んだ文です。");
}

}  // namespace
}  // namespace ribaso::test
