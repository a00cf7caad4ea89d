// A sentence model for the analysis tests, built the way a run builds it: the
// sixteen lexicon tables written into a temporary data folder (each with its
// title line and the entries a test gives) and loaded, and the plain-text
// sentence parsed by the markup parser. The reading sentence is written in
// the form the reading-text reader hands on: kanji, katakana okurigana and
// bracketed hiragana readings.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "analysis/sentence_analysis.h"
#include "base/run_state.h"
#include "base/sentence_messages.h"
#include "lexicon/lexicon.h"
#include "order/kunjun_check.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "support/test_support.h"

namespace ribaso::test {

inline const char *const kLexiconTables[] = {
    "okuri.tbl",       "okikana.tbl", "hendoku.tbl", "hendoku2.tbl", "hendoku3.tbl",   "hendoku4.tbl",
    "hendoku5.tbl",    "daisi.tbl",   "fukusi.tbl",  "kaisi.tbl",    "nonhendoku.tbl", "siyeki.tbl",
    "hiteihukusi.tbl", "itaiji.tbl",  "saidoku.tbl", "kankun.tbl",
};

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    set_run_directories(dir_.path().c_str());
    lexicon({});
  }
  void TearDown() override { reset_everything(); }

  // Writes every table, with `entries` (lines below the title) where given, and loads them.
  void lexicon(const std::map<std::string, std::string> &entries) {
    for (const char *name : kLexiconTables) {
      const auto found = entries.find(name);
      dir_.write(std::string("data/list/") + name,
                 "% test table\n" + (found == entries.end() ? "" : found->second));
    }
    ::testing::internal::CaptureStdout();
    load_lexicon();
    ::testing::internal::GetCapturedStdout();
  }

  // Each call is a sentence of its own, with nothing said about it yet.
  void sentence(const std::string &plain) {
    reset_sentence_messages();
    plain_.assign(plain.begin(), plain.end());
    plain_.push_back('\0');
    ASSERT_NE(set_kanji(plain_.data()), nullptr);
  }

  // The reading sentence in the analysis' own buffer, where variant
  // rewriting has the room it has in a run.
  char *reading(const std::string &kun) {
    sa.reading.fill(kun);
    return sa.reading.data();
  }

  static std::vector<int> orders() {
    std::vector<int> out;
    for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) out.push_back(e->kunjun);
    return out;
  }

  static kan_entry &entry(int i) { return *get_kan_index(i); }

  TempDir dir_;
  SentenceAnalysis sa;

 private:
  void reset_everything() {
    reset_sentence_state();
    reset_lexicon();
    reset_sentence_analysis(sa);
    reset_run_state();
  }
  std::vector<char> plain_;
};

}  // namespace ribaso::test
