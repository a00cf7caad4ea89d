// Whole runs on reading texts that differ from the plain text: a missing 。,
// an extra 。, a sentence missing or added, a kanji the plain text lacks,
// and a reading that ends early. Every character of the plain text must be
// typeset, the sentences away from the difference exactly as in the clean
// run, the difference named with both sentence numbers and lines, and the
// exit status must say whether some sentence went without marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

const char kPlain[] =
    "#表題演習\n"
    "<学而時習之、不亦説乎。有朋自遠方来、不亦楽乎。人不知而不慍、不亦君子乎。>\n"
    "#小問=問一\n"
    "<王欲観察之。使人読書。>\n";
// kPlain without headings, brackets and line ends. It must stay in step with kPlain, since every
// run is compared with it.
const char kPlainChars[] =
    "学而時習之、不亦説乎。有朋自遠方来、不亦楽乎。人不知而不慍、不亦君子乎。王欲観察之。使人読書。";

// One reading for each plain sentence, in order: the element at index i belongs to sentence i + 1.
const std::vector<std::string> kReadings = {
    "学びて時に之を習ふ、亦説ばしからずや。", "朋有り遠方より来たる、亦楽しからずや。",
    "人知らずして慍みず、亦君子ならずや。", "王之を観察せんと欲す。", "人をして書を読ましむ。"};

std::string readings(std::vector<std::string> r) {
  std::string text;
  for (std::size_t i = 0; i < r.size(); ++i) text += r[i] + (i == 2 ? "\n" : "");
  return text + "\n";
}

// Matches only the form 第N文 with ASCII digits. A reading sentence is called N文目 without 第, so it
// does not count, and a line may name one plain sentence beside several reading sentences.
int count_sentence_numbers(const std::string &line) {
  static const std::regex number("第[0-9]+文");
  return static_cast<int>(
      std::distance(std::sregex_iterator(line.begin(), line.end(), number), std::sregex_iterator()));
}

struct SheetRun {
  RunResult result;
  std::vector<std::string> sentences;
  std::string characters;
};

// Each call works in a new folder, so haku.tex can only come from this run. It is read before the
// folder goes out of scope.
SheetRun run_with(const std::string &reading) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", kPlain);
  dir.write("kun.txt", reading);
  SheetRun run{run_ribaso(dir.path(), "haku kun minimal"), {}, ""};
  const std::string tex = read_file(dir / "haku.tex");
  run.sentences = typeset_sentences(tex);
  run.characters = typeset_characters(tex);
  return run;
}

// The rows with status 0 have an empty changed list: a mended pairing must give the very sentences
// of the clean run. Status 2 goes with at least one sentence set without marks.
struct Difference {
  const char *name;
  std::vector<std::string> reading;
  int status;
  std::vector<int> changed;  // sentences (from 1) that may differ from the clean run
  std::vector<std::string> said;
};

// Replaces `remove` readings from index `at` (from 0) by one element, which may itself hold
// several sentences or half of one. An empty `with` only deletes: edited(3, "", 2) leaves the
// first three readings. at + remove must not pass the five elements.
std::vector<std::string> edited(std::size_t at, const std::string &with, std::size_t remove = 1) {
  std::vector<std::string> r = kReadings;
  r.erase(r.begin() + static_cast<long>(at), r.begin() + static_cast<long>(at + remove));
  if (!with.empty()) r.insert(r.begin() + static_cast<long>(at), with);
  return r;
}

TEST(PairingRecovery, EveryDifferenceIsMendedOrTypesetBareAndTheRestStaysAsInTheCleanRun) {
  const SheetRun clean = run_with(readings(kReadings));
  ASSERT_EQ(clean.result.status, 0) << clean.result.output;
  ASSERT_EQ(clean.sentences.size(), 5U);
  EXPECT_FALSE(contains(clean.result.output, "書き下し文の")) << clean.result.output;

  const Difference cases[] = {
      {"a 。 typed as 、",
       edited(0, "学びて時に之を習ふ、亦説ばしからずや、朋有り遠方より来たる、亦楽しからずや。", 2),
       0,
       {},
       {"第1文の白文（2行目）は、書き下し文の1文目（1行目）の前半「学ビテ時ニ之ヲ習フ亦説バシカラズヤ」と対応"
        "さ"
        "せ、"
        "後半「朋有リ遠方ヨリ来タル亦楽シカラズヤ」は次の白文と対応させます。",
        "注意のあった文が"}},
      {"an extra 。",
       edited(0, "学びて時に之を習ふ。亦説ばしからずや。"),
       0,
       {},
       {"第1文の白文（2行目）は、書き下し文の1文目（1行目）から2文目までを合わせて対応させました。"
        "書き下し文の句点が多すぎるようです"}},
      {"a 。 typed one phrase late",
       edited(0, "学びて時に之を習ふ。亦説ばしからずや、朋有り遠方より来たる、亦楽しからずや。", 2),
       0,
       {},
       {"第1文の白文（2行目）は、書き下し文の1文目（1行目）の前半「学ビテ時ニ之ヲ習フ亦説バシカラズヤ」と対応"
        "さ"
        "せ、後半「朋有リ遠方ヨリ来タル亦楽シカラズヤ」は次の白文と対応させます。",
        "注意のあった文が"}},
      {"a reading missing",
       edited(1, ""),
       2,
       {2},
       {"第2文の白文（2行目）に対応する書き下し文が見つかりません。訓点を付けずに組みます",
        "問題のあった文が", "第2文（白文2行目、書き下し文なし）：訓点を付けずに組みました\n"}},
      {"a reading too many",
       edited(1, "天下を取る。" + kReadings[1]),
       0,
       {},
       {"第2文の白文（2行目）の前で、書き下し文の2文目（1行目）「天下ヲ取ル」を読み飛ばします。"
        "続く白文のどれとも対応しませんでした"}},
      {"a kanji the plain text lacks",
       edited(1, "朋有り遠坊より来たる、亦楽しからずや。"),
       2,
       {2},
       {"第2文の白文（2行目）には、書き下し文の2文目（1行目）の漢字「坊」がありません。訓点を付けずに組みま"
        "す",
        "第2文（白文2行目、書き下し文1行目）：訓点を付けずに組みました\n"}},
      {"the reading ends early",
       edited(3, "", 2),
       2,
       {4, 5},
       {"第4文（白文4行目、書き下し文なし）：訓点を付けずに組みました\n",
        "第5文（白文4行目、書き下し文なし）：訓点を付けずに組みました\n"}},
  };
  for (const Difference &c : cases) {
    SCOPED_TRACE(c.name);
    const SheetRun run = run_with(readings(c.reading));
    EXPECT_EQ(run.result.status, c.status) << run.result.output;
    EXPECT_EQ(run.characters, kPlainChars);
    EXPECT_TRUE(contains(run.result.output, "2節を処理しました\n5 文を処理しました。\n"))
        << run.result.output;
    for (const std::string &text : c.said)
      EXPECT_TRUE(contains(run.result.output, text)) << run.result.output;
    // The window takes the sentence a line is about from its 第N文, so no
    // line may name two.
    std::istringstream lines(run.result.output);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(count_sentence_numbers(line), 1) << line;
    }
    ASSERT_EQ(run.sentences.size(), clean.sentences.size());
    for (std::size_t i = 0; i < clean.sentences.size(); ++i) {
      const bool may_differ =
          std::find(c.changed.begin(), c.changed.end(), static_cast<int>(i) + 1) != c.changed.end();
      if (!may_differ) {
        EXPECT_EQ(run.sentences[i], clean.sentences[i]) << "sentence " << i + 1;
      }
    }
  }
}

// The reading has 鬱, which the plain sentence lacks, so the sentence is set bare. The label (ア)
// and the line break inside the sentence must not be taken for characters of it.
TEST(PairingRecovery, ABareSentenceKeepsItsCharactersLabelsAndSpacingWithoutMarks) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", "<(ア)王欲\n観察之。>\n");
  dir.write("kun.txt", "王之を察せんと鬱す。\n");
  const RunResult r = run_ribaso(dir.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 2) << r.output;
  const std::string tex = read_file(dir / "haku.tex");
  const std::vector<std::string> sentences = typeset_sentences(tex);
  ASSERT_EQ(sentences.size(), 1U) << tex;
  EXPECT_EQ(typeset_characters(tex), "王欲観察之。");
  // No okurigana or mark of the reading.
  for (const char *kana : {"ス", "セント", "ヲ", "一", "二", "レ"}) {
    // The braces make the search match a kana or mark only where it is a whole TeX argument.
    EXPECT_FALSE(contains(sentences[0], std::string("{") + kana + "}")) << sentences[0];
  }
  EXPECT_TRUE(contains(tex, "ア")) << tex;
}

TEST(PairingRecovery, ReadingSentencesNoPlainSentenceTookAreCounted) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", "<王欲観察之。>\n");
  dir.write("kun.txt", "王之を観察せんと欲す。\n人をして書を読ましむ。\n天下を取る。\n");
  const RunResult r = run_ribaso(dir.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(r.output, "書き下し文の2文目（2行目）から後の2文には、対応する白文がありません。\n"))
      << r.output;
}

}  // namespace
}  // namespace ribaso::test

namespace ribaso::test {
namespace {

// Sixteen sentences of two kanji each that share no kanji.
const char kPairs[] = "天地日月山川草木春秋東西南北風雨雪霜金銀鳥獣花鳥";

// Each kanji takes three bytes in UTF-8, so a pair takes six: i = 2 starts at byte 12 and gives
// 山川.
std::string kanji_pair(int i) { return std::string(kPairs).substr(static_cast<std::size_t>(i) * 6, 6); }

// Puts ハ after the first kanji and ナリ after the second, as in 天ハ地ナリ。 Both kanji are kept in plain
// order, so a reading fits its own sentence without return marks.
std::string reading_of(int i) {
  const std::string p = kanji_pair(i);
  return p.substr(0, 3) + "ハ" + p.substr(3) + "ナリ。\n";
}

TEST(PairingRecovery, BlocksLeftOutOrAddedTouchOnlyTheirOwnSentences) {
  constexpr int kSentences = 12;
  std::string plain = "<";
  for (int i = 0; i < kSentences; ++i) plain += kanji_pair(i) + "。\n";
  plain += ">\n";
  struct Block {
    const char *name;
    int first, count;  // sentences (from 0) whose readings are left out, or before which readings are added
    bool added;
    int back_from;  // from this sentence (from 0) on, every sentence is as in the clean run
    int status;
  };
  // Readings added are skipped and take nothing from the sentences around them.
  const Block blocks[] = {{"five readings left out", 2, 5, false, 7, 2},
                          {"four readings added", 2, 4, true, 2, 0}};
  for (const Block &b : blocks) {
    SCOPED_TRACE(b.name);
    std::string clean, reading;
    for (int i = 0; i < kSentences; ++i) {
      clean += reading_of(i);
      if (b.added && i == b.first) {
        for (int k = 0; k < b.count; ++k) reading += "我" + std::to_string(k) + "ヲ見ル。\n";
      }
      if (b.added || i < b.first || i >= b.first + b.count) reading += reading_of(i);
    }
    TempDir dir;
    dir.copy_repo_data();
    dir.write("haku.txt", plain);
    dir.write("kun.txt", clean);
    ASSERT_EQ(run_ribaso(dir.path(), "haku kun minimal").status, 0);
    const std::vector<std::string> clean_sentences = typeset_sentences(read_file(dir / "haku.tex"));
    dir.write("kun.txt", reading);
    const RunResult r = run_ribaso(dir.path(), "haku kun minimal");
    const std::string tex = read_file(dir / "haku.tex");
    const std::vector<std::string> sentences = typeset_sentences(tex);
    EXPECT_EQ(r.status, b.status) << r.output;
    std::string characters;
    for (int i = 0; i < kSentences; ++i) characters += kanji_pair(i) + "。";
    EXPECT_EQ(typeset_characters(tex), characters);
    ASSERT_EQ(sentences.size(), clean_sentences.size());
    for (int i = 0; i < kSentences; ++i) {
      if (i < b.first || i >= b.back_from) {
        EXPECT_EQ(sentences[static_cast<std::size_t>(i)], clean_sentences[static_cast<std::size_t>(i)])
            << "sentence " << i + 1 << "\n"
            << r.output;
      }
    }
  }
}

}  // namespace
}  // namespace ribaso::test
