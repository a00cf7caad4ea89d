// The sentence subsystem's state and its plain accessors: the per-run input
// flags, the quotation depths, the sentence-wide values of the model, the
// file names and line numbers of the two readers, and the reset to start
// values that tests and a fresh run call.
#include "sentence/sentence_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ribaso {

namespace {

// Before the first character the reader stands as if after a line end, so
// that the first character is counted on line 1.
input_cursor fresh_cursor() {
  input_cursor c{};
  c.line_end_seen = true;
  return c;
}

void start_cursor(input_cursor &c, const char *name) {
  c = fresh_cursor();
  if (name != nullptr) c.file_name = name;
}

sentence_state start_state() {
  sentence_state s{};
  s.kan_length = -1;
  s.haku = fresh_cursor();
  s.kun = fresh_cursor();
  return s;
}

sentence_state g_sentence = start_state();

}  // namespace

sentence_state &sentence_globals() { return g_sentence; }

int read_kan_length() { return g_sentence.kan_length; }
void write_kan_length(int n) { g_sentence.kan_length = n; }
int read_chofuku_n() { return g_sentence.chofuku_n; }
void write_chofuku_n(int n) { g_sentence.chofuku_n = n; }
const char *read_kan_tail() { return g_sentence.kan_tail; }
void write_kan_tail(const char *tail) {
  const std::size_t n = std::min(std::strlen(tail), sizeof g_sentence.kan_tail - 1);
  std::memcpy(g_sentence.kan_tail, tail, n);
  g_sentence.kan_tail[n] = '\0';
}

int add_read_num() { return ++g_sentence.read_num; }
void write_read_num(int n) { g_sentence.read_num = n; }
int read_read_num() { return g_sentence.read_num; }
void write_file_end_flag(int n) { g_sentence.file_end_flag = n; }
int get_file_end_flag() { return g_sentence.file_end_flag; }
void write_kan_haku_flag(int n) { g_sentence.kan_haku_flag = n; }
int get_kan_haku_flag() { return g_sentence.kan_haku_flag; }
void init_kakko_u() { g_sentence.kakko_u = 0; }
int read_kakko_u() { return g_sentence.kakko_u; }
void add_kakko_u(int delta) { g_sentence.kakko_u += delta; }
int read_kakko_kun_u() { return g_sentence.kakko_kun_u; }
void add_kakko_kun_u(int delta) { g_sentence.kakko_kun_u += delta; }
int get_unclosed_passage_end() { return g_sentence.unclosed_passage_end; }
void write_unclosed_passage_end(int n) { g_sentence.unclosed_passage_end = n; }
int read_non_sai_okiji() { return g_sentence.non_sai_okiji_count; }
void write_non_sai_okiji(int n) { g_sentence.non_sai_okiji_count = n; }

// Naming a file starts it afresh: nothing read yet, and nothing carried over
// from the file read before.
void write_haku_file_name(const char *name) {
  start_cursor(g_sentence.haku, name);
  g_sentence.cont_flag = 0;
  g_sentence.temp_char_kan[0] = '\0';
}
const char *read_haku_file_name() { return g_sentence.haku.file_name.c_str(); }
int read_haku_line_no() { return g_sentence.haku.line_no; }
int read_haku_sentence_line() { return g_sentence.haku_sentence_line; }

void write_kun_file_name(const char *name) {
  start_cursor(g_sentence.kun, name);
  g_sentence.cont_kun_flag = 0;
  g_sentence.temp_char_kun[0] = '\0';
  g_sentence.kakko_kun_u = 0;
  g_sentence.kun_sentences_returned = 0;
}
const char *read_kun_file_name() { return g_sentence.kun.file_name.c_str(); }
int read_kun_line_no() { return g_sentence.kun.line_no; }
int read_kun_sentence_line() { return g_sentence.kun_sentence_line; }
ReadingEnd read_kun_sentence_end() { return g_sentence.kun_sentence_end; }
const std::string &read_kun_typed() { return g_sentence.kun_typed; }
void limit_next_haku_sentence(int kanji) { g_sentence.haku_kanji_limit = kanji; }

void reset_sentence_state() {
  index_free();
  // The version goes on counting, so that no index over the old tables is taken as current.
  const std::uint32_t version = g_sentence.table_version + 1;
  g_sentence = start_state();
  g_sentence.table_version = version;
}

}  // namespace ribaso
