// The options and file names of the command line, parsed in-process so that
// the switches of the run state can be read back.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ribaso {
namespace {

// Feeds argument lists to parse_command_line() and checks its status, the CommandLine it fills and
// what it prints. The parse() helper builds an argv as main would receive it and captures both
// output streams, keeping only stdout. File names and the output switches come back in the
// CommandLine, whereas -t and -v are read from the run state. The last test leaves the parser out
// and hands report_missing_arguments() a CommandLine with only its count set.
struct Parsed {
  int status;
  CommandLine cl;
  std::string out;
};

Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "ribaso");
  std::vector<char *> argv;
  // The pointers lead into the strings of args, so the program name has to be inserted first, as
  // that can move them. The strings die when this function returns, so the CommandLine handed back
  // must not refer to them.
  for (std::string &a : args) argv.push_back(a.data());
  // argv ends with a null pointer that argc does not count, as the language promises to main.
  argv.push_back(nullptr);
  Parsed p{};
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  p.status = parse_command_line(static_cast<int>(args.size()), argv.data(), &p.cl);
  p.out = testing::internal::GetCapturedStdout();
  // The text is dropped, but the capture has to end: gtest allows one capture per stream at a
  // time, and the next parse() starts another.
  testing::internal::GetCapturedStderr();
  return p;
}

TEST(CommandLine, OptionsAmongFileNames) {
  struct Case {
    std::vector<std::string> args;
    int g_test;
    int verbose;
    int count;
    const char *printed;
  };
  // With -v, partial gives 1 and all gives 2, attached or as a separate word, and the last one
  // wins. Of six names three are kept and the other three reported in order.
  const Case cases[] = {
      {{"haku", "kun", "style"}, 0, 0, 3, ""},
      {{"haku", "-t", "kun", "style"}, 1, 0, 3, ""},
      {{"-v", "partial", "haku"}, 0, 1, 1, ""},
      {{"haku", "-v", "partial", "-v", "all"}, 0, 2, 1, ""},
      {{"-vall", "-t", "haku"}, 1, 2, 1, ""},
      {{"a", "b", "c", "d", "e", "f"},
       0,
       0,
       3,
       "余分な引数dは無視します。\n余分な引数eは無視します。\n余分な引数fは無視します。\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.front() + " …");
    Parsed p = parse(c.args);
    EXPECT_EQ(p.status, kGoOn);
    // Nothing here resets the run state between cases, so each parse has to start from the
    // defaults: the second case leaves 1 and the third expects 0.
    EXPECT_EQ(g_test_read(), c.g_test);
    EXPECT_EQ(read_verbose(), c.verbose);
    EXPECT_EQ(p.cl.count, c.count);
    EXPECT_EQ(p.out, c.printed);
  }
}

TEST(CommandLine, FileNamesKeepTheirOrder) {
  // The word after -v belongs to the option, so "all" does not become a name between a.txt and b.
  Parsed p = parse({"-t", "a.txt", "-v", "all", "b", "c.hd"});
  ASSERT_EQ(p.cl.count, 3);
  EXPECT_EQ(p.cl.names[0], "a.txt");
  EXPECT_EQ(p.cl.names[1], "b");
  EXPECT_EQ(p.cl.names[2], "c.hd");
}

TEST(CommandLine, HelpAndBadOptionsEndTheRun) {
  for (const char *asked : {"-h", "--help"}) {
    Parsed help = parse({"haku", asked, "kun", "style"});
    EXPECT_EQ(help.status, 1);
    EXPECT_NE(help.out.find("-h: この使用法を表示します。"), std::string::npos) << asked;
  }
  Parsed bad = parse({"-x", "haku"});
  EXPECT_EQ(bad.status, 1);
  // The second list shows that a valid -v earlier on does not make up for a bad one later.
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"-v", "foo", "haku"}, {"-v", "all", "-v", "foo", "haku"}}) {
    Parsed verbose = parse(args);
    EXPECT_EQ(verbose.status, 1);
    EXPECT_NE(verbose.out.find("Unknown Argument for v foo\n"), std::string::npos) << verbose.out;
  }
  EXPECT_EQ(bad.out, "error! '?' 'x'\n");
  // As the last argument -v has no word to take, which is reported as a bad option by its letter,
  // not as an unknown word.
  Parsed no_word = parse({"haku", "-v"});
  EXPECT_EQ(no_word.status, 1);
  EXPECT_EQ(no_word.out, "error! '?' 'v'\n");
  Parsed long_bad = parse({"--colour", "haku"});
  EXPECT_EQ(long_bad.status, 1);
  EXPECT_EQ(long_bad.out, "error! '?' '--colour'\n");
}

// Each switch adds its own output and no other.
TEST(CommandLine, EachOutputSwitchTurnsOnItsOwnOutput) {
  struct Case {
    const char *option;
    bool kunten, answer_sheet, html;
  };
  // Every row checks all three fields, so a switch that also turned on another output would fail.
  for (const Case &c :
       {Case{"-k", true, false, false}, Case{"-a", false, true, false}, Case{"--html", false, false, true}}) {
    Parsed p = parse({c.option, "haku", "kun"});
    EXPECT_EQ(p.status, kGoOn) << c.option;
    EXPECT_EQ(p.cl.kunten, c.kunten) << c.option;
    EXPECT_EQ(p.cl.answer_sheet, c.answer_sheet) << c.option;
    EXPECT_EQ(p.cl.html, c.html) << c.option;
  }
}

TEST(CommandLine, LongNamesAreKeptWhole) {
  // 631 bytes in UTF-8, with the multi-byte characters after the first 600, so a cut at a shorter
  // length loses the end and the comparison fails.
  const std::string long_name = std::string(600, 'a') + "/令和6年度/古典探究.txt";
  Parsed p = parse({long_name, "kun"});
  EXPECT_EQ(p.status, kGoOn);
  EXPECT_EQ(p.cl.names[0], long_name);
}

// The window passes "" for the layout without a style header: that is no
// style header at all, and what follows it is still extra.
TEST(CommandLine, AnEmptyStyleHeaderNameIsNone) {
  Parsed empty = parse({"haku", "kun", ""});
  EXPECT_EQ(empty.status, kGoOn);
  EXPECT_EQ(empty.cl.count, 2);
  // The empty name is not counted but still uses up the third place: x does not move up into it
  // and is reported as extra.
  Parsed extra = parse({"haku", "kun", "", "x"});
  EXPECT_EQ(extra.cl.count, 2);
  EXPECT_EQ(extra.out, "余分な引数xは無視します。\n");
}

TEST(CommandLine, MissingNamesAreReported) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(report_missing_arguments(CommandLine{}), 9);
  std::string none = testing::internal::GetCapturedStdout();
  // rfind() with position 0 can match only at the start, so this checks how the output begins; the
  // usage text may follow anywhere after it.
  EXPECT_EQ(none.rfind("処理対象のファイルがありません。", 0), 0u);
  EXPECT_NE(none.find("これは白文と訓読文から"), std::string::npos);

  CommandLine one{};
  // One name lacks both the reading and the style header, so both notices are printed, yet the run
  // goes on; only a count of zero gives 9 here.
  one.count = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(report_missing_arguments(one), kGoOn);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "書き下し文のファイルの指定がありません。このままでは、漢文の処理ができません。\n"
            "漢文の処理をするのであれば、このプログラムは中断します。\n"
            "TeX用のヘッダファイルが指定されていません。TeX処理をするためには\n"
            "自分で書き加えるかやり直してください。\n");

  CommandLine three{};
  three.count = 3;
  testing::internal::CaptureStdout();
  EXPECT_EQ(report_missing_arguments(three), kGoOn);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace ribaso
