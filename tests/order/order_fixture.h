// A sentence model built directly from orders and codes, for the order
// arithmetic tests: every test starts and ends with an empty model, empty
// order-check tables and the run's switches at their start values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "base/run_state.h"
#include "order/kunjun_check.h"
#include "sentence/sentence_model.h"

namespace ribaso::test {

struct EntryValues {
  int kunjun;
  int dup = 0;
  int tuduki = 0;
  const char *kanji = "之";
};

class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  void TearDown() override { reset_all(); }

  static void build(std::initializer_list<EntryValues> entries) {
    index_free();
    index_init();
    for (const EntryValues &s : entries) add(s);
  }

  // One more entry after those already in the tables.
  static void add(const EntryValues &s) {
    kan_entry *kan = new_kan_entry();
    kaeri_entry *kaeri = new_kaeri_entry();
    ASSERT_NE(kan, nullptr);
    ASSERT_NE(kaeri, nullptr);
    std::strcpy(kan->kanji, s.kanji);
    kan->kunjun = s.kunjun;
    kan->dup = s.dup;
    kan->tuduki = s.tuduki;
    ASSERT_TRUE(append_kan_index(kan, kaeri));
  }

  template <class Container>
  static void build_orders(const Container &orders) {
    index_free();
    index_init();
    for (int k : orders) add(EntryValues{k});
  }

 private:
  static void reset_all() {
    reset_sentence_state();
    reset_kunjun_state();
    reset_run_state();
  }
};

}  // namespace ribaso::test
