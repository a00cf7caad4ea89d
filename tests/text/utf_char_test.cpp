// Reading characters from streams and strings: lengths from the first byte,
// the reason a stream read stops, Windows line ends and byte-order marks.
#include "text/utf_char.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "text/text_state.h"

namespace ribaso {
namespace {

// Feeds byte sequences through temporary streams and plain strings and checks which characters
// come out and why reading stopped. The stream tests go through open and read_all and then ask
// last_read_stop for the reason, which lives in the shared text state that the fixture resets. The
// fixture owns one stream at a time, so tests that open several in a loop close each one
// themselves. Broken input is covered as fully as valid input, from characters cut off by the end
// of the file to byte sequences that are not UTF-8.
class UtfCharTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_text_state(); }
  // Closes the stream a test left open, also when an ASSERT ended it early. A test that closes the
  // stream itself must set stream_ to null, or it would be closed twice here.
  void TearDown() override {
    if (stream_ != nullptr) std::fclose(stream_);
  }

  // Overwrites stream_ without closing the old stream, so close that one before opening another.
  FILE *open(const std::string &content) {
    stream_ = test::stream_from(content);
    return stream_;
  }

  // Every character get_one_char returns until it returns NULL.
  std::vector<std::string> read_all(FILE *f) {
    std::vector<std::string> chars;
    // One buffer serves every read; emplace_back copies it into a string before the next character
    // overwrites it.
    char buf[kCharBufSize];
    while (get_one_char(f, buf) != nullptr) chars.emplace_back(buf);
    return chars;
  }

  FILE *stream_ = nullptr;
};

// The length depends on the range of the byte, not on its validity: continuation bytes count as 2
// and 0xFF as 4. Where char is signed, the last row passes a negative int, which must still give
// 3.
TEST_F(UtfCharTest, OneCharacterCountsFromTheFirstByte) {
  struct Case {
    int byte;
    int length;
  };
  const Case cases[] = {
      {0x00, 1},
      {0x7F, 1},
      {0x80, 2},
      {0xBF, 2},
      {0xC3, 2},
      {0xDF, 2},
      {0xE0, 3},
      {0xEF, 3},
      {0xF0, 4},
      {0xFF, 4},
      {static_cast<char>(0xE3), 3},  // a signed char
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(one_character(c.byte), c.length);
  }
}

TEST_F(UtfCharTest, ReadsCharactersOfEveryLengthThenStopsAtEndOfFile) {
  FILE *f = open("a\xC3\xA9學\xF0\xA0\x80\x80");
  EXPECT_EQ(read_all(f), (std::vector<std::string>{"a", "\xC3\xA9", "學", "\xF0\xA0\x80\x80"}));
  EXPECT_EQ(last_read_stop(), ReadStop::end_of_file);
}

// The FF byte is consumed by the failed read, so the next call goes on with "b" and sets the
// reason back to none.
TEST_F(UtfCharTest, StopsAtTheByteFFAndResetsTheReasonOnTheNextRead) {
  FILE *f = open(
      "a\xFF"
      "b");
  EXPECT_EQ(read_all(f), (std::vector<std::string>{"a"}));
  EXPECT_EQ(last_read_stop(), ReadStop::byte_ff);
  char buf[kCharBufSize];
  ASSERT_NE(get_one_char(f, buf), nullptr);
  EXPECT_STREQ(buf, "b");
  EXPECT_EQ(last_read_stop(), ReadStop::none);
}

TEST_F(UtfCharTest, ACharacterCutOffByTheEndOfTheFileEndsTheInput) {
  // One sample for each multi-byte length, with the last byte missing.
  for (const char *content : {"學\xE5\xAD", "\xF0\xA0\x80", "\xC3"}) {
    SCOPED_TRACE(content);
    reset_text_state();
    FILE *f = open(content);
    read_all(f);
    EXPECT_EQ(last_read_stop(), ReadStop::truncated);
    char buf[kCharBufSize];
    // The incomplete bytes are used up by the first failure, so a further read reports the plain
    // end of the file.
    EXPECT_EQ(get_one_char(f, buf), nullptr);
    EXPECT_EQ(last_read_stop(), ReadStop::end_of_file);
    std::fclose(stream_);
    stream_ = nullptr;
  }
}

// \r\n gives one line feed and a lone \r gives one as well, so \r\r\n gives two, and a \r at the
// very end still counts.
TEST_F(UtfCharTest, WindowsAndOldMacLineEndsReadAsLineFeeds) {
  FILE *f = open("a\r\nb\rc\r\r\nd\r");
  EXPECT_EQ(read_all(f), (std::vector<std::string>{"a", "\n", "b", "\n", "c", "\n", "\n", "d", "\n"}));
  EXPECT_EQ(last_read_stop(), ReadStop::end_of_file);
}

// Each broken sequence becomes one 〓 and costs no valid character after it.
TEST_F(UtfCharTest, BytesThatAreNoUtf8ReadAsGetaMarks) {
  struct Case {
    const char *name;
    std::string content;
    std::vector<std::string> chars;
  };
  // A valid beginning that breaks off, such as E5 AD, gives one mark for both bytes. Where the
  // second byte can never follow the lead, as in ED A0 80, each byte gets its own mark, hence
  // three.
  const Case cases[] = {
      {"lead byte before a kanji", "\xC3學", {"〓", "學"}},
      {"cut three-byte character", "\xE5\xAD學", {"〓", "學"}},
      {"stray continuation byte",
       "a\x80"
       "b",
       {"a", "〓", "b"}},
      {"lead byte before ASCII",
       "\xE3"
       "a",
       {"〓", "a"}},
      {"overlong forms", "\xC0\xAF\xE0\x80\xAF", {"〓", "〓", "〓", "〓", "〓"}},
      {"surrogate", "\xED\xA0\x80", {"〓", "〓", "〓"}},
      {"past U+10FFFF", "\xF4\x90\x80\x80\xF5", {"〓", "〓", "〓", "〓", "〓"}},
      {"highest code point", "\xF4\x8F\xBF\xBF", {"\xF4\x8F\xBF\xBF"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reset_text_state();
    FILE *f = open(c.content);
    EXPECT_EQ(read_all(f), c.chars);
    std::fclose(stream_);
    stream_ = nullptr;
  }
}

// Bytes that turn out not to be a whole mark must be put back: EF BC 88 shares its first byte with
// the mark and still has to come out as one character. A mark cut after two bytes yields no
// character.
TEST_F(UtfCharTest, SkipBomPassesOnlyAWholeByteOrderMark) {
  struct Case {
    const char *content;
    std::vector<std::string> chars;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF學", {"學"}},
      {"\xEF\xBB\xBF", {}},
      {"學", {"學"}},
      {"\xEF\xBC\x88x", {"\xEF\xBC\x88", "x"}},  // full-width parenthesis, same lead byte
      {"\xEF\xBB", {}},
      {"", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.content);
    FILE *f = open(c.content);
    skip_bom(f);
    EXPECT_EQ(read_all(f), c.chars);
    std::fclose(stream_);
    stream_ = nullptr;
  }
}

// The mark is a valid three-byte character to get_one_char, so a reader that does not want it must
// call skip_bom first.
TEST_F(UtfCharTest, WithoutSkipBomTheMarkIsReadAsACharacter) {
  FILE *f = open("\xEF\xBB\xBF學");
  EXPECT_EQ(read_all(f), (std::vector<std::string>{"\xEF\xBB\xBF", "學"}));
}

// Called after "a", skip_bom must return to offset 1, and the mark further on is read as an
// ordinary character.
TEST_F(UtfCharTest, SkipBomLeavesAStreamWithoutMarkWhereItWas) {
  FILE *f = open("ab\xEF\xBB\xBF");
  char buf[kCharBufSize];
  get_one_char(f, buf);
  skip_bom(f);
  EXPECT_EQ(std::ftell(f), 1);
  EXPECT_EQ(read_all(f), (std::vector<std::string>{"b", "\xEF\xBB\xBF"}));
}

TEST_F(UtfCharTest, GetOneCharStreamCopiesOneCharacterIntoTheSharedBuffer) {
  struct Case {
    const char *text;
    const char *copied;
  };
  const Case cases[] = {
      {"學而", "學"},
      {"ab", "a"},
      {"\xF0\xA0\x80\x80z", "\xF0\xA0\x80\x80"},
      {"\xE5\xAD", "\xE5\xAD"},  // cut off by the NUL: copied up to it only
      {"", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_STREQ(get_one_char_stream(c.text), c.copied);
  }
  // Both calls return the same address, so the second overwrites the first result; a caller that
  // keeps a character must copy it.
  char *first = get_one_char_stream("之");
  EXPECT_EQ(get_one_char_stream("而"), first);
  EXPECT_STREQ(first, "而");
  EXPECT_STREQ(get_one_char_stream(nullptr), "");
}

TEST_F(UtfCharTest, EndingCharsAreTheSingleByteSentenceTrailers) {
  EXPECT_STREQ(ending_chars(), " })].,?\\\n\r\t");
}

}  // namespace
}  // namespace ribaso

namespace ribaso::test {
namespace {

// A last character with missing bytes is kept as its own element, neither dropped nor replaced by
// a mark.
TEST(SplitCharacters, EachCharacterWholeAndACutOneAsItStands) {
  EXPECT_EQ(split_characters("学a𠮟"), (std::vector<std::string>{"学", "a", "𠮟"}));
  EXPECT_EQ(split_characters("a\xE5\xAD"), (std::vector<std::string>{"a", "\xE5\xAD"}));
  EXPECT_TRUE(split_characters("").empty());
}

}  // namespace
}  // namespace ribaso::test
