// The passage mode: its setter and getters, and the mode text read after
// the "<" that opens a passage.
#include "sentence/passage_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "sentence/sentence_model.h"
#include "support/test_support.h"
#include "text/utf_char.h"

namespace ribaso::test {
namespace {

// Drives the passage mode, which lives in shared state, so the fixture resets that state on both
// sides of each test and no test inherits a mode from another. One test calls the setter and reads
// the fields back through the getters. The others feed a stream to write_haku_moji_mode and then
// look at the fields, the character it hands back, the quote depth, the end-of-file flag and the
// printed messages.
class PassageModeTest : public testing::Test {
 protected:
  void SetUp() override { reset_sentence_state(); }
  void TearDown() override { reset_sentence_state(); }
};

// The setter writes a single field, trying mode, size and width in that order, and its result
// names the field as 1, 2 or 3. A negative mode or size passes the turn on: (-1, 5, 1.5) writes
// size 5 and leaves the width at 0. Result 0 means that nothing was written, as with mode 9 and
// size 99.
TEST_F(PassageModeTest, InitWriteChangesExactlyOneField) {
  EXPECT_EQ(init_write_haku_moji_mode(2, 5, 1.5), 1);
  EXPECT_EQ(read_haku_moji_mode(1), 2);
  EXPECT_EQ(read_haku_moji_mode(2), 0);
  EXPECT_EQ(init_write_haku_moji_mode(-1, 5, 1.5), 2);
  EXPECT_EQ(read_haku_moji_mode(2), 5);
  EXPECT_EQ(read_haku_moji_mode_width(), 0.0);
  EXPECT_EQ(init_write_haku_moji_mode(-1, -1, 1.5), 3);
  EXPECT_EQ(read_haku_moji_mode_width(), 1.5);
  EXPECT_EQ(init_write_haku_moji_mode(-1, -1, 0.0), 0);
  EXPECT_EQ(init_write_haku_moji_mode(9, 99, 0.0), 0);
  EXPECT_EQ(read_haku_moji_mode(1), 2);
  EXPECT_EQ(read_haku_moji_mode(2), 5);
  EXPECT_EQ(read_haku_moji_mode(3), 0);
}

struct Case {
  const char *name;
  std::string after_open;  // what follows the "<" of the passage
  // Length in bytes of the character handed back: 3 for a kanji, 1 for ">", also when the text had
  // the full-width bracket. At the end of the file it is -1.
  int result;
  std::string handed_back;
  int mode, size;
  double width;
  int kakko = 0;
  int file_end = 0;
  // Left null, the case demands that nothing is printed.
  const char *stdout_has = nullptr;
};

// Every case starts from mode 0, size 2, width 1.5.
const Case kCases[] = {
    {"partial large width", "<pLW=1.8>學", 1, ">", 1, 5, 1.8},
    {"no mode text", "漢字", 3, "漢", 0, 2, 1.5},
    {"none only", "<n>", 1, ">", 4, 2, 1.5},
    {"empty mode text", "<>", 1, ">", 0, 2, 1.5},
    {"full-width", "＜ｆＨｗ＝２＞", 1, ">", 0, 7, 2.0},
    {"w wins over W", "<W=1.2w=2.5>", 1, ">", 0, 2, 2.5},
    {"W without a number", "<W=>", 1, ">", 0, 2, 1.5},
    {"width zero keeps the width", "<W=0>", 1, ">", 0, 2, 1.5, 0, 0,
     "節の行間0は0より大きく10以下の数にしてください。"},
    {"width too large keeps the width", "<W=99>", 1, ">", 0, 2, 1.5, 0, 0, "節の行間99は"},
    {"first letter wins", "<pkhm>", 1, ">", 1, 6, 1.5},
    {"t, digits and = change nothing", "<t12=.>", 1, ">", 0, 2, 1.5},
    {"ended by a kanji", "<k漢>", 3, "漢", 2, 2, 1.5},
    {"ended by a full-width bracket", "<o＞", 1, ">", 3, 2, 1.5},
    {"ended by an ideographic space", "<h　", 3, "　", 0, 6, 1.5},
    {"opening quote is counted", "「學", 3, "「", 0, 2, 1.5, 1},
    {"end of file", "", -1, "", 0, 2, 1.5, 0, 1},
    {"end of file in a mode text", "<pL", -1, "", 0, 2, 1.5, 0, 1},
    {"over eleven characters", "<tttttttttttnL>", 1, ">", 0, 2, 1.5, 0, 0, "11文字を超えています"},
};

class ModeTextTest : public PassageModeTest, public testing::WithParamInterface<Case> {};

TEST_P(ModeTextTest, ReadsTheModeText) {
  const Case &c = GetParam();
  // One call writes one field, so size and width need a call each; the mode keeps the 0 of the
  // reset.
  init_write_haku_moji_mode(-1, 2, -1.0);
  init_write_haku_moji_mode(-1, -1, 1.5);
  FILE *f = stream_from(c.after_open);
  char ch[kCharBufSize] = "";
  int result = 0;
  const std::string out = printed([&] { result = write_haku_moji_mode(f, ch); });
  std::fclose(f);
  EXPECT_EQ(result, c.result);
  // At the end of the file there is no character to compare.
  if (c.result > 0) {
    EXPECT_EQ(std::string(ch), c.handed_back);
  }
  EXPECT_EQ(read_haku_moji_mode(1), c.mode);
  EXPECT_EQ(read_haku_moji_mode(2), c.size);
  EXPECT_DOUBLE_EQ(read_haku_moji_mode_width(), c.width);
  EXPECT_EQ(read_kakko_u(), c.kakko);
  EXPECT_EQ(get_file_end_flag(), c.file_end);
  if (c.stdout_has) {
    EXPECT_NE(out.find(c.stdout_has), std::string::npos) << out;
  } else {
    EXPECT_EQ(out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ModeTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &p) { return test_name(p.param.name); });

// The second stream opens without a mode text, so the mode 4 set by the n of the first has to
// survive.
TEST_F(PassageModeTest, ModeTextStaysForLaterPassages) {
  FILE *f = stream_from("<n>學");
  char ch[kCharBufSize] = "";
  write_haku_moji_mode(f, ch);
  std::fclose(f);
  f = stream_from("學");
  write_haku_moji_mode(f, ch);
  std::fclose(f);
  EXPECT_EQ(read_haku_moji_mode(1), 4);
}

}  // namespace
}  // namespace ribaso::test
