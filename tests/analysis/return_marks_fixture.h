// A sentence model built from reading orders, its return marks computed, and
// what came out: the mark and the compound link of each entry, and what was
// printed. Every test starts and ends with an empty model.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/return_marks.h"
#include "analysis/sentence_analysis.h"
#include "order/order_fixture.h"

namespace ribaso::test {

struct Marked {
  std::vector<std::string> kaeri;
  std::vector<int> juku;
  std::string printed;
};

inline Marked marks_of_current_sentence(std::string printed) {
  Marked m;
  m.printed = std::move(printed);
  for (int i = 0; get_kan_index(i) != nullptr; ++i) {
    m.kaeri.emplace_back(get_kan_index(i)->kaeri);
    m.juku.push_back(get_kaeri_index(i)->juku);
  }
  return m;
}

class ReturnMarksTest : public OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    reset_sentence_analysis(sa);
  }
  void TearDown() override {
    reset_sentence_analysis(sa);
    OrderTest::TearDown();
  }

  template <class Container>
  Marked marks_for(const Container &orders) {
    build_orders(orders);
    testing::internal::CaptureStdout();
    prepear_code(sa);
    return marks_of_current_sentence(testing::internal::GetCapturedStdout());
  }
  Marked marks_for(std::initializer_list<int> orders) { return marks_for(std::vector<int>(orders)); }

  SentenceAnalysis sa;
};

}  // namespace ribaso::test
