// The names a run derives from its command line: default extensions, the
// .tex and .org outputs, the style path, and names of any length.
#include "driver/output_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace ribaso {
namespace {

// Fills the structure directly, without parsing options, in the order plain text, reading text,
// style. The other members keep their zero values, so answer_sheet is off unless a test sets it.
// Nothing here checks the number of arguments against the room in names; the tests pass three at
// most.
CommandLine command_line(std::initializer_list<std::string> args) {
  CommandLine cl{};
  for (const std::string &a : args) cl.names[cl.count++] = a;
  return cl;
}

// haku is the plain text to be opened, tex and org are the outputs named after it.
struct NameCase {
  const char *haku_arg;
  const char *haku;
  const char *tex;
  const char *org;
};

TEST(OutputNames, PlainTextGivesInputTexAndOrgNames) {
  const NameCase cases[] = {
      {"haku", "haku.txt", "haku.tex", "haku.org"},
      {"haku.txt", "haku.txt", "haku.tex", "haku.org"},
      {"a.b.txt", "a.b.txt", "a.b.tex", "a.b.org"},
      {"haku.dat", "haku.dat", "haku.dat.tex", "haku.dat.org"},
      {"x.tex", "x.tex", "x.tex.tex", "x.tex.org"},
      {".txt", ".txt", ".txt.tex", ".txt.org"},
      {"./haku", "./haku.txt", "./haku.tex", "./haku.org"},
      {"./haku.txt", "./haku.txt", "./haku.tex", "./haku.org"},
      {"old.dir/haku.txt", "old.dir/haku.txt", "old.dir/haku.tex", "old.dir/haku.org"},
      {"/home/u/my.docs/haku", "/home/u/my.docs/haku.txt", "/home/u/my.docs/haku.tex",
       "/home/u/my.docs/haku.org"},
      {".hidden.txt", ".hidden.txt", ".hidden.tex", ".hidden.org"},
      {"../up/x.y.z", "../up/x.y.z", "../up/x.y.z.tex", "../up/x.y.z.org"},
  };
  for (const NameCase &c : cases) {
    SCOPED_TRACE(c.haku_arg);
    const FileNames names = derive_file_names(command_line({c.haku_arg, "kun", "style"}), "/w/data/style/");
    EXPECT_EQ(names.haku, c.haku);
    EXPECT_EQ(names.tex, c.tex);
    EXPECT_EQ(names.org, c.org);
  }
}

// Real files are needed because the choice depends on what is on the disk. exam.v2 does not exist,
// so exam.v2.txt is taken; plain exists beside plain.txt and wins as given; folder exists but is a
// directory, so folder.txt is taken.
TEST(OutputNames, NameIsTriedAsGivenThenWithTxt) {
  test::TempDir dir;
  dir.write("exam.v2.txt", "");
  dir.write("plain", "");
  dir.write("plain.txt", "");
  dir.write("folder.txt", "");
  std::filesystem::create_directory(dir / "folder");
  struct Tried {
    const char *arg;
    const char *opened;
    const char *tex;
  };
  const Tried cases[] = {
      {"exam.v2", "exam.v2.txt", "exam.v2.tex"},
      {"plain", "plain", "plain.tex"},
      {"folder", "folder.txt", "folder.tex"},
  };
  for (const Tried &c : cases) {
    SCOPED_TRACE(c.arg);
    const std::string arg = (dir / c.arg).string();
    // The same argument serves as plain text and as reading text, which shows that both follow one
    // rule.
    const FileNames names = derive_file_names(command_line({arg.c_str(), arg.c_str()}), "/w/data/style/");
    EXPECT_EQ(names.haku, (dir / c.opened).string());
    EXPECT_EQ(names.kun, (dir / c.opened).string());
    EXPECT_EQ(names.tex, (dir / c.tex).string());
  }
}

// A style name without an extension gets .hd, and one that has an extension keeps it, as
// minimal.sty does. The style folder goes in front and is passed with its closing slash.
TEST(OutputNames, ReadingTextAndStyleHeader) {
  struct Case {
    const char *kun_arg;
    const char *style_arg;
    const char *kun;
    const char *style;
  };
  const Case cases[] = {
      {"kun", "style", "kun.txt", "/w/data/style/style.hd"},
      {"k.txt", "xa4h.hd", "k.txt", "/w/data/style/xa4h.hd"},
      {"dir.d/kun", "minimal.sty", "dir.d/kun.txt", "/w/data/style/minimal.sty"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kun_arg);
    const FileNames names =
        derive_file_names(command_line({"haku", c.kun_arg, c.style_arg}), "/w/data/style/");
    EXPECT_EQ(names.kun, c.kun);
    EXPECT_EQ(names.style, c.style);
  }
}

// An empty name means that the argument was not given. Neither .txt nor the style folder may be
// added to it, or a missing argument would look like a real path.
TEST(OutputNames, NamesNotGivenStayEmpty) {
  FileNames names = derive_file_names(command_line({"haku"}), "/w/data/style/");
  EXPECT_EQ(names.kun, "");
  EXPECT_EQ(names.style, "");
  names = derive_file_names(command_line({"haku", "kun"}), "/w/data/style/");
  EXPECT_EQ(names.kun, "kun.txt");
  EXPECT_EQ(names.style, "");
}

// With -a the answer sheet is named after the plain text like the sheet.
TEST(OutputNames, TheAnswerSheetStandsBesideTheSheet) {
  CommandLine cl = command_line({"dir.v2/exam.txt", "kun"});
  EXPECT_EQ(derive_file_names(cl, "/w/data/style/").answer, "");
  cl.answer_sheet = true;
  EXPECT_EQ(derive_file_names(cl, "/w/data/style/").answer, "dir.v2/exam_answer.tex");
  // Only the first name changes, and the count stays at two. The ending .v2 is not .txt, so it is
  // kept and _answer.tex follows it.
  cl.names[0] = "exam.v2";
  EXPECT_EQ(derive_file_names(cl, "/w/data/style/").answer, "exam.v2_answer.tex");
}

// The folder part is 40 bytes repeated ten times, 400 bytes in all, and the style path comes to 14
// + 200 + 3 = 217 bytes. A fixed buffer of a smaller size, or a cut inside a three-byte character,
// would show in the comparison.
TEST(OutputNames, LongNamesInAnyScriptKeepEveryByte) {
  std::string folder;
  for (int i = 0; i < 10; ++i) folder += "令和6年度/古典探究/定期考査/";
  const std::string style(200, 's');
  const FileNames names = derive_file_names(command_line({folder + "haku", "kun", style}), "/w/data/style/");
  EXPECT_EQ(names.haku, folder + "haku.txt");
  EXPECT_EQ(names.tex, folder + "haku.tex");
  EXPECT_EQ(names.style, "/w/data/style/" + style + ".hd");
}

}  // namespace
}  // namespace ribaso
