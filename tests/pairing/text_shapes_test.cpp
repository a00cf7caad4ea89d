// Whole runs on sheets built from the shared corpus in the shapes teachers'
// files take: a plain text without stops, with 、 only, poems one line a
// line; a reading typed with ，．, with ", .", without 。; headings in the
// reading; a passage's readings pasted twice, two passages swapped, a
// passage's readings missing. Every character must come out in order, the
// kanji away from the difference with the marks, okurigana and readings of
// the clean sheet, and the exit status must say whether a sentence lost its
// marks.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

// The shapes below name passages by fixed positions, and one expects a message about sentence 121,
// so these sizes cannot change without them.
constexpr std::size_t kPassages = 20;
constexpr std::size_t kRowsPerPassage = 10;
constexpr std::size_t kRows = kPassages * kRowsPerPassage;

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// How the plain rows of one passage are written, and how the reading rows.
struct Shape {
  const char *name;
  // It gets all rows of a passage at once, because the shape also decides whether line ends stand
  // between them.
  std::function<std::string(const std::vector<std::string> &)> passage;  // the rows' plain texts
  std::function<std::string(const std::string &)> reading;               // one row's reading
  // The reading lines of the whole sheet, passage by passage, in the order
  // they are written; `changed` gets the passages (from 0) the shape touches.
  std::function<std::vector<std::size_t>(std::set<std::size_t> *changed)> order;
  // Written before the readings of each passage, with its line ends included. It gets the number
  // of the passage itself, not the place where the readings are put.
  std::function<std::string(std::size_t passage)> heading;
  int status;        // 0, or 2 when some sentences must go bare
  const char *said;  // part of what the run must say
};

// The last row gets no line end, since the closing > follows it directly.
std::string rows_on_lines(const std::vector<std::string> &rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) text += rows[i] + (i + 1 < rows.size() ? "\n" : "");
  return text;
}

std::string without(std::string text, const std::vector<std::string> &marks) {
  for (const std::string &m : marks) text = replaced(text, m, "");
  return text;
}

// Rows that already end in 。 stay as they are, so no doubled stop arises.
std::string with_stop(const std::string &reading) {
  return reading.ends_with("。") ? reading : reading + "。";
}

// Touches no passage and ignores its argument, which is why the shapes below may call it with
// nullptr.
std::vector<std::size_t> in_order(std::set<std::size_t> *) {
  std::vector<std::size_t> order;
  for (std::size_t p = 0; p < kPassages; ++p) order.push_back(p);
  return order;
}

std::string no_heading(std::size_t) { return ""; }

// The clean shape must stay first: the test takes the front of this list as the sheet that the
// others are measured against.
const std::vector<Shape> &shapes() {
  static const std::vector<Shape> list = {
      {"clean", rows_on_lines, with_stop, in_order, no_heading, 0, "処理しました"},
      {"plain without punctuation, a passage on one line",
       [](const std::vector<std::string> &rows) {
         std::string text;
         for (const std::string &r : rows) text += without(r, {"。", "、"});
         return text;
       },
       with_stop, in_order, no_heading, 0,
       "第1文の白文（3行目）は、白文に句点がないので、書き下し文の1文目（1行目）の終わりで区切って対応させま"
       "した"},
      {"plain with 、 only",
       [](const std::vector<std::string> &rows) {
         // The 、 already inside a row stay, so a row's end looks like any other pause.
         std::string text;
         for (const std::string &r : rows) text += replaced(r, "。", "、");
         return text;
       },
       with_stop, in_order, no_heading, 0, "は、白文に句点がないので、"},
      {"poems, a line each without punctuation",
       [](const std::vector<std::string> &rows) {
         // The marks go before the rows are joined, which leaves the line end as the only border.
         std::vector<std::string> lines;
         for (const std::string &r : rows) lines.push_back(without(r, {"。", "、"}));
         return rows_on_lines(lines);
       },
       with_stop, in_order, no_heading, 0,
       "第1文の白文（3行目）は、白文に句点がないので、書き下し文の1文目（1行目）の終わりで区切って対応させま"
       "した"},
      {"poems a line each, the reading's lines ending in 、",
       [](const std::vector<std::string> &rows) {
         std::vector<std::string> lines;
         for (const std::string &r : rows) lines.push_back(without(r, {"。", "、"}));
         return rows_on_lines(lines);
       },
       [](const std::string &r) { return r.ends_with("。") ? r.substr(0, r.size() - 3) + "、" : r + "、"; },
       in_order, no_heading, 0, "処理しました"},
      {"reading with ，．", rows_on_lines,
       [](const std::string &r) { return replaced(replaced(with_stop(r), "。", "．"), "、", "，"); },
       in_order, no_heading, 0, "処理しました"},
      {"reading with , and .", rows_on_lines,
       [](const std::string &r) { return replaced(replaced(with_stop(r), "。", ". "), "、", ", "); },
       in_order, no_heading, 0, "処理しました"},
      {"reading without 。, a sentence a line", rows_on_lines,
       [](const std::string &r) { return without(r, {"。"}); }, in_order, no_heading, 0, "処理しました"},
      {"headings in the reading", rows_on_lines, with_stop, in_order,
       [](std::size_t p) { return "【第" + std::to_string(p + 1) + "問】\n問一\n"; }, 0,
       "第1文の白文（3行目）の前で、書き下し文の1行目「第問」は白文の文と対応しないので、見出しとみなして読み"
       "飛ばします"},
      {"a passage's readings pasted twice", rows_on_lines, with_stop,
       [](std::set<std::size_t> *) {
         // Passage 4 comes twice in a row: 3, 4, 4, 5. Each plain sentence still has its reading,
         // so `changed` stays empty and all rows are compared.
         std::vector<std::size_t> order = in_order(nullptr);
         order.insert(order.begin() + 5, 4);
         return order;
       },
       no_heading, 0, "文目までを読み飛ばします。続く白文のどれとも対応しませんでした"},
      {"five passages' readings pasted again, more than the window holds", rows_on_lines, with_stop,
       [](std::set<std::size_t> *) {
         // After passage 7 the readings of 3 to 7 come again, then 8 follows: 50 surplus rows in
         // one stretch. No passage loses its reading, so the status stays 0.
         std::vector<std::size_t> order = in_order(nullptr);
         order.insert(order.begin() + 8, {3, 4, 5, 6, 7});
         return order;
       },
       no_heading, 0, "文目までを読み飛ばします。続く白文のどれとも対応しませんでした"},
      {"two passages swapped", rows_on_lines, with_stop,
       [](std::set<std::size_t> *changed) {
         // The readings now run 7, 9, 8, 10 while the plain text keeps its order. Both passages
         // are marked as changed, because some of their sentences are expected to go bare.
         std::vector<std::size_t> order = in_order(nullptr);
         std::swap(order[8], order[9]);
         changed->insert({8, 9});
         return order;
       },
       no_heading, 2, "に対応する書き下し文が見つかりません。訓点を付けずに組みます"},
      {"a passage's readings missing", rows_on_lines, with_stop,
       [](std::set<std::size_t> *changed) {
         // Twelve passages of ten rows come before the gap, so the first sentence without a
         // reading is number 121, the one in the expected message.
         std::vector<std::size_t> order = in_order(nullptr);
         order.erase(order.begin() + 12);
         changed->insert(12);
         return order;
       },
       no_heading, 2, "第121文（白文"},
  };
  return list;
}

struct Sheet {
  std::string plain, reading;
  std::set<std::size_t> changed;  // passages
};

// Needs at least kRows rows, for it indexes them unchecked. The plain text is always written in
// passage order; only the reading follows the shape's order.
Sheet build(const Shape &shape, const std::vector<CorpusRow> &rows) {
  Sheet sheet;
  sheet.plain = "#表題漢文演習\n";
  for (std::size_t p = 0; p < kPassages; ++p) {
    std::vector<std::string> plain;
    for (std::size_t r = 0; r < kRowsPerPassage; ++r) plain.push_back(rows[p * kRowsPerPassage + r].plain);
    sheet.plain += "#大問第" + std::to_string(p + 1) + "問　次の文章を読んで、後の問いに答えよ。\n<" +
                   shape.passage(plain) + ">\n#小問=問一\n&傍線部を書き下し文に改めよ。\n";
  }
  // This call also fills `changed`, which the test needs later to leave those passages out.
  for (std::size_t p : shape.order(&sheet.changed)) {
    sheet.reading += shape.heading(p);
    for (std::size_t r = 0; r < kRowsPerPassage; ++r)
      sheet.reading += shape.reading(rows[p * kRowsPerPassage + r].reading) + "\n";
  }
  return sheet;
}

// Each kanji of a .tex with what is typeset on it, in order; punctuation
// left out, for the shapes differ in it.
std::vector<std::string> kanji_macros(const std::string &tex) {
  // Matches a macro whose name ends in KAN, with an optional bracketed argument, the character in
  // the first braces and exactly five more groups. The groups cannot hold nested braces.
  static const std::regex macro(R"(\\[A-Z]*KAN(?:\[[^\]]*\])?\{([^}]*)\}((?:\{[^}]*\}){5}))");
  std::vector<std::string> out;
  for (std::sregex_iterator it(tex.begin(), tex.end(), macro), end; it != end; ++it) {
    const std::string ch = (*it)[1].str();
    // A kanji takes at least three bytes in UTF-8, so shorter contents are dropped at once. The
    // five groups are kept with the character, so two entries are equal only if everything set on
    // the kanji is equal too.
    if (ch.size() >= 3 && is_utf_kanji(ch.c_str()) != 0) out.push_back(ch + (*it)[2].str());
  }
  return out;
}

// Cuts each entry at its first brace, where the five groups begin, and so leaves the bare
// characters.
std::string kanji_only(const std::vector<std::string> &macros) {
  std::string text;
  for (const std::string &m : macros) text += m.substr(0, m.find('{'));
  return text;
}

struct SheetRun {
  RunResult result;
  std::vector<std::string> kanji;
  std::string characters;
};

// Each run gets its own directory. The .tex is read whatever the exit status, since a run that
// ends with 2 must still typeset every character.
SheetRun run_sheet(const Sheet &sheet) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", sheet.plain);
  dir.write("kun.txt", sheet.reading);
  SheetRun run{run_ribaso(dir.path(), "haku kun minimal"), {}, ""};
  const std::string tex = read_file(dir / "haku.tex");
  run.kanji = kanji_macros(tex);
  run.characters = typeset_characters(tex);
  return run;
}

// Gives the characters that the typeset sheet must show: those between < and >, without line ends.
// From "#a\n<学。\n山>\n" it keeps 学。山.
std::string plain_characters(const std::string &plain) {
  std::string chars;
  bool inside = false;
  for (std::size_t at = 0; at < plain.size();) {
    // The step is at least one byte, so the loop moves on even if char_span gives 0 or less.
    const std::size_t n = static_cast<std::size_t>(std::max(1, char_span(plain.c_str() + at)));
    const std::string ch = plain.substr(at, n);
    at += n;
    if (ch == "<" || ch == ">") {
      inside = ch == "<";
    } else if (inside && ch != "\n") {
      chars += ch;
    }
  }
  return chars;
}

TEST(TextShapes, EveryShapeKeepsItsCharactersAndTheMarksOfTheCleanSheet) {
  if (!std::filesystem::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  std::vector<CorpusRow> rows;
  for (const CorpusRow &row : read_corpus()) {
    // With one sentence to a row, row numbers and the sentence numbers in the messages agree.
    if (single_sentence(row)) rows.push_back(row);
  }
  // Must stop the test here, as build and the loops below index the rows without a check.
  ASSERT_GE(rows.size(), kRows);
  const SheetRun clean = run_sheet(build(shapes().front(), rows));
  ASSERT_EQ(clean.result.status, 0) << clean.result.output;
  // The kanji of each row, to score row by row.
  std::vector<std::size_t> row_start;
  std::size_t at = 0;
  // Records how many kanji stand before each row: rows of 3 and 5 kanji give the starts 0 and 3,
  // and 8 for the row after them.
  for (std::size_t r = 0; r < kRows; ++r) {
    row_start.push_back(at);
    for (std::size_t i = 0; i < rows[r].plain.size();) {
      const std::size_t n = static_cast<std::size_t>(std::max(1, char_span(rows[r].plain.c_str() + i)));
      if (is_utf_kanji(rows[r].plain.c_str() + i) != 0) ++at;
      i += n;
    }
  }
  // The starts are used as positions in the list of macros, so both counts must agree, or rows
  // would be compared with their neighbours' kanji.
  ASSERT_EQ(at, clean.kanji.size());
  // One more entry closes the last row, so that row_start[r + 1] exists for every row.
  row_start.push_back(at);

  // The clean shape is run again here and compared with its own first run.
  for (const Shape &shape : shapes()) {
    SCOPED_TRACE(shape.name);
    const Sheet sheet = build(shape, rows);
    const SheetRun run = run_sheet(sheet);
    EXPECT_EQ(run.characters, plain_characters(sheet.plain));
    // Must hold before the rows are compared: the std::equal below gets no end for run.kanji and
    // would read past a shorter list.
    ASSERT_EQ(kanji_only(run.kanji), kanji_only(clean.kanji));
    std::size_t counted = 0, same = 0;
    std::string differing;  // rows (from 1) that differ, for the message
    for (std::size_t r = 0; r < kRows; ++r) {
      // Rows of changed passages count neither as equal nor as differing, which leaves 180 rows
      // for the swapped passages and 190 for the missing one.
      if (sheet.changed.count(r / kRowsPerPassage) > 0) continue;
      ++counted;
      const bool equal = std::equal(clean.kanji.begin() + static_cast<long>(row_start[r]),
                                    clean.kanji.begin() + static_cast<long>(row_start[r + 1]),
                                    run.kanji.begin() + static_cast<long>(row_start[r]));
      if (equal) ++same;
      if (!equal) differing += " " + std::to_string(r + 1);
    }
    const double share = 100.0 * static_cast<double>(same) / static_cast<double>(counted);
    std::cout << "[ shape    ] " << shape.name << ": " << same << " of " << counted
              << " rows as in the clean sheet (" << share << "%), exit " << run.result.status << "\n";
    // Of 200 rows two may differ; of 180 or 190 only one, since two would fall just below 99
    // percent.
    EXPECT_GE(share, 99.0) << "rows that differ:" << differing;
    if (!differing.empty()) std::cout << "  differ:" << differing << "\n";
    EXPECT_EQ(run.result.status, shape.status) << run.result.output;
    EXPECT_TRUE(contains(run.result.output, shape.said)) << run.result.output;
  }
}

}  // namespace
}  // namespace ribaso::test
