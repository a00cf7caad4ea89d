// The reading text of a passage, written after its close for the PDF.
#include <algorithm>
#include <string>

#include "tex_test_support.h"

namespace ribaso::test {
namespace {

using PassageReadingTest = TexTest;

TEST(Utf16Hex, EncodesEveryLengthOfUtf8) {
  EXPECT_EQ(utf16_hex(""), "");
  EXPECT_EQ(utf16_hex("a}\\"), "0061007D005C");
  EXPECT_EQ(utf16_hex("学ぶ、"), "5B6630763001");
  // é takes two bytes of UTF-8 and one unit, 00E9. 𠮟 is U+20B9F, above U+FFFF, so it becomes the
  // surrogate pair D842 DF9F, eight digits for one character.
  EXPECT_EQ(utf16_hex("é𠮟"), "00E9D842DF9F");
  // A broken sequence stands as U+FFFD, and the bytes after it go on.
  EXPECT_EQ(utf16_hex("\xE5\x41"), "FFFD");
}

// Notes the readings in order, then lets closing_kan write to a temporary file and reads it back.
// The rewind must stand between writing and reading the same stream, and c is an int so that EOF
// differs from every byte.
std::string closing_with(const char *const *readings, int count) {
  std::FILE *f = std::tmpfile();
  for (int i = 0; i < count; ++i) note_passage_reading(readings[i]);
  closing_kan(f);
  std::rewind(f);
  std::string out;
  for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
  std::fclose(f);
  return out;
}

TEST_F(PassageReadingTest, ClosingWritesTheSentencesReadingsOnceAfterTheEnvironment) {
  const char *const readings[] = {"学ぶ。", "", "習ふ。"};
  EXPECT_EQ(closing_with(readings, 3),
            "\n\\end{spacing}\n\\ribasoreading{5B66307630027FD230753002}\n\\scriptsize\n");
  // The next passage starts with none.
  EXPECT_EQ(closing_with(readings, 0), "\n\\end{spacing}\n\\scriptsize\n");
}

TEST_F(PassageReadingTest, ALongReadingGoesOnLinesTeXReads) {
  std::string long_reading;
  // Each 学 gives four digits, 6000 in all, so a limit of 2000 to a line forces breaks.
  for (int i = 0; i < 1500; ++i) long_reading += "学";
  const char *const readings[] = {long_reading.c_str()};
  const std::string out = closing_with(readings, 1);
  std::string digits;
  // 15 is the length of "\ribasoreading{", so start is the first digit.
  std::size_t longest = 0, start = out.find("\\ribasoreading{") + 15;
  for (std::size_t at = start; out[at] != '}'; ++at) {
    const std::size_t end = out.find_first_of("\n}", at);
    longest = std::max(longest, end - at);
    digits += out.substr(at, end - at);
    // The loop's ++at steps over a line end; at the brace, end - 1 makes it land on the brace and
    // stop.
    at = out[end] == '}' ? end - 1 : end;
  }
  EXPECT_LE(longest, 2000u);
  EXPECT_EQ(digits, utf16_hex(long_reading.c_str()));
}

}  // namespace
}  // namespace ribaso::test
