// Generated sentences that push the analysis to its limits: a hundred
// entries with many repeats read in a shuffled order, every kanji a re-read
// character, long runs of one kanji, zigzag and deeply nested orders, readings
// that do not match, and a thousand such sentences in one document. Each
// runs the built ribaso in a folder of its own and must end within its time
// bound with a complete sheet; ctest's timeout catches a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace ribaso::test {
namespace {

constexpr int kEntries = 99;  // with the full stop, the hundred slots of a sentence

// Kanji without a role in the lexicon, so that only the order is hard.
const std::vector<std::string> &plain_kanji() {
  static const std::vector<std::string> kanji = [] {
    const std::string text =
        "天地玄黄宇宙洪荒日月盈昃辰宿列張寒来暑往秋収冬蔵閏餘成歳律呂調陽雲騰致雨露結霜金生麗水玉"
        "出崑岡剣号巨闕珠称夜光果珍李柰菜重芥薑海鹹河淡鱗潜羽翔龍師火帝鳥官皇始制字乃服衣裳推位譲"
        "国虞陶唐弔民伐罪周発殷湯坐朝問道垂拱平章愛育黎首臣伏戎羌遐邇壹体率賓帰鳴鳳在竹白駒食場化";
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 3 <= text.size(); i += 3) out.push_back(text.substr(i, 3));
    return out;
  }();
  return kanji;
}

struct Texts {
  std::string haku;  // the sentences, without the passage brackets
  std::string kun;   // one reading sentence a line
};

// A sentence of `kan` read in `order` (positions into kan), each kanji
// followed by `kana` in the reading.
Texts sentence(const std::vector<std::string> &kan, const std::vector<int> &order, const std::string &kana) {
  Texts t;
  for (const std::string &k : kan) t.haku += k;
  t.haku += "。";
  for (int i : order) t.kun += kan[static_cast<std::size_t>(i)] + kana;
  t.kun += "。\n";
  return t;
}

std::vector<int> in_order(int n) {
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  return order;
}

std::vector<int> shuffled(int n, std::mt19937 &random) {
  std::vector<int> order = in_order(n);
  std::shuffle(order.begin(), order.end(), random);
  return order;
}

std::vector<std::string> distinct(int n) {
  return std::vector<std::string>(plain_kanji().begin(), plain_kanji().begin() + n);
}

std::vector<std::string> drawn_from(const std::vector<std::string> &few, int n, std::mt19937 &random) {
  std::vector<std::string> kan;
  std::uniform_int_distribution<std::size_t> pick(0, few.size() - 1);
  for (int i = 0; i < n; ++i) kan.push_back(few[pick(random)]);
  return kan;
}

// Five to ten kanji repeated give the analysis the most occurrences to choose between.
Texts repeats_shuffled(unsigned seed, int n = kEntries, int alphabet = 5) {
  std::mt19937 random(seed);
  const std::vector<std::string> five = {"學", "而", "時", "習", "之"};
  const std::vector<std::string> few = alphabet == 5 ? five : distinct(alphabet);
  return sentence(drawn_from(few, n, random), shuffled(n, random), "を");
}

Texts distinct_shuffled() {
  std::mt19937 random(2);
  return sentence(distinct(kEntries), shuffled(kEntries, random), "を");
}

Texts one_kanji_run() { return sentence(std::vector<std::string>(kEntries, "之"), in_order(kEntries), "の"); }

Texts one_kanji_reversed() {
  std::vector<int> order = in_order(kEntries);
  std::reverse(order.begin(), order.end());
  return sentence(std::vector<std::string>(kEntries, "之"), order, "を");
}

Texts zigzag() {
  std::vector<int> order = in_order(kEntries);
  for (std::size_t i = 0; i + 1 < order.size(); i += 2) std::swap(order[i], order[i + 1]);
  return sentence(distinct(kEntries), order, "を");
}

// Every kanji read after all that follow it: the deepest nesting of marks.
Texts nested() {
  std::vector<int> order = in_order(kEntries);
  std::reverse(order.begin(), order.end());
  return sentence(distinct(kEntries), order, "を");
}

// Inside out: the middle first, then outwards in turns.
Texts spiral() {
  std::vector<int> order;
  for (int d = 0; static_cast<int>(order.size()) < kEntries; ++d) {
    const int mid = kEntries / 2;
    if (mid - d >= 0) order.push_back(mid - d);
    if (d > 0 && mid + d < kEntries) order.push_back(mid + d);
  }
  return sentence(distinct(kEntries), order, "を");
}

// Re-read characters everywhere, each with its two readings.
Texts saidoku_everywhere() {
  const std::vector<std::pair<std::string, std::string>> rereads = {
      {"未", "未だ"}, {"将", "将に"}, {"当", "当に"}, {"猶", "猶ほ"}, {"宜", "宜しく"}, {"須", "須らく"}};
  Texts t;
  for (int i = 0; i < kEntries; ++i) {
    const auto &[kanji, reading] = rereads[static_cast<std::size_t>(i) % rereads.size()];
    t.haku += kanji;
    t.kun += reading;
  }
  t.haku += "。";
  t.kun += "ず。\n";
  return t;
}

Texts saidoku_run() {
  Texts t;
  for (int i = 0; i < kEntries; ++i) {
    t.haku += "未";
    t.kun += "未だ";
  }
  t.haku += "。";
  t.kun += "ずんばあらず。\n";
  return t;
}

// The reading names kanji the plain text lacks, or stops short.
Texts reading_of_another_text() {
  Texts t = repeats_shuffled(3);
  t.kun = sentence(distinct(kEntries), in_order(kEntries), "を").kun;
  return t;
}

Texts reading_cut_short() {
  Texts t = repeats_shuffled(4);
  t.kun = t.kun.substr(0, t.kun.size() / 2) + "。\n";
  return t;
}

Texts thousand_sentences() {
  Texts t;
  for (unsigned i = 0; i < 1000; ++i) {
    const Texts one = repeats_shuffled(100 + i, 30);
    t.haku += one.haku;
    t.kun += one.kun;
  }
  return t;
}

struct Case {
  const char *name;
  std::function<Texts()> make;
  double seconds;  // under the sanitizers; far above a normal run, far below a hang
};

// ctest lists each case by its name rather than by its bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case kCases[] = {
    {"repeats_shuffled", [] { return repeats_shuffled(1); }, 60},
    {"repeats_shuffled_other_seed", [] { return repeats_shuffled(7); }, 60},
    {"ten_kanji_repeated_shuffled", [] { return repeats_shuffled(3, kEntries, 10); }, 60},
    {"distinct_shuffled", distinct_shuffled, 30},
    {"one_kanji_run", one_kanji_run, 30},
    {"one_kanji_reversed", one_kanji_reversed, 60},
    {"zigzag", zigzag, 30},
    {"nested", nested, 30},
    {"spiral", spiral, 30},
    {"saidoku_everywhere", saidoku_everywhere, 30},
    {"saidoku_run", saidoku_run, 30},
    {"reading_of_another_text", reading_of_another_text, 60},
    {"reading_cut_short", reading_cut_short, 60},
    {"thousand_sentences", thousand_sentences, 240},
};

class Pathological : public ::testing::TestWithParam<Case> {};

// One whole run of a case, timed, with its console output kept in out.log.
struct CaseRun {
  explicit CaseRun(const Case &c) : texts(c.make()) {
    dir.copy_repo_data();
    dir.write("haku.txt", "<" + texts.haku + ">\n");
    dir.write("kun.txt", texts.kun);
    const auto start = std::chrono::steady_clock::now();
    result = run_ribaso(dir.path(), "haku kun minimal > out.log");
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  TempDir dir;
  Texts texts;
  RunResult result;
  double seconds = 0;
};

// The messages of a run grow with its sentences, never with the attempts the
// analysis makes on one: each kind of message comes at most once per sentence
// and course, with a count.
constexpr std::size_t kRunLines = 40;           // banner, directories, totals
constexpr std::size_t kLinesPerSentence = 100;  // a few kinds of message in each of the courses
constexpr std::size_t kLogBytesPerSentence = 10000;

std::size_t lines_of(const std::string &text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_P(Pathological, EndsInTimeQuietlyWithACompleteSheet) {
  const Case &c = GetParam();
  const CaseRun run(c);
  const std::string console = read_file(run.dir / "out.log");
  EXPECT_LT(run.seconds, c.seconds);
  // 2: the sheet is complete, some sentence typeset bare or given up.
  EXPECT_TRUE(run.result.status == 0 || run.result.status == 2) << run.result.status << "\n"
                                                                << console.substr(0, 2000);
  const std::string tex = read_file(run.dir / "haku.tex");
  EXPECT_TRUE(contains(tex, "\\end{document}")) << tex.substr(tex.size() > 500 ? tex.size() - 500 : 0);
  const std::size_t sentences = lines_of(run.texts.kun);
  EXPECT_LE(lines_of(console), kRunLines + kLinesPerSentence * sentences) << sentences << " sentences\n"
                                                                          << console.substr(0, 3000);
  EXPECT_LE(read_file(run.dir / "data" / "ribaso.log").size(), kLogBytesPerSentence * (sentences + 1));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Pathological, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ribaso::test
