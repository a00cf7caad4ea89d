// The committed variant table is what tools/itaiji_table.py makes from the
// Unihan data of the unicode-data package and the KANJIDIC2 of kanjidic-xml,
// so that nobody edits it by hand and newer data shows up as a difference here;
// and as the program loads it, every character pairs with its whole group.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/lexicon_state.h"
#include "lexicon_fixture.h"
#include "support/test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

const fs::path kUnihan = "/usr/share/unicode";
const fs::path kKanjidic = "/usr/share/edict/kanjidic2.xml.gz";

std::string generated_table() {
  const std::string command = "python3 '" + (repo_root() / "tools" / "itaiji_table.py").string() + "' '" +
                              kUnihan.string() + "' '" + kKanjidic.string() + "' 2>&1";
  FILE *pipe = popen(command.c_str(), "r");
  std::string out;
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  return out;
}

TEST(ItaijiTable, MatchesTheGeneratorOnUnihanAndKanjidic) {
  if (!fs::exists(kUnihan / "Unihan_Variants.txt.bz2")) GTEST_SKIP() << "unicode-data is not installed";
  if (!fs::exists(kKanjidic)) GTEST_SKIP() << "kanjidic-xml is not installed";
  EXPECT_EQ(generated_table(), read_file(repo_root() / "data" / "list" / "itaiji.tbl"))
      << "run tools/itaiji_table.py > data/list/itaiji.tbl";
}

// A character in two groups pairs only with the group the lookup meets first.
TEST_F(LexiconTest, CommittedVariantTableLoadsAndEveryGroupPairsWholly) {
  const std::string committed = read_file(repo_root() / "data" / "list" / "itaiji.tbl");
  table("itaiji.tbl", committed);
  EXPECT_EQ(printed([] { lexicon_state().root_itai = readdata_itai(); }), "");
  std::istringstream lines(committed);
  int groups = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '%') continue;
    std::vector<std::string> group;
    std::istringstream members(line.substr(0, line.find('%')));
    for (std::string c; std::getline(members, c, '?');) group.push_back(c);
    ++groups;
    for (const std::string &a : group) {
      for (const std::string &b : group) EXPECT_EQ(itai_kanji_comp(a.c_str(), b.c_str()), 0) << a << " " << b;
    }
  }
  EXPECT_GT(groups, 400);

  // Old and traditional forms pair; glyph variants, neighbouring words and two
  // standard forms do not.
  const struct {
    const char *a;
    const char *b;
    int result;
  } cases[] = {
      {"読", "讀", 0}, {"觀", "観", 0}, {"予", "豫", 0}, {"歳", "歲", 0}, {"猪", "豬", 0}, {"一", "弌", 1},
      {"本", "夲", 1}, {"多", "夛", 1}, {"続", "賡", 1}, {"鉄", "鋨", 1}, {"鮎", "鯰", 1}, {"崎", "埼", 1},
  };
  for (const auto &c : cases) EXPECT_EQ(itai_kanji_comp(c.a, c.b), c.result) << c.a << " " << c.b;
}

}  // namespace
}  // namespace ribaso::test
