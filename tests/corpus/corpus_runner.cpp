// Runs a kanbun corpus (TSV: id, plain, reading, gold_marks, gold_okuri, …,
// okuri_check, notes) through the built ribaso, one row at a time as a
// one-passage plain text with its reading, reads the character macros of
// each .tex and prints how many sentences carry exactly the printed return
// marks, how many characters carry the right mark, and how many the right
// okurigana on rows whose okurigana rebuild the reading.
//
// Exit status 1 only when the program crashes, hangs or typesets other
// characters than the plain text: accuracy is reported, never enforced.
//   usage: corpus_runner RIBASO DATA_DIR CORPUS.tsv [WORK_DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
  std::string id, plain, reading;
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
    Row r{f[0], f[1], f[2], split(f[3], ' '), split(f[4], ' '), f[7] == "ok", false};
    r.mark_on_okiji = f.size() > 8 && f[8].find("mark_on_okiji") != std::string::npos;
    rows.push_back(r);
  }
  return rows;
}

// UTF-8 characters of `s`, one string each.
std::vector<std::string> characters(const std::string &s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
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

std::string to_hiragana(const std::string &kata) {
  std::string out;
  for (const std::string &c : characters(kata)) {
    // Katakana ァ…ヶ sit 0x60 code points above their hiragana.
    if (c.size() == 3 && static_cast<unsigned char>(c[0]) == 0xE3) {
      const unsigned code = ((static_cast<unsigned char>(c[0]) & 0x0Fu) << 12) |
                            ((static_cast<unsigned char>(c[1]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(c[2]) & 0x3Fu);
      if (code >= 0x30A1 && code <= 0x30F6) {
        const unsigned h = code - 0x60;
        out += static_cast<char>(0xE0 | (h >> 12));
        out += static_cast<char>(0x80 | ((h >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (h & 0x3F));
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Tally {
  int rows = 0, scored = 0, exact = 0;
  long marks_total = 0, marks_right = 0, hyphens_right = 0;
  long okuri_total = 0, okuri_right = 0;
  int broken = 0;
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
    bool exact = true;
    for (std::size_t i = 0; i < got.size(); ++i) {
      std::string gold = row.marks[i];
      const bool gold_hyphen = !gold.empty() && gold.back() == '-';
      if (gold_hyphen) gold.pop_back();
      if (gold == "_" || gold.empty()) gold.clear();
      const bool mark_right = gold_form(got[i].mark) == gold;
      const bool hyphen_right = got[i].hyphen == gold_hyphen;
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
    }
  }
  std::printf("rows %d, broken %d\n", t.rows, t.broken);
  std::printf("sentences with exactly the printed marks: %d of %d (%.1f%%)\n", t.exact, t.scored,
              share(t.exact, t.scored));
  std::printf("characters with the right mark: %.1f%%, with the right hyphen: %.1f%%\n",
              share(t.marks_right, t.marks_total), share(t.hyphens_right, t.marks_total));
  std::printf("characters with the right okurigana (okuri_check=ok rows): %.1f%%\n",
              share(t.okuri_right, t.okuri_total));
  fs::remove_all(work);
  return t.broken == 0 ? 0 : 1;
}
