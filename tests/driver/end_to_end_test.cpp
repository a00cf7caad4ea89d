// Whole runs of the ribaso binary on small plain texts: document commands
// alone, passages with a reading text, passages that end the file, and a
// passage left open; checks the LaTeX written, the counts printed and logged,
// and the report of -t.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

const char kPassageText[] = "學而時習之、不亦說乎。有朋自遠方來、不亦樂乎。人不知而不慍、不亦君子乎。";

size_t count_of(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Every environment begun in `tex` is ended as often.
void expect_environments_closed(const std::string &tex) {
  static const std::regex begin(R"(\\begin\{([^}]*)\})");
  std::set<std::string> names;
  for (std::sregex_iterator it(tex.begin(), tex.end(), begin), end; it != end; ++it)
    names.insert((*it)[1].str());
  EXPECT_FALSE(names.empty());
  for (const std::string &name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(count_of(tex, "\\begin{" + name + "}"), count_of(tex, "\\end{" + name + "}"));
  }
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { dir_.copy_repo_data(); }

  RunResult run(const std::string &haku_fixture, const std::string &kun_fixture,
                const std::string &options = "") {
    dir_.write("haku.txt", fixture(haku_fixture));
    dir_.write("kun.txt", fixture(kun_fixture));
    return run_ribaso(dir_.path(), options + "haku kun minimal");
  }
  std::string tex() const { return read_file(dir_ / "haku.tex"); }

  TempDir dir_;
};

// Each line that follows a failure message (`head` and the kanji, then
// `tail`): the sentence with that kanji marked between `open` and `close`.
// Checks every such line and returns how many there were.
int expect_marked_sentences(const std::string &text, const std::string &head, const std::string &tail,
                            const std::string &open, const std::string &close, const std::string &sentence) {
  int lines = 0;
  for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    const std::size_t kanji_at = at + head.size();
    const std::size_t kanji_end = text.find(tail, kanji_at);
    const std::size_t line_end = text.find('\n', kanji_end + tail.size());
    if (kanji_end == std::string::npos || line_end == std::string::npos) break;
    const std::string kanji = text.substr(kanji_at, kanji_end - kanji_at);
    std::string line = text.substr(kanji_end + tail.size(), line_end - kanji_end - tail.size());
    const std::size_t mark = line.find(open + kanji + close);
    EXPECT_NE(mark, std::string::npos) << line;
    if (mark == std::string::npos) continue;
    line.replace(mark, open.size() + kanji.size() + close.size(), kanji);
    EXPECT_EQ(line, sentence);
    ++lines;
  }
  return lines;
}

// A failing step of the walk shows the whole sentence with the kanji in
// question marked: between << and >> in the log and in a pipe, in red only
// where colour is asked for and NO_COLOR does not forbid it.
TEST_F(EndToEnd, FailureStepShowsTheSentenceWithTheKanjiMarked) {
  const std::string sentence = "不自自人人自不自不自自不。";
  dir_.write("haku.txt", "<" + sentence + ">\n");
  dir_.write("kun.txt", "自ルニ自ルニ不ハ自シテ自人ルニ人モ自ヨリ不モ不モ自シテ不ハ。\n");
  const std::string head = "次の漢字に問題が生じています:";
  struct Console {
    const char *setup;
    bool red;
  };
  for (const Console c :
       {Console{"unset NO_COLOR CLICOLOR_FORCE;", false}, Console{"unset NO_COLOR; CLICOLOR_FORCE=1", true},
        Console{"CLICOLOR_FORCE=1 NO_COLOR=1", false}}) {
    SCOPED_TRACE(c.setup);
    const RunResult r = run_ribaso(dir_.path(), "haku kun minimal", c.setup);
    if (c.red) {
      EXPECT_GT(expect_marked_sentences(r.output, head, "\33[0m\n", "\33[31m", " \33[0m", sentence), 0)
          << r.output;
    } else {
      EXPECT_FALSE(contains(r.output, "\33[")) << r.output;
      EXPECT_GT(expect_marked_sentences(r.output, head, "\n", "<<", ">>", sentence), 0) << r.output;
    }
  }
  const std::string log = read_file(dir_ / "data" / "ribaso.log");
  EXPECT_FALSE(contains(log, "\33["));
  EXPECT_GT(expect_marked_sentences(log, head, "\n", "<<", ">>", sentence), 0) << log;
}

// The shipped example has only the note that 而 is unread: the run ends as a
// clean one, and the note is counted apart from the problems.
TEST_F(EndToEnd, NotesAloneEndLikeACleanRun) {
  const std::string examples = std::string(RIBASO_SOURCE_DIR) + "/examples/";
  dir_.write("haku.txt", read_file(examples + "exam.txt"));
  dir_.write("kun.txt", read_file(examples + "exam_kun.txt"));
  const RunResult r = run_ribaso(dir_.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(contains(r.output, "問題のあった文")) << r.output;
  EXPECT_TRUE(contains(r.output, "第1文の而は置字だと思います\n")) << r.output;
  EXPECT_TRUE(contains(r.output, "注意のあった文が1文あります（訓点は付けました）。\n")) << r.output;
}

TEST_F(EndToEnd, DocumentCommandsGiveACompleteDocument) {
  RunResult r = run("commands_only.txt", "passages_kun.txt");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(r.output, "0節を処理しました\n0 文を処理しました。\n"));
  std::string out = tex();
  std::string header = read_file(dir_ / "data" / "style" / "minimal.hd");
  ASSERT_FALSE(header.empty());
  EXPECT_EQ(out.rfind(header, 0), 0u);
  EXPECT_TRUE(contains(out, "\\begin{multicols}{2}\n"));
  EXPECT_TRUE(contains(out, "\\item 次の文を書き下せ。\n"));
  expect_environments_closed(out);
  const std::string last = "\\end{document}\n";
  ASSERT_GE(out.size(), last.size());
  EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

TEST_F(EndToEnd, PassagesGiveOneMacroPerCharacterInTextOrder) {
  RunResult r = run("passages.txt", "passages_kun.txt");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(r.output, "第1節終了\n"));
  EXPECT_TRUE(contains(r.output, "第2節終了\n"));
  EXPECT_TRUE(contains(r.output, "2節を処理しました\n3 文を処理しました。\n"));
  std::string out = tex();
  EXPECT_EQ(typeset_characters(out), kPassageText);
  EXPECT_TRUE(contains(out, "間の行"));
  EXPECT_EQ(count_of(out, "\\begin{spacing}"), 2u);
  expect_environments_closed(out);
  std::string log = read_file(dir_ / "data" / "ribaso.log");
  // Between the two section ends the log holds what the second passage's
  // sentence printed (而 there is taken as an unread character).
  EXPECT_LT(log.find("第1節終了\n"), log.find("第3文の而は置字だと思います"));
  EXPECT_LT(log.find("第3文の而は置字だと思います"), log.find("第2節終了\n"));
  EXPECT_TRUE(contains(log, "2節を処理しました\n3文を処理しました\n"));
}

TEST_F(EndToEnd, PassageClosingTheFileIsCountedWithoutItsOwnLine) {
  RunResult r = run("last_without_stop.txt", "last_without_stop_kun.txt");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(contains(r.output, "第1節終了"));
  EXPECT_TRUE(contains(r.output, "1節を処理しました\n1 文を処理しました。\n"));
  EXPECT_EQ(typeset_characters(tex()), "學而時習之");
  expect_environments_closed(tex());
}

TEST_F(EndToEnd, PassageLeftOpenIsClosedAndCounted) {
  for (const char *haku : {"open_passage.txt", "open_passage_tail.txt"}) {
    SCOPED_TRACE(haku);
    RunResult r = run(haku, "open_passage_kun.txt");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "1節を処理しました\n1 文を処理しました。\n"));
    std::string out = tex();
    EXPECT_EQ(typeset_characters(out), "學而時習之。");
    EXPECT_EQ(count_of(out, "\\end{spacing}"), 1u);
    expect_environments_closed(out);
  }
}

TEST_F(EndToEnd, TestModeWritesTheReport) {
  RunResult r = run("passages.txt", "passages_kun.txt", "-t ");
  EXPECT_EQ(r.status, 0) << r.output;
  std::string org = read_file(dir_ / "haku.org");
  EXPECT_EQ(org.rfind("このファイルは、訓読文（書き下し文）から", 0), 0u);
  EXPECT_TRUE(
      contains(org, "ーーーー解析結果ーーーー\n文番号:1:白文:學而時習之、不亦說乎。\n文番号:1:訓読文:"));
  EXPECT_TRUE(contains(org, "\n文番号:3:白文:人不知而不慍、不亦君子乎。"));
  EXPECT_TRUE(contains(org, "\n00:  學:送り仮名:"));
  EXPECT_FALSE(fs::exists(dir_ / "kun.org"));
}

// Windows and old Mac files give the same .tex as Unix files.
TEST_F(EndToEnd, ByteOrderMarkAndEveryStyleOfLineEnd) {
  ASSERT_EQ(run("passages.txt", "passages_kun.txt").status, 0);
  const std::string unix_tex = tex();
  for (const char *line_end : {"\r\n", "\r"}) {
    SCOPED_TRACE(line_end[1] == '\n' ? "CR LF" : "CR");
    auto converted = [line_end](std::string text) {
      std::string out = "\xEF\xBB\xBF";
      for (char c : text) out += c == '\n' ? std::string(line_end) : std::string(1, c);
      return out;
    };
    dir_.write("haku.txt", converted(fixture("passages.txt")));
    dir_.write("kun.txt", converted(fixture("passages_kun.txt")));
    RunResult r = run_ribaso(dir_.path(), "haku kun minimal");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(contains(r.output, "2節を処理しました\n3 文を処理しました。\n"));
    EXPECT_EQ(tex(), unix_tex);
  }
}

TEST(EndToEndBare, RunWithoutDataFolderStopsAndNamesThePlaces) {
  TempDir dir;
  dir.write("haku.txt", fixture("passages.txt"));
  dir.write("kun.txt", fixture("passages_kun.txt"));
  RunResult r = run_ribaso(dir.path(), "haku kun");
  EXPECT_EQ(r.status, 9) << r.output;
  const std::string cwd = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(r.output.rfind(run_head(dir, false), 0), 0u);
  EXPECT_TRUE(contains(
      r.output, "データフォルダが見つかりません。探した場所:\n  " + cwd + "/data (working directory)\n"))
      << r.output;
  EXPECT_TRUE(contains(r.output, "/share/ribaso/data (installation)\n"));
  EXPECT_FALSE(contains(r.output, "開けません"));
  EXPECT_FALSE(std::filesystem::exists(dir / "haku.tex"));
}

}  // namespace
}  // namespace ribaso::test
