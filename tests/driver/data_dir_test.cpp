// The search for the data folder: the order of the places, what counts as a
// data folder, and RIBASO_DATA seen from the running binary.
#include "driver/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

// The installation place is derived from the binary's path: the file name and bin are dropped and
// share/ribaso/data is added, so /opt/rb/bin/ribaso gives /opt/rb/share/ribaso/data.
TEST(DataDirCandidates, WorkingDirectoryFirstThenInstallation) {
  auto places = data_dir_candidates("/home/u", nullptr, "/opt/rb/bin/ribaso");
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].path, "/home/u/data");
  EXPECT_EQ(places[0].source, DataDirSource::kWorkingDir);
  EXPECT_EQ(places[1].path, "/opt/rb/share/ribaso/data");
  EXPECT_EQ(places[1].source, DataDirSource::kInstallation);

  // An empty variable together with an empty executable path leaves one place instead of two.
  EXPECT_EQ(data_dir_candidates("/home/u", "", "").size(), 1u);
}

// The variable replaces the list rather than heading it, so a wrong value cannot fall back to
// another folder.
TEST(DataDirCandidates, VariableOverridesBoth) {
  auto places = data_dir_candidates("/home/u", "/srv/tables", "/opt/rb/bin/ribaso");
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].path, "/srv/tables");
  EXPECT_EQ(places[0].source, DataDirSource::kEnvironment);
  // Trailing slashes are cut, except where the slash is the whole path: /srv/tables// becomes
  // /srv/tables, while / stays.
  EXPECT_EQ(data_dir_candidates("/home/u", "/srv/tables//", "")[0].path, "/srv/tables");
  EXPECT_EQ(data_dir_candidates("/home/u", "/", "")[0].path, "/");
}

TEST(IsDataDir, NeedsSomethingOfTheDataInIt) {
  TempDir dir;
  EXPECT_FALSE(is_data_dir((dir / "missing").string()));
  dir.write("file", "x");
  EXPECT_FALSE(is_data_dir((dir / "file").string()));
  fs::create_directory(dir / "empty");
  EXPECT_FALSE(is_data_dir((dir / "empty").string()));
  for (const char *part : {"kancom.ini", "mondaicom.ini", "list/okuri.tbl", "style/xb4w.hd"}) {
    SCOPED_TRACE(part);
    // A fresh folder for each part shows that any one of them is enough by itself, even as an
    // empty file.
    TempDir data;
    data.write(part, "");
    EXPECT_TRUE(is_data_dir(data.path().string()));
  }
}

// Sets RIBASO_DATA for the children of one test.
class DataVariable {
 public:
  explicit DataVariable(const std::string &value) { setenv(kDataDirVariable, value.c_str(), 1); }
  // Unsets instead of restoring an earlier value, so it must outlive the run it is meant for.
  ~DataVariable() { unsetenv(kDataDirVariable); }
  // A copy would unset the variable on its own destruction while the original was still in use.
  DataVariable(const DataVariable &) = delete;
  DataVariable &operator=(const DataVariable &) = delete;
};

TEST(DataDirRun, VariableNamesTheFolderThatIsUsed) {
  TempDir work;
  work.write("haku.txt", fixture("passages.txt"));
  work.write("kun.txt", fixture("passages_kun.txt"));
  // The data lies apart from the working directory, which has none, so the run can only find it
  // through the variable.
  TempDir data;
  data.copy_repo_data();
  const std::string data_dir = (data / "data").string();
  DataVariable variable(data_dir);
  RunResult r = run_ribaso(work.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(contains(r.output, "Data Dir = " + data_dir + " (RIBASO_DATA)\n")) << r.output;
  // rfind from position 0 tests for a prefix: the .tex must open with the header of this folder.
  EXPECT_EQ(read_file(work / "haku.tex").rfind(read_file(data / "data" / "style" / "minimal.hd"), 0), 0u);
  EXPECT_TRUE(fs::exists(data / "data" / "ribaso.log"));
}

TEST(DataDirRun, VariableAtAnEmptyFolderStopsTheRun) {
  TempDir work;
  // The working directory holds usable data here, so status 9 proves that it is not tried as a
  // fallback.
  work.copy_repo_data();
  work.write("haku.txt", fixture("passages.txt"));
  work.write("kun.txt", fixture("passages_kun.txt"));
  TempDir empty;
  DataVariable variable(empty.path().string());
  RunResult r = run_ribaso(work.path(), "haku kun minimal");
  EXPECT_EQ(r.status, 9) << r.output;
  EXPECT_TRUE(contains(r.output, "データフォルダが見つかりません。探した場所:\n  " + empty.path().string() +
                                     " (RIBASO_DATA)\n"))
      << r.output;
  EXPECT_FALSE(fs::exists(work / "haku.tex"));
}

TEST(DataDirRun, HelpNeedsNoDataFolder) {
  TempDir work;
  RunResult r = run_ribaso(work.path(), "-h");
  EXPECT_EQ(r.status, 1);
  // Comparing the whole output also rules out any line about a data folder or log.
  EXPECT_EQ(r.output, run_head(work, false) + printed_by(usage));
}

}  // namespace
}  // namespace ribaso::test
