// A lexicon directory of its own for each test: tables are written into
// TempDir/data/list/, cdir_name points there, and what the loaders print on
// standard output is captured. Loader results are owned and released.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/run_state.h"
#include "lexicon/lexicon.h"
#include "support/test_support.h"

namespace ribaso::test {

class LexiconTest : public ::testing::Test {
 protected:
  void SetUp() override { set_run_directories(dir_.path().c_str()); }
  void TearDown() override {
    reset_lexicon();
    reset_run_state();
  }

  void table(const std::string &name, const std::string &content) const {
    dir_.write("data/list/" + name, content);
  }

  TempDir dir_;
};

using LexList = std::unique_ptr<lex_entry, decltype(&free_lex_entries)>;
using KanList = std::unique_ptr<kan_list_entry, decltype(&free_kan_list)>;
using SaidokuList = std::unique_ptr<saidoku_entry, decltype(&free_saidoku_entries)>;
using KankunList = std::unique_ptr<kankun_entry, decltype(&free_kankun_entries)>;

inline std::vector<std::string> texts(const lex_reading *r) {
  std::vector<std::string> out;
  for (; r != nullptr; r = r->next) out.emplace_back(r->text);
  return out;
}

inline std::vector<std::string> patterns(const yomi_record *r) {
  std::vector<std::string> out;
  for (; r != nullptr; r = r->next) out.emplace_back(r->pattern);
  return out;
}

template <typename Entry>
std::vector<std::string> keys(const Entry *e) {
  std::vector<std::string> out;
  for (; e != nullptr; e = e->next) out.emplace_back(e->key);
  return out;
}

}  // namespace ribaso::test
