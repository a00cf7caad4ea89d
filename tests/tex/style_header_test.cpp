// Copying the style header into the output: the unit chosen by the class
// line, the environments it opens closed at the end in reverse order, the
// limits, and the environment stack of the document commands.
#include <regex>
#include <string>

#include "tex_test_support.h"

namespace ribaso::test {
namespace {

// One header, with what tex_header and then tex_ending must make of it together.
struct Case {
  const char *name;
  std::string header;
  int unit_index;
  std::string output;  // the preamble and the ending
  // Null demands that nothing at all is printed; otherwise this text must occur somewhere in the
  // messages.
  const char *stdout_has = nullptr;
};

// Defined above kCases because that table is built from it: objects at namespace scope in one file
// are initialised in the order they are written.
const std::string kBegins8 = [] {
  std::string s;
  for (int i = 1; i <= 8; ++i) s += "\\begin{e" + std::to_string(i) + "}\n";
  return s;
}();

// Runs from 7 down to 1. The eighth environment is copied into the output but not remembered, so
// no \end{e8} is expected.
const std::string kEnds7 = [] {
  std::string s;
  for (int i = 7; i >= 1; --i) s += "\n\\end{e" + std::to_string(i) + "}\n";
  return s;
}();

const Case kCases[] = {
    {"lualatex option", "\\documentclass[lualatex]{jlreq}\n\\begin{document}\n", 1,
     "\\documentclass[lualatex]{jlreq}\n\\begin{document}\n\n\\end{document}\n"},
    {"ltj class", "\\documentclass{ltjsarticle}\n", 1, "\\documentclass{ltjsarticle}\n"},
    {"other class", "\\documentclass{article}\n", 0, "\\documentclass{article}\n"},
    {"lualatex before the class command", "%lualatex\n\\documentclass{article}\n", 0,
     "%lualatex\n\\documentclass{article}\n"},
    {"closed in reverse order", "\\documentclass{article}\n\\begin{document}\n\\begin{multicols}{2}\n", 0,
     "\\documentclass{article}\n\\begin{document}\n\\begin{multicols}{2}\n\n\\end{multicols}\n\n\\end{"
     "document}\n"},
    {"begin before the class line is not closed",
     "\\begin{foo}\n\\documentclass{article}\n\\begin{document}\n", 0,
     "\\begin{foo}\n\\documentclass{article}\n\\begin{document}\n\n\\end{document}\n"},
    {"begin on the class line", "\\documentclass{article}\\begin{document}\n", 0,
     "\\documentclass{article}\\begin{document}\n\n\\end{document}\n"},
    {"last line without a line end", "\\documentclass{article}\n\\begin{document}", 0,
     "\\documentclass{article}\n\\begin{document}\n\n\\end{document}\n"},
    {"CR LF", "\\documentclass{ltjsarticle}\r\n\\begin{document}\r\n", 1,
     "\\documentclass{ltjsarticle}\n\\begin{document}\n\n\\end{document}\n"},
    {"CR", "\\documentclass{ltjsarticle}\r\\begin{document}\r", 1,
     "\\documentclass{ltjsarticle}\n\\begin{document}\n\n\\end{document}\n"},
    {"byte-order mark", "\xEF\xBB\xBF\\documentclass{ltjsarticle}\n", 1, "\\documentclass{ltjsarticle}\n"},
    {"more than seven environments", "\\documentclass{article}\n" + kBegins8, 0,
     "\\documentclass{article}\n" + kBegins8 + kEnds7,
     "h.hdの9行目: 書式設定ファイルで開く環境が7個を超えました"},
    {"environment name too long", "\\documentclass{article}\n\\begin{abcdefghijklm}\n", 0,
     "\\documentclass{article}\n\\begin{abcdefghijklm}\n",
     "h.hdの2行目: 環境名「abcdefghijklm」が12バイトを超えています"},
    {"long line copied whole", "\\documentclass{article}\n%" + std::string(5000, 'x') + "\n", 0,
     "\\documentclass{article}\n%" + std::string(5000, 'x') + "\n",
     "h.hdの2行目: 行が4095バイトを超えています"},
};

class StyleHeaderTest : public TexTest, public testing::WithParamInterface<Case> {};

TEST_P(StyleHeaderTest, CopiesAndCloses) {
  const Case &c = GetParam();
  TempDir dir;
  const std::string path = dir.write("h.hd", c.header).string();
  std::string output;
  // stdout is caught around the whole run and the TeX output in a stream inside it, so a message
  // cannot pass for output or the reverse.
  const std::string printed = stdout_of([&] {
    output = capture_stream([&](FILE *out) {
      EXPECT_EQ(tex_header(out, path.c_str()), 0);
      EXPECT_EQ(tex_ending(out), 0);
    });
  });
  EXPECT_EQ(output, c.output);
  EXPECT_EQ(tex_state().unit_index, c.unit_index);
  if (c.stdout_has) {
    EXPECT_NE(printed.find(c.stdout_has), std::string::npos) << printed;
  } else {
    EXPECT_EQ(printed, "");
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so the readable case
// names go through test_name first.
INSTANTIATE_TEST_SUITE_P(Headers, StyleHeaderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &p) { return test_name(p.param.name); });

using ShippedHeaderTest = TexTest;

// Each header in data/style loads the macro package, asking for the date the
// package gives, and opens the document; LuaLaTeX headers choose the unit
// "\zw".
TEST_F(ShippedHeaderTest, LoadThePackageOpenTheDocumentAndChooseTheUnit) {
  std::smatch date;
  // The date is taken from the package itself, so when it changes there, the headers that request
  // it must change too.
  const std::string package = read_file(repo_root() / "tex" / "ribaso.sty");
  ASSERT_TRUE(
      std::regex_search(package, date, std::regex(R"(\\ProvidesPackage\{ribaso\}\[(\d{4}/\d\d/\d\d) )")));
  const std::string request = "\\usepackage{ribaso}[" + date[1].str() + "]\n";
  const struct {
    const char *name;
    int unit_index;
  } headers[] = {{"minimal", 1}, {"xb4w", 1}, {"xb5w", 1}, {"xa4h", 1},
                 {"ub4w", 0},    {"ub5w", 0}, {"ua4h", 0}};
  for (const auto &h : headers) {
    SCOPED_TRACE(h.name);
    // The headers share one test and so one state; without the reset, the unit and the
    // environments of one would carry over to the next.
    reset_tex_state();
    const std::string path = (repo_root() / "data" / "style" / (std::string(h.name) + ".hd")).string();
    std::string output;
    const std::string printed = stdout_of([&] {
      output = capture_stream([&](FILE *out) {
        EXPECT_EQ(tex_header(out, path.c_str()), 0);
        tex_ending(out);
      });
    });
    EXPECT_EQ(printed, "");
    EXPECT_NE(output.find(request), std::string::npos);
    EXPECT_EQ(tex_state().unit_index, h.unit_index);
    const std::string last = "\n\\end{document}\n";
    // Checked first, because the subtraction below is unsigned: with a shorter output it would
    // wrap round and substr would throw.
    ASSERT_GE(output.size(), last.size());
    EXPECT_EQ(output.substr(output.size() - last.size()), last);
  }
}

using EnvStackTest = TexTest;

// A missing header gives -1 and a message. A null stream gives 1 even though no x.hd is written
// here, so the stream is looked at before the file.
TEST_F(EnvStackTest, MissingHeaderOrOutput) {
  TempDir dir;
  int result = 0;
  const std::string printed = stdout_of([&] {
    capture_stream([&](FILE *out) { result = tex_header(out, (dir / "none.hd").string().c_str()); });
  });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(printed, "書式設定ファイルが開けません。\n");
  EXPECT_EQ(tex_header(nullptr, "x.hd"), 1);
  EXPECT_EQ(tex_ending(nullptr), 1);
}

// The environments of the commands were opened inside those of the header, so they must be closed
// before \end{document}, the innermost first. enumerate gets an empty \item[] before its end
// because LaTeX reports an error for a list without an item.
TEST_F(EnvStackTest, EndingClosesTheCommandEnvironmentsFirst) {
  TempDir dir;
  const std::string path = dir.write("h.hd", "\\documentclass{article}\n\\begin{document}\n").string();
  const std::string output = capture_stream([&](FILE *out) {
    tex_header(out, path.c_str());
    EXPECT_EQ(intro_env("enumerate"), 1);
    EXPECT_EQ(intro_env("multicols"), 2);
    tex_ending(out);
  });
  EXPECT_EQ(output,
            "\\documentclass{article}\n\\begin{document}\n"
            "\n\\end{multicols}\n\\item[]\n\\end{enumerate}\n\n\\end{document}\n");
  EXPECT_EQ(tex_state().env_nest_num, 0);
}

// intro_env returns the depth after the call, so a refused push shows as an unchanged number: 0
// for the name of 24 letters, over the limit of 23 bytes, and 10 for the eleventh environment.
// end_env on an empty stack writes nothing, and env_nest_init empties the stack without writing
// any \end.
TEST_F(EnvStackTest, PushPopAndLimits) {
  EXPECT_EQ(capture_stream([](FILE *out) { EXPECT_EQ(end_env(out), 0); }), "");
  EXPECT_EQ(intro_env("spacing"), 1);
  EXPECT_EQ(capture_stream([](FILE *out) { EXPECT_EQ(end_env(out), 0); }), "\n\\end{spacing}\n");
  const std::string printed = stdout_of([] {
    EXPECT_EQ(intro_env("abcdefghijklmnopqrstuvwx"), 0);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(intro_env("spacing"), i);
    EXPECT_EQ(intro_env("enumerate"), 10);
  });
  EXPECT_NE(printed.find("23バイトを超えています"), std::string::npos) << printed;
  EXPECT_NE(printed.find("10段を超えました"), std::string::npos) << printed;
  env_nest_init();
  EXPECT_EQ(tex_state().env_nest_num, 0);
}

}  // namespace
}  // namespace ribaso::test
