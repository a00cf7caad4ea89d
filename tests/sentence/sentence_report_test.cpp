// The analysis report: the line of each kan_entry byte for byte, the
// sentence lines, and silence while no report is open.
#include "sentence/sentence_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/run_state.h"
#include "sentence/sentence_model.h"
#include "support/test_support.h"

namespace ribaso {
namespace {

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    reset_sentence_state();
    index_init();
  }
  void TearDown() override {
    set_out_file(nullptr);
    reset_run_state();
    reset_sentence_state();
  }

  static kan_entry *add(const char *kanji, const char *okuri, int kunjun, int dup, int property, int tuduki) {
    kan_entry *e = new_kan_entry();
    std::snprintf(e->kanji, sizeof e->kanji, "%s", kanji);
    std::snprintf(e->okuri, sizeof e->okuri, "%s", okuri);
    // The length is in bytes, so ビテ gives 6.
    e->okuri_len = static_cast<std::int32_t>(std::strlen(okuri));
    e->kunjun = kunjun;
    e->dup = dup;
    e->property = property;
    e->tuduki = tuduki;
    EXPECT_TRUE(append_kan_index(e, new_kaeri_entry()));
    return e;
  }

  // Everything out_put_kan_index writes to the report for `plain`.
  static std::string report_of(const char *plain, const char *reading, int n) {
    return test::capture_stream([&](FILE *f) {
      set_out_file(f);
      std::string buf = plain;
      out_put_kan_index(buf.data(), reading, n);
      // capture_stream closes the stream afterwards, so the report must let go of it first.
      set_out_file(nullptr);
    });
  }
};

TEST_F(ReportTest, EntryLinesAreAlignedByteForByte) {
  add("學", "ビテ", 1, 0, -1, 444);
  add("。", "", -1, 0, -1, 0);
  kan_entry *labelled = add("而", "", 2, 25, -257, 999);
  labelled->label = new_label_record();
  std::snprintf(labelled->label->text, sizeof labelled->label->text, "%s", "ア");

  // The reading field is padded to 24 columns, counting a kana as two: ビテ fills 4 and gets 20
  // spaces, an empty reading gets 24. A minus sign takes one place of a zero-padded number, so
  // kunjun 1 prints as 01 and -1 as -1, and property -257 as -0000257. The label column appears
  // only for the entry that has a label.
  std::string expected =
      "文番号:3:白文:學。而\n"
      "文番号:3:訓読文:學ビテ而\n"
      "00:  學:送り仮名:ビテ" +
      std::string(20, ' ') +
      ": 訓順:01 重複:00000000 性質:-0000001 繋がり=444 is_dosi= 000 \n"
      "01:  。:送り仮名:" +
      std::string(24, ' ') +
      ": 訓順:-1 重複:00000000 性質:-0000001 繋がり=000 is_dosi= 000 \n"
      "02:  而:送り仮名:" +
      std::string(24, ' ') + ": 訓順:02 重複:00000025 性質:-0000257 繋がり=999 is_dosi= 000 ラベル: ア\n";
  EXPECT_EQ(report_of("學。而\n", "學ビテ而", 3), expected);
}

TEST_F(ReportTest, SentenceLinesAreEchoedWhenKanaWrittenKanjiWereFound) {
  add("之", "", 0, 0, -65, 0);
  // A nonzero count makes the two sentence lines go to standard output as well, while the entry
  // lines stay in the report. The null reading prints as an empty one.
  write_non_sai_okiji(1);
  testing::internal::CaptureStdout();
  std::string report = report_of("之。\n", nullptr, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "文番号:1:白文:之。\n文番号:1:訓読文:\n");
  // rfind with position 0 tests only the start of the text.
  EXPECT_EQ(report.rfind("文番号:1:白文:之。\n文番号:1:訓読文:\n00:", 0), 0u);
}

TEST_F(ReportTest, EchoWithoutReportGoesToConsoleAndLog) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "data");
  // The log is written into data below this folder, so both the subfolder and this setting must be
  // in place before open_log.
  set_run_directories(dir.path().c_str());
  ASSERT_TRUE(open_log());
  char plain[] = "之。\n";
  testing::internal::CaptureStdout();
  echo_sentence(plain, "之", 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "文番号:2:白　文:之。\n文番号:2:訓読文:之\n");
  // The reset comes before the read so that the last log lines are on disk.
  reset_run_state();
  // The log has an ordinary space in 白 文 where the console has a full-width one.
  EXPECT_EQ(test::read_file(dir / "data" / "ribaso.log"), "文番号:2:白 文:之。\n文番号:2:訓読文:之\n");
}

TEST_F(ReportTest, HeaderAndMessagesGoToTheOpenReportOnly) {
  std::string text = test::capture_stream([](FILE *f) {
    set_out_file(f);
    org_file_usage();
    org_file_message_with_int("temp_error_point = ", 4, "");
    set_out_file(nullptr);
  });
  EXPECT_EQ(text.rfind("このファイルは、訓読文（書き下し文）から", 0), 0u);
  EXPECT_NE(text.find("\n−92は、前の漢字との繋がりが"), std::string::npos);
  EXPECT_NE(text.find("ーーーー解析結果ーーーー\ntemp_error_point = 4\n"), std::string::npos);

  add("學", "", 1, 0, -1, 0);
  // In the echo test above this count sends the sentence lines to standard output; here nothing
  // may appear, because no report is open.
  write_non_sai_okiji(1);
  char plain[] = "學\n";
  testing::internal::CaptureStdout();
  org_file_usage();
  org_file_message_with_int("temp_error_point = ", 4, "");
  out_put_kan_index(plain, "學", 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace ribaso
