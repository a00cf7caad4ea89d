// The names a run derives from its command line: default extensions, the
// .tex and .org outputs, the style path, and names that do not fit.
#include "driver/output_names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace ribaso {
namespace {

CommandLine command_line(std::initializer_list<std::string> args) {
  CommandLine cl{};
  for (const std::string &a : args) std::snprintf(cl.names[cl.count++], kPathSize, "%s", a.c_str());
  return cl;
}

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
    FileNames names{};
    ASSERT_EQ(derive_file_names(command_line({c.haku_arg, "kun", "style"}), "/w/data/style/", &names), kGoOn);
    EXPECT_STREQ(names.haku, c.haku);
    EXPECT_STREQ(names.tex, c.tex);
    EXPECT_STREQ(names.org, c.org);
  }
}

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
    FileNames names{};
    ASSERT_EQ(derive_file_names(command_line({arg.c_str(), arg.c_str()}), "/w/data/style/", &names), kGoOn);
    EXPECT_EQ(std::string(names.haku), (dir / c.opened).string());
    EXPECT_EQ(std::string(names.kun), (dir / c.opened).string());
    EXPECT_EQ(std::string(names.tex), (dir / c.tex).string());
  }
}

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
    FileNames names{};
    ASSERT_EQ(derive_file_names(command_line({"haku", c.kun_arg, c.style_arg}), "/w/data/style/", &names),
              kGoOn);
    EXPECT_STREQ(names.kun, c.kun);
    EXPECT_STREQ(names.style, c.style);
  }
}

TEST(OutputNames, NamesNotGivenStayEmpty) {
  FileNames names{};
  ASSERT_EQ(derive_file_names(command_line({"haku"}), "/w/data/style/", &names), kGoOn);
  EXPECT_STREQ(names.kun, "");
  EXPECT_STREQ(names.style, "");
  ASSERT_EQ(derive_file_names(command_line({"haku", "kun"}), "/w/data/style/", &names), kGoOn);
  EXPECT_STREQ(names.kun, "kun.txt");
  EXPECT_STREQ(names.style, "");
}

TEST(OutputNames, ExtensionsStopAtTheLimit) {
  char out[kPathSize];
  const std::string fits(kPathSize - 1 - 4, 'a');
  EXPECT_EQ(with_default_extension(fits.c_str(), ".txt", out), 0);
  EXPECT_EQ(std::string(out), fits + ".txt");
  const std::string one_more = fits + "a";
  EXPECT_EQ(with_default_extension(one_more.c_str(), ".txt", out), 1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(with_replaced_extension((one_more + ".txt").c_str(), ".tex", out), 1);
  // Already carrying an extension, a name of 127 bytes is taken as it is.
  const std::string full = std::string(kPathSize - 1 - 4, 'b') + ".txt";
  EXPECT_EQ(with_default_extension(full.c_str(), ".txt", out), 0);
  EXPECT_EQ(std::string(out), full);
}

TEST(OutputNames, NameThatDoesNotFitStopsTheRun) {
  const std::string long_name(kPathSize - 3, 'h');
  FileNames names{};
  EXPECT_EQ(derive_file_names(command_line({long_name, "kun", "style"}), "/w/data/style/", &names), 9);
  const std::string long_style(kPathSize - 10, 's');
  EXPECT_EQ(derive_file_names(command_line({"haku", "kun", long_style}), "/w/data/style/", &names), 9);
}

}  // namespace
}  // namespace ribaso
