// The fan-out sink hands every report to each of its sinks, in their order.
#include "sentence/sheet_fan_out.h"

#include <gtest/gtest.h>

#include <string>

namespace ribaso {
namespace {

// Both sinks append to one shared string, so the text shows the order between sinks as well as the
// order within each. Two separate logs could not tell which sink was called first.
class Trace final : public SheetSink {
 public:
  Trace(std::string name, std::string *log) : name_(std::move(name)), log_(log) {}
  void document_command(const DocumentCommand &c) override { *log_ += name_ + ":doc " + c.body + ";"; }
  void passage_open(const PassageMode &m) override {
    *log_ += name_ + ":open " + std::to_string(m.size) + ";";
  }
  void sentence(const SheetSentence &s) override {
    *log_ += name_ + ":sentence " + std::string(s.reading_as_typed) + ";";
  }
  void passage_close() override { *log_ += name_ + ":close;"; }

 private:
  std::string name_;
  std::string *log_;
};

TEST(SheetFanOut, EveryReportReachesEachSinkInOrder) {
  std::string log;
  Trace tex("tex", &log);
  Trace html("html", &log);
  // The null entry between the two sinks must be passed over: the expected log holds nothing for
  // it, and html still gets its reports.
  SheetFanOut both{&tex, nullptr, &html};
  SheetSink &sink = both;
  sink.document_command(DocumentCommand{DocumentCommandKind::text, "甲\n", "", "甲", false, "", false, 1});
  sink.passage_open(PassageMode{Annotation::all, 3, 1.5});
  sink.sentence(SheetSentence{{}, {}, "", "読む"});
  sink.passage_close();
  // One report goes to tex and then to html before the next one starts, so the names alternate.
  EXPECT_EQ(log,
            "tex:doc 甲;html:doc 甲;tex:open 3;html:open 3;tex:sentence 読む;html:sentence "
            "読む;tex:close;html:close;");
}

}  // namespace
}  // namespace ribaso
