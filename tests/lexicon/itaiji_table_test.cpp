// The committed variant table is what tools/itaiji_table.py makes from the
// Unihan data of the unicode-data package and the KANJIDIC2 of kanjidic-xml,
// so that nobody edits it by hand and newer data shows up as a difference here.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace ribaso::test
