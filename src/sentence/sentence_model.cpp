// The two tables of the sentence model: creating and releasing the records,
// access by slot, the resets the analysis makes before and after an attempt
// at the reading order, and the characters of a run of entries for messages.
#include <cstring>
#include <new>

#include "sentence/sentence_state.h"
#include "text/kana_string.h"

namespace ribaso {

static_assert(kMaxEntries * kKanjiSize < kTempErrorStrSize,
              "the characters of a whole sentence must fit temp_error_str");

kan_entry *new_kan_entry() { return new (std::nothrow) kan_entry{}; }
kaeri_entry *new_kaeri_entry() { return new (std::nothrow) kaeri_entry{}; }
label_record *new_label_record() { return new (std::nothrow) label_record{}; }
void free_kan_entry(kan_entry *p) { delete p; }
void free_kaeri_entry(kaeri_entry *p) { delete p; }
void free_label_record(label_record *p) { delete p; }

kan_entry *get_kan_index(int i) {
  if (i < 0 || i >= kMaxEntries) return nullptr;
  return sentence_globals().kan_index[i];
}

kaeri_entry *get_kaeri_index(int i) {
  if (i < 0 || i >= kMaxEntries) return nullptr;
  return sentence_globals().kaeri_index[i];
}

SentenceTables sentence_tables() { return {sentence_globals().kan_index, sentence_globals().kaeri_index}; }

bool append_kan_index(kan_entry *kan, kaeri_entry *kaeri) {
  sentence_state &st = sentence_globals();
  for (int i = 0; i < kMaxEntries; ++i) {
    if (st.kan_index[i] == nullptr) {
      st.kan_index[i] = kan;
      st.kaeri_index[i] = kaeri;
      ++st.table_version;
      return true;
    }
  }
  return false;
}

std::uint32_t read_table_version() { return sentence_globals().table_version; }

void index_init() {
  sentence_state &st = sentence_globals();
  ++st.table_version;
  for (int i = 0; i < kMaxEntries; ++i) {
    st.kan_index[i] = nullptr;
    st.kaeri_index[i] = nullptr;
  }
}

// Every slot is looked at, not only those before the first gap, so that no
// record is left behind whatever was put into the tables.
void index_free() {
  sentence_state &st = sentence_globals();
  ++st.table_version;
  for (int i = 0; i < kMaxEntries; ++i) {
    if (st.kan_index[i] != nullptr) free_label_record(st.kan_index[i]->label);
    free_kan_entry(st.kan_index[i]);
    free_kaeri_entry(st.kaeri_index[i]);
    st.kan_index[i] = nullptr;
    st.kaeri_index[i] = nullptr;
  }
}

void clear_set_kanji() {
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    e->okuri_len = 0;
    e->okuri[0] = '\0';
    e->yomi[0] = '\0';
    if (e->kunjun > 0) e->kunjun = 0;
  }
}

void kunjun_clear() {
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    if (e->kunjun >= 0) e->kunjun = 0;
    e->yomi[0] = '\0';
  }
}

void kunjun_setup() {
  for (int i = 0; kan_entry *e = get_kan_index(i); ++i) {
    if (e->kunjun < -1) e->kunjun = 0;
  }
}

SheetSentence current_sentence() {
  sentence_state &st = sentence_globals();
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(kMaxEntries) && st.kan_index[n] != nullptr) ++n;
  return SheetSentence{std::span<kan_entry *const>(st.kan_index, n),
                       std::span<kaeri_entry *const>(st.kaeri_index, n),
                       st.kan_tail,
                       {}};
}

const char *kanindex_to_str(int first, int end) {
  char *out = temp_error_str_buffer();
  out[0] = '\0';
  const int stop = end == 0 ? kMaxEntries : end;
  std::size_t len = 0;
  for (int i = first; i < stop; ++i) {
    const kan_entry *e = get_kan_index(i);
    if (e == nullptr) break;
    const std::size_t n = strnlen(e->kanji, sizeof e->kanji);
    std::memcpy(out + len, e->kanji, n);
    len += n;
    out[len] = '\0';
  }
  return out;
}

}  // namespace ribaso
