// Runs a kanbun corpus (TSV: id, plain, reading, gold_marks, gold_okuri, …,
// okuri_check, notes) through the built ribaso, one row at a time as a
// one-passage plain text with its reading, reads the character macros of
// each .tex and prints how many sentences carry exactly the printed return
// marks, how many characters carry the right mark and the right hyphen, how
// many the right okurigana on rows whose okurigana rebuild the reading, and
// every sentence with other marks, grouped by the likely cause.
//
// Exit status 1 only when the program crashes, hangs or typesets other
// characters than the plain text: accuracy is reported, never enforced.
//   usage: corpus_runner RIBASO DATA_DIR CORPUS.tsv [WORK_DIR]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "text/utf_char.h"

namespace {

namespace fs = std::filesystem;

struct Row {
  std::string id, plain, reading, kunten;
  std::vector<std::string> marks, okuri;
  bool okuri_ok = false;
  bool mark_on_okiji = false;
};

struct Typeset {
  std::string kanji, yomi, okuri, okuri2, mark;
  bool hyphen = false;
};

std::vector<std::string> split(const std::string &s, char sep) {
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(s);
  while (std::getline(in, piece, sep)) out.push_back(piece);
  return out;
}

std::vector<Row> read_rows(const fs::path &file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // header
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = split(line, '\t');
    if (f.size() < 8) continue;
    Row r{f[0], f[1], f[2], f[5], split(f[3], ' '), split(f[4], ' '), f[7] == "ok", false};
    r.mark_on_okiji = f.size() > 8 && f[8].find("mark_on_okiji") != std::string::npos;
    rows.push_back(r);
  }
  return rows;
}

std::vector<Typeset> typeset_characters(const std::string &tex) {
  static const std::regex macro(
      R"(\\[A-Z]*KAN(?:\[[^\]]*\])?\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}\{([^}]*)\}(\{[^{}]*\{[^}]*\}\})?(\\CL)?)");
  std::vector<Typeset> out;
  for (std::sregex_iterator it(tex.begin(), tex.end(), macro), end; it != end; ++it) {
    const std::smatch &m = *it;
    out.push_back({m[1], m[2], m[3], m[5], m[6], m[8].matched});
  }
  return out;
}

// The mark as the corpus writes it: combined marks spelled out.
std::string gold_form(const std::string &mark) {
  if (mark == "\\IR") return "一レ";
  if (mark == "\\JR") return "上レ";
  if (mark == "\\KR") return "甲レ";
  if (mark == "\\TR") return "天レ";
  return mark;
}

std::string to_hiragana(std::string kata) {
  ribaso::kata_to_hira(kata.data());
  return kata;
}

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The re-read characters of the tables the run uses: a wrong mark on one of
// them points at the re-read analysis.
std::vector<std::string> saidoku_keys(const fs::path &data) {
  std::vector<std::string> keys;
  std::ifstream in(data / "list" / "saidoku.tbl");
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t q = line.find('?');
    if (line.empty() || line[0] == '%' || q == std::string::npos) continue;
    keys.push_back(line.substr(0, q));
  }
  return keys;
}

bool contains(const std::vector<std::string> &v, const std::string &s) {
  for (const std::string &x : v)
    if (x == s) return true;
  return false;
}

// How often `c` stands in the reading as a kanji; fewer than in the plain
// text means the reading writes it in kana or leaves it unread.
long count_in(const std::vector<std::string> &chars, const std::string &c) {
  long n = 0;
  for (const std::string &x : chars) n += x == c ? 1 : 0;
  return n;
}

// A likely cause of a sentence with other marks, read off the characters
// around the first wrong one and the messages of the run.
std::string failure_cause(const Row &row, std::size_t first_wrong, bool only_hyphens, const std::string &log,
                          const std::vector<std::string> &saidoku) {
  if (log.find("処理を中断") != std::string::npos) return "the texts stopped matching";
  if (log.find("解析できませんでした") != std::string::npos ||
      log.find("返点で表せない") != std::string::npos)
    return "the analysis gave up";
  if (only_hyphens) return "hyphens only";
  const std::vector<std::string> plain = ribaso::split_characters(row.plain),
                                 reading = ribaso::split_characters(row.reading);
  if (log.find("再読文字ではない") != std::string::npos) return "a re-read character rejected";
  if (first_wrong < plain.size() && contains(saidoku, plain[first_wrong]))
    return "mark on a re-read character";
  auto kana_written = [&](std::size_t i) {
    return i < plain.size() && plain[i].size() == 3 &&
           count_in(reading, plain[i]) < count_in(plain, plain[i]);
  };
  if (kana_written(first_wrong)) return "mark on a kana-written or unread character";
  if ((first_wrong > 0 && kana_written(first_wrong - 1)) || kana_written(first_wrong + 1))
    return "beside a kana-written or unread character";
  return "reading order of the kanji";
}

std::string kunten(const std::vector<Typeset> &chars) {
  std::string out;
  for (const Typeset &c : chars) {
    out += c.kanji;
    if (!c.okuri.empty() || !c.okuri2.empty()) out += "(" + to_hiragana(c.okuri + c.okuri2) + ")";
    if (!c.mark.empty()) out += "[" + gold_form(c.mark) + "]";
    if (c.hyphen) out += "-";
  }
  return out;
}

struct Tally {
  int rows = 0, scored = 0, exact = 0;
  long marks_total = 0, marks_right = 0, hyphens_right = 0;
  long okuri_total = 0, okuri_right = 0;
  int broken = 0;
  std::map<std::string, std::vector<std::string>> failures;  // cause -> lines
};

double share(long part, long whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::cerr << "usage: corpus_runner RIBASO DATA_DIR CORPUS.tsv [WORK_DIR]\n";
    return 2;
  }
  const fs::path ribaso = fs::absolute(argv[1]);
  const fs::path work = argc > 4 ? fs::path(argv[4]) : fs::temp_directory_path() / "ribaso-corpus";
  fs::remove_all(work);
  fs::create_directories(work);
  fs::copy(argv[2], work / "data", fs::copy_options::recursive);
  const std::vector<std::string> saidoku = saidoku_keys(argv[2]);
  Tally t;
  for (const Row &row : read_rows(argv[3])) {
    ++t.rows;
    std::ofstream(work / "h.txt") << "<" << row.plain << ">\n";
    std::ofstream(work / "k.txt") << row.reading << (row.reading.ends_with("。") ? "" : "。") << "\n";
    fs::remove(work / "h.tex");
    const std::string command =
        "cd '" + work.string() + "' && timeout 30 '" + ribaso.string() + "' h k minimal > run.log 2>&1";
    const int status = std::system(command.c_str());
    const std::vector<Typeset> got =
        typeset_characters(fs::exists(work / "h.tex") ? slurp(work / "h.tex") : "");
    std::string text;
    for (const Typeset &c : got) text += c.kanji;
    if (status != 0 || text != row.plain) {
      ++t.broken;
      std::cout << "BROKEN " << row.id << " status " << status << ": " << row.plain << " -> " << text << "\n";
      continue;
    }
    if (got.size() != row.marks.size()) continue;
    bool exact = true, marks_all_right = true;
    std::size_t first_wrong = got.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
      std::string gold = row.marks[i];
      const bool gold_hyphen = !gold.empty() && gold.back() == '-';
      if (gold_hyphen) gold.pop_back();
      if (gold == "_" || gold.empty()) gold.clear();
      const bool mark_right = gold_form(got[i].mark) == gold;
      const bool hyphen_right = got[i].hyphen == gold_hyphen;
      if ((!mark_right || !hyphen_right) && first_wrong == got.size()) first_wrong = i;
      marks_all_right = marks_all_right && mark_right;
      exact = exact && mark_right && hyphen_right;
      if (!row.mark_on_okiji) {
        ++t.marks_total;
        t.marks_right += mark_right ? 1 : 0;
        t.hyphens_right += hyphen_right ? 1 : 0;
      }
      if (row.okuri_ok && i < row.okuri.size()) {
        const std::string want = row.okuri[i] == "_" ? "" : row.okuri[i];
        ++t.okuri_total;
        t.okuri_right += to_hiragana(got[i].okuri + got[i].okuri2) == want ? 1 : 0;
      }
    }
    if (!row.mark_on_okiji) {
      ++t.scored;
      t.exact += exact ? 1 : 0;
      if (!exact) {
        const std::string cause =
            failure_cause(row, first_wrong, marks_all_right, slurp(work / "run.log"), saidoku);
        t.failures[cause].push_back(row.id + "  " + kunten(got) + "  want " + row.kunten);
      }
    }
  }
  std::printf("rows %d, broken %d\n", t.rows, t.broken);
  std::printf("sentences with exactly the printed marks: %d of %d (%.1f%%)\n", t.exact, t.scored,
              share(t.exact, t.scored));
  std::printf("characters with the right mark: %.1f%%, with the right hyphen: %.1f%%\n",
              share(t.marks_right, t.marks_total), share(t.hyphens_right, t.marks_total));
  std::printf("characters with the right okurigana (okuri_check=ok rows): %.1f%%\n",
              share(t.okuri_right, t.okuri_total));
  for (const auto &[cause, lines] : t.failures) {
    std::printf("\nother marks, %s: %zu\n", cause.c_str(), lines.size());
    for (const std::string &line : lines) std::printf("  %s\n", line.c_str());
  }
  fs::remove_all(work);
  return t.broken == 0 ? 0 : 1;
}
