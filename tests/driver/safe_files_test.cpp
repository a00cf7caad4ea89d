// Runs that must not destroy or lose a file: outputs that would be inputs,
// outputs that cannot be made or written, inputs that cannot be used. Each
// case gives the exit status, the message and what the folder holds after.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

namespace fs = std::filesystem;

// Stands for the sheet of an earlier run. It is compared whole, so even a truncated or partly
// rewritten file is noticed.
const char kOld[] = "old output\n";

// One run and its outcome. prepare works on a folder that already holds good input texts and may
// replace them; args is the command line after the program name.
struct Case {
  const char *name;
  std::function<void(const TempDir &)> prepare;
  std::string args;
  int status;
  const char *message;                         // nullptr: no particular message
  std::function<void(const TempDir &)> check;  // what the folder holds afterwards
  // Only the last row sets this. ulimit -f caps the size of a written file, and the trap ignores
  // SIGXFSZ, which stays ignored across exec. The write then fails with an error that the run can
  // report, where the signal would have ended the process.
  std::string shell_setup = "";
};

// Looks only at the top level of the folder. A name counts as temporary when .tex or .org is
// followed by a dot and exactly six letters or digits: haku.tex.AbC123 matches, haku.tex.keep does
// not.
void no_temporary_files(const TempDir &dir) {
  for (const fs::directory_entry &e : fs::directory_iterator(dir.path())) {
    static const std::regex temporary(R"(.*\.(tex|org)\.[A-Za-z0-9]{6})");
    const std::string name = e.path().filename().string();
    EXPECT_FALSE(std::regex_match(name, temporary)) << name;
  }
}

// The check for runs that must fail without touching the sheet. Its prepare step has to write the
// old sheet first, or there is nothing to compare.
void old_tex_kept(const TempDir &dir) {
  EXPECT_EQ(read_file(dir / "haku.tex"), kOld);
  no_temporary_files(dir);
}

void write_old_tex(const TempDir &dir) { dir.write("haku.tex", kOld); }

// The header is captured by value because the returned function is kept in the case table and
// called long after this one has returned. The style is always written as broken.hd, so the rows
// ask for the style broken.
std::function<void(const TempDir &)> old_tex_and_header(std::string header) {
  return [header](const TempDir &d) {
    write_old_tex(d);
    d.write("data/style/broken.hd", header);
  };
}

// The name may belong to a file that is already there, such as kun.txt or kancom.ini, and mkfifo
// fails on an existing name, hence the removal. Opening a FIFO for reading normally blocks until a
// writer comes, and none does here, so a run that opened it without looking first would hang.
std::function<void(const TempDir &)> fifo_at(std::string name) {
  return [name](const TempDir &d) {
    write_old_tex(d);
    fs::remove(d / name);
    ASSERT_EQ(mkfifo((d / name).c_str(), 0600), 0);
  };
}

// The old text does not contain this macro, so finding it proves that the sheet was written anew.
void new_tex_written(const TempDir &dir) { EXPECT_TRUE(contains(read_file(dir / "haku.tex"), "\\KAN{學}")); }

// Used together with mode_is: the old sheet gets the mode before the run, and the new sheet must
// have the same one after it.
std::function<void(const TempDir &)> sheet_of_mode(fs::perms mode) {
  return [mode](const TempDir &d) {
    write_old_tex(d);
    fs::permissions(d / "haku.tex", mode);
  };
}

// The comparison is exact, so a lost bit and an added bit both fail. The shared case uses 0670,
// which creating a file with the usual 0666 cannot give because of the group's execute bit; the
// mode has to be carried over from the old sheet.
std::function<void(const TempDir &)> mode_is(fs::perms mode) {
  return [mode](const TempDir &d) {
    new_tex_written(d);
    EXPECT_EQ(fs::status(d / "haku.tex").permissions(), mode);
  };
}

// Plain text, reading text or style header that cannot be used ends the run with status 9, while
// an unusable settings file or lexicon table only brings a message and the run goes on to status
// 0. The UTF-16 and UTF-32 contents are given with their length, because they hold zero bytes that
// would otherwise end the string early.
const Case kCases[] = {
    {"reading text named like the output",
     [](const TempDir &d) { d.write("haku.tex", fixture("passages_kun.txt")); }, "haku haku.tex minimal", 9,
     "同じファイルです",
     [](const TempDir &d) { EXPECT_EQ(read_file(d / "haku.tex"), fixture("passages_kun.txt")); }},
    {"reading text named like the report",
     [](const TempDir &d) { d.write("haku.org", fixture("passages_kun.txt")); }, "-t haku haku.org minimal",
     9, "同じファイルです",
     [](const TempDir &d) {
       EXPECT_EQ(read_file(d / "haku.org"), fixture("passages_kun.txt"));
       // The clash with the report has to be found before any output is put in place, so the sheet
       // must not appear either.
       EXPECT_FALSE(fs::exists(d / "haku.tex"));
     }},
    {"plain text named .tex is not overwritten",
     [](const TempDir &d) { d.write("x.tex", fixture("passages.txt")); }, "x.tex kun minimal", 0, nullptr,
     [](const TempDir &d) {
       // The input keeps its content because .tex is added to the whole name, which makes the
       // output x.tex.tex.
       EXPECT_EQ(read_file(d / "x.tex"), fixture("passages.txt"));
       EXPECT_TRUE(contains(read_file(d / "x.tex.tex"), "\\KAN{學}"));
     }},
    {"other dots stay in the output name",
     [](const TempDir &d) {
       d.write("exam.v2.txt", fixture("passages.txt"));
       // This neighbour would be overwritten if the output name were cut at the first dot instead
       // of losing only .txt.
       d.write("exam.tex", kOld);
     },
     "exam.v2.txt kun minimal", 0, nullptr,
     [](const TempDir &d) {
       EXPECT_EQ(read_file(d / "exam.tex"), kOld);
       EXPECT_TRUE(contains(read_file(d / "exam.v2.tex"), "\\KAN{學}"));
     }},
    {"output is a folder", [](const TempDir &d) { fs::create_directory(d / "haku.tex"); }, "haku kun minimal",
     9, "出力ファイルhaku.texはフォルダです。別の名前にしてください。\nTEXファイルが開けません\n",
     [](const TempDir &d) { EXPECT_TRUE(fs::is_directory(d / "haku.tex")); }},
    {"report is a folder", [](const TempDir &d) { fs::create_directory(d / "haku.org"); },
     "-t haku kun minimal", 9,
     "出力ファイルhaku.orgはフォルダです。別の名前にしてください。\n出力ファイルが開けません\n",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "haku.tex")); }},
    {"style header missing", write_old_tex, "haku kun nosuch", 9, "書式設定ファイル", old_tex_kept},
    {"style header is a folder",
     [](const TempDir &d) {
       write_old_tex(d);
       // The name exists, with the right extension, but cannot be read as a header, so a test for
       // existence alone would not be enough.
       fs::create_directory(d / "data" / "style" / "dir.hd");
     },
     "haku kun dir", 9, "書式設定ファイル", old_tex_kept},
    {"plain text is a folder", [](const TempDir &d) { fs::create_directory(d / "folder"); },
     "folder kun minimal", 9, "白文ファイルfolderはフォルダです",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "folder.tex")); }},
    {"reading text is a folder", [](const TempDir &d) { fs::create_directory(d / "kdir"); },
     "haku kdir minimal", 9, "書き下し文ファイルkdirはフォルダです",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "haku.tex")); }},
    {"plain text in UTF-16", [](const TempDir &d) { d.write("wide.txt", std::string("\xFF\xFE<\0", 4)); },
     "wide kun minimal", 9, "UTF-16で書かれています。UTF-8で保存し直してください",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "wide.tex")); }},
    {"reading text in UTF-32",
     [](const TempDir &d) { d.write("k32.txt", std::string("\x00\x00\xFE\xFF", 4)); }, "haku k32 minimal", 9,
     "UTF-32で書かれています", [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "haku.tex")); }},
    {"plain text in UTF-16 without a mark",
     [](const TempDir &d) { d.write("wide.txt", std::string("<\0\x78\x5B>\0\n\0", 8)); }, "wide kun minimal",
     9, "白文ファイルwide.txtはUTF-16で書かれています",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "wide.tex")); }},
    {"reading text in big-endian UTF-16 without a mark",
     [](const TempDir &d) { d.write("k16.txt", std::string("\x5B\x78\0\x0A", 4)); }, "haku k16 minimal", 9,
     "UTF-16で書かれています", [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "haku.tex")); }},
    {"plain text in UTF-32 without a mark",
     [](const TempDir &d) { d.write("w32.txt", std::string("<\0\0\0\x78\x5B\0\0\x0A\0\0\0", 12)); },
     "w32 kun minimal", 9, "UTF-32で書かれています",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "w32.tex")); }},
    {"style header empty", old_tex_and_header(""), "haku kun broken", 9, "broken.hdは空です", old_tex_kept},
    {"style header not UTF-8", old_tex_and_header("\\documentclass{article}\n\xFF\xFE\x00binary"),
     "haku kun broken", 9, "broken.hdは2行目がUTF-8ではありません", old_tex_kept},
    {"style header cut before the document",
     old_tex_and_header("\\documentclass{article}\n\\usepackage{ribaso}\n"), "haku kun broken", 9,
     "\\begin{document}の行がありません", old_tex_kept},
    {"style header without a class", old_tex_and_header("\\begin{document}\n"), "haku kun broken", 9,
     "broken.hdは\\documentclassの行がありません", old_tex_kept},
    {"plain text is a FIFO", fifo_at("fifo.txt"), "fifo kun minimal", 9, "白文ファイルfifo.txtはFIFOで",
     [](const TempDir &d) { EXPECT_FALSE(fs::exists(d / "fifo.tex")); }},
    {"reading text is a FIFO", fifo_at("kun.txt"), "haku kun minimal", 9, "書き下し文ファイルkun.txtはFIFOで",
     old_tex_kept},
    {"reading text is a device", write_old_tex, "haku /dev/zero minimal", 9, "/dev/zeroはデバイスで",
     old_tex_kept},
    {"style header is a FIFO", fifo_at("data/style/pipe.hd"), "haku kun pipe", 9, "書式設定ファイル",
     old_tex_kept},
    {"settings file is a FIFO", fifo_at("data/kancom.ini"), "haku kun minimal", 0, "kancom.iniはFIFOで",
     new_tex_written},
    {"lexicon table is a FIFO", fifo_at("data/list/daisi.tbl"), "haku kun minimal", 0, "daisi.tblはFIFOで",
     new_tex_written},
    {"private sheet stays private", sheet_of_mode(fs::perms::owner_read | fs::perms::owner_write),
     "haku kun minimal", 0, nullptr, mode_is(fs::perms::owner_read | fs::perms::owner_write)},
    {"shared sheet stays shared",
     sheet_of_mode(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all), "haku kun minimal",
     0, nullptr, mode_is(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all)},
    {"stale temporary file of a killed run is removed",
     [](const TempDir &d) {
       write_old_tex(d);
       // Has the form of a temporary name and no process holds a lock on it, so the run may delete
       // it. The next file has only four characters after the last dot and must survive.
       d.write("haku.tex.AbC123", "half a sheet");
       d.write("haku.tex.keep", "not ours");
     },
     "haku kun minimal", 0, "前の実行が残した書きかけのファイルhaku.tex.AbC123を消しました。",
     [](const TempDir &d) {
       new_tex_written(d);
       EXPECT_TRUE(fs::exists(d / "haku.tex.keep"));
     }},
    {"run stopped by a missing reading text leaves the old output", write_old_tex, "haku", 9, nullptr,
     old_tex_kept},
    {"write that fails leaves the old output", write_old_tex, "haku kun minimal", 9,
     "出力ファイルhaku.texが書けません", old_tex_kept, "trap '' XFSZ; ulimit -f 1;"},
};

class SafeFiles : public testing::TestWithParam<Case> {
 protected:
  // Everything starts out valid, so whatever goes wrong comes from the case's own prepare step or
  // arguments. googletest builds a new fixture for each case, which gives each one its own folder.
  void SetUp() override {
    dir_.copy_repo_data();
    dir_.write("haku.txt", fixture("passages.txt"));
    dir_.write("kun.txt", fixture("passages_kun.txt"));
  }
  TempDir dir_;
};

TEST_P(SafeFiles, RunEndsAsItShould) {
  const Case &c = GetParam();
  c.prepare(dir_);
  RunResult r = run_ribaso(dir_.path(), c.args, c.shell_setup);
  EXPECT_EQ(r.status, c.status) << r.output;
  // A null message means that the row asks for no particular text; status and folder are still
  // checked.
  if (c.message) {
    EXPECT_TRUE(contains(r.output, c.message)) << r.output;
  }
  c.check(dir_);
  // Runs for successful cases too, since a finished run must have renamed or removed its temporary
  // files, and many rows do not look for them in their own check.
  no_temporary_files(dir_);
}

INSTANTIATE_TEST_SUITE_P(Runs, SafeFiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &p) { return test_name(p.param.name); });

// A temporary file that a live run holds is that run's sheet in the making.
TEST(SafeFilesBare, TemporaryFileHeldByALiveRunStays) {
  TempDir dir;
  dir.copy_repo_data();
  dir.write("haku.txt", fixture("passages.txt"));
  dir.write("kun.txt", fixture("passages_kun.txt"));
  // Live42 has the six characters of a temporary name, so only the lock tells this file from the
  // stale one in the table above.
  dir.write("haku.tex.Live42", "being written");
  const int held = open((dir / "haku.tex.Live42").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // flock needs no write access, so a read-only descriptor can hold the exclusive lock.
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  RunResult r = run_ribaso(dir.path(), "haku kun minimal");
  // The lock has to last for the whole run, so it is released only after run_ribaso has returned.
  close(held);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(read_file(dir / "haku.tex.Live42"), "being written");
}

TEST(SafeFilesBare, FolderWithoutWritePermissionStopsTheRun) {
  // Root may create files in a folder whatever its mode, so the run would succeed and the test
  // would prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  dir.copy_repo_data();
  dir.write("ro/haku.txt", fixture("passages.txt"));
  dir.write("kun.txt", fixture("passages_kun.txt"));
  // Read and execute still let the run find and open haku.txt. Only creating a file in the folder
  // is refused, which makes the output the one thing that can fail.
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  RunResult r = run_ribaso(dir.path(), "ro/haku kun minimal");
  // Given back before the checks, because deleting what is inside needs write permission on the
  // folder, whether or not the checks pass.
  fs::permissions(dir / "ro", fs::perms::owner_all);
  EXPECT_EQ(r.status, 9) << r.output;
  EXPECT_TRUE(contains(r.output, "出力ファイルro/haku.texが作れません")) << r.output;
}

}  // namespace
}  // namespace ribaso::test
