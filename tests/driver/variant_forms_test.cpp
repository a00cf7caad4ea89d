// Old and traditional forms through the whole program: a plain text printed
// in old forms (讀書, 學, 爲) with its reading typed in new forms, the reverse,
// and both in old forms, must come out with the marks of the run in which
// both texts use one form. The output keeps the plain text as written, so a
// run's .tex turned back into new forms must equal the one-form run's.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/corpus_rows.h"
#include "driver/driver_test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

using CharMap = std::map<std::string, std::string>;

std::string mapped(const std::string &text, const CharMap &map) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(char_span(text.c_str() + at)));
    const std::string c = text.substr(at, n);
    const auto found = map.find(c);
    out += found == map.end() ? c : found->second;
    at += n;
  }
  return out;
}

struct Texts {
  std::string plain;
  std::string reading;
};

struct Outcome {
  int status;
  std::string output;
  std::string tex;
};

Outcome run_on(const Texts &texts) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", texts.plain);
  dir.write("kun.txt", texts.reading);
  const RunResult result = run_ribaso(dir.path(), "haku kun minimal");
  return {result.status, result.output,
          fs::exists(dir / "haku.tex") ? without_typed_readings(read_file(dir / "haku.tex")) : ""};
}

// The lines of `got` that differ from `want` once both are in standard forms.
std::string differing_lines(const std::string &got, const std::string &want, const CharMap &to_new) {
  std::istringstream g(got), w(want);
  std::string a, b, out;
  int shown = 0;
  while (std::getline(w, b)) {
    if (!std::getline(g, a)) a = "(missing)";
    if (mapped(a, to_new) != mapped(b, to_new) && shown++ < 20)
      out += "  got:  " + a + "\n  want: " + b + "\n";
  }
  if (std::getline(g, a)) out += "  extra: " + a + "\n";
  return out;
}

struct VariantCase {
  const char *name;
  Texts texts;
};

// Every case keeps its plain text as written and the marks of `one_form`.
void expect_marks_of(const Outcome &one_form, const std::vector<VariantCase> &cases, const CharMap &to_new) {
  for (const VariantCase &c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome got = run_on(c.texts);
    EXPECT_EQ(got.status, 0) << got.output;
    EXPECT_EQ(typeset_characters(got.tex), mapped(c.texts.plain, {{"<", ""}, {">", ""}, {"\n", ""}}));
    EXPECT_EQ(differing_lines(got.tex, one_form.tex, to_new), "");
  }
}

// The pairs teachers' texts need most, old form first, and two forms that
// only Chinese sources print (歲, 眾).
const CharMap kOldForms = {{"讀", "読"}, {"觀", "観"}, {"覺", "覚"}, {"關", "関"}, {"經", "経"},
                           {"對", "対"}, {"發", "発"}, {"處", "処"}, {"圖", "図"}, {"續", "続"},
                           {"權", "権"}, {"兩", "両"}, {"豫", "予"}, {"靈", "霊"}, {"學", "学"},
                           {"說", "説"}, {"爲", "為"}, {"歲", "歳"}, {"眾", "衆"}};

TEST(VariantForms, OldFormsInEitherTextGiveTheMarksOfOneForm) {
  CharMap to_old;
  for (const auto &[old_form, new_form] : kOldForms) to_old[new_form] = old_form;
  const Texts standard{fixture("variant_forms.txt"), fixture("variant_forms_kun.txt")};
  for (const auto &[old_form, new_form] : kOldForms) {
    ASSERT_TRUE(contains(standard.plain, new_form) && contains(standard.reading, new_form)) << new_form;
  }
  const Outcome one_form = run_on(standard);
  ASSERT_EQ(one_form.status, 0) << one_form.output;

  expect_marks_of(one_form,
                  {{"plain text in old forms", {mapped(standard.plain, to_old), standard.reading}},
                   {"reading in old forms", {standard.plain, mapped(standard.reading, to_old)}},
                   {"both in old forms", {mapped(standard.plain, to_old), mapped(standard.reading, to_old)}}},
                  kOldForms);
}

// Old forms that only the Kangxi dictionary's tradition prints, each in a
// sentence of its own: the plain text in the old form, the reading in the
// new, must give the marks of the plain text in the new form.
TEST(VariantForms, KangxiFormsInThePlainTextGiveTheMarksOfTheNewForm) {
  struct Case {
    const char *old_form, *new_form, *plain, *reading;
  };
  const Case cases[] = {
      {"淸", "清", "水清無大魚。", "水清ければ大魚無し。"},
      {"鬪", "闘", "二虎相闘。", "二虎相ひ闘ふ。"},
      {"旣", "既", "既見君子。", "既に君子を見る。"},
      {"擧", "挙", "挙賢才。", "賢才を挙ぐ。"},
      {"靑", "青", "青出於藍。", "青は藍より出づ。"},
      {"產", "産", "其地産金。", "其の地金を産す。"},
      {"姬", "姫", "姫入宮。", "姫宮に入る。"},
      {"竝", "並", "並駆而進。", "並び駆けて進む。"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.old_form);
    const CharMap to_old{{c.new_form, c.old_form}};
    const CharMap to_new{{c.old_form, c.new_form}};
    const Texts standard{std::string("<") + c.plain + ">\n", c.reading};
    const Outcome one_form = run_on(standard);
    ASSERT_EQ(one_form.status, 0) << one_form.output;
    expect_marks_of(one_form,
                    {{"plain text in the old form", {mapped(standard.plain, to_old), standard.reading}}},
                    to_new);
  }
}

// The committed variant table as two maps: every variant to its group's
// standard form, and each standard form to its first variant as editions
// print it. Left out are the standard forms that are also words of their own
// ("% 別字": 予 I beside 豫), which those editions still print as they are,
// and the compatibility ideographs (者 U+FA5B), code points that only
// duplicate a unified character.
struct VariantTable {
  CharMap to_new;
  CharMap to_old;
};

bool is_compatibility_ideograph(const std::string &c) {
  return c.size() == 3 && static_cast<unsigned char>(c[0]) == 0xEF &&
         (static_cast<unsigned char>(c[1]) >= 0xA4 && static_cast<unsigned char>(c[1]) <= 0xAB);
}

VariantTable read_variant_table() {
  VariantTable table;
  std::istringstream in(read_file(repo_root() / "data" / "list" / "itaiji.tbl"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '%') continue;
    const bool own_word = contains(line, "% 別字");
    std::vector<std::string> group;
    std::istringstream members(line.substr(0, line.find('%')));
    for (std::string c; std::getline(members, c, '?');) group.push_back(c);
    for (std::size_t i = 1; i < group.size(); ++i) {
      table.to_new[group[i]] = group[0];
      if (!own_word && !is_compatibility_ideograph(group[i])) table.to_old.try_emplace(group[0], group[i]);
    }
  }
  return table;
}

TEST(VariantForms, CorpusRowsInOldFormsKeepTheirMarks) {
  if (!fs::exists(corpus_file())) GTEST_SKIP() << "no corpus at " << corpus_file();
  const std::vector<CorpusRow> rows = read_corpus();
  ASSERT_FALSE(rows.empty());
  const VariantTable table = read_variant_table();
  int rows_changed = 0;
  for (const CorpusRow &row : rows) rows_changed += mapped(row.plain, table.to_old) != row.plain;
  ASSERT_GT(rows_changed * 4, static_cast<int>(rows.size())) << "few rows have an old form";

  const Texts standard{corpus_plain_text(rows), corpus_reading_text(rows)};
  const Outcome one_form = run_on(standard);
  ASSERT_EQ(one_form.status, 0) << one_form.output;
  expect_marks_of(one_form,
                  {{"plain text in old forms", {mapped(standard.plain, table.to_old), standard.reading}},
                   {"reading in old forms", {standard.plain, mapped(standard.reading, table.to_old)}}},
                  table.to_new);
}

}  // namespace
}  // namespace ribaso::test
