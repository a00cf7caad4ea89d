// The lexicon: sixteen small tables read once at start-up into singly linked
// lists (last file line first), reached through accessors.
#pragma once

#include <cstdint>

#include "lexicon/kana_abbrev.h"  // the kana rows of the placeholders "$x$"

namespace ribaso {

inline constexpr int kLexKeySize = 8;              // one or two kanji and a NUL
inline constexpr int kLexReadingSize = 16;         // five kana and a NUL
inline constexpr int kItaiTextSize = 8;            // one character of up to four bytes, with room to spare
inline constexpr int kSaidokuKanjiSize = 7;        // a re-read character or a pair of them
inline constexpr int kSaidokuOkuriSize = 13;       // four kana of first-reading okurigana
inline constexpr int kKankunKanjiSize = 12;        // up to three kanji of a kana-written group
inline constexpr int kYomiRecordYomiSize = 10;     // three kana of a character's own reading
inline constexpr int kYomiRecordPatternSize = 25;  // prefix, own reading and trailing kana: eight kana
inline constexpr int kYomiRecordPreSize = 13;      // four kana before the "="

struct lex_reading {
  char text[kLexReadingSize];
  std::int32_t len;
  lex_reading *next;
};

struct lex_entry {
  char key[kLexKeySize];
  std::int32_t attr;
  lex_reading *readings;
  lex_entry *next;
};

struct kan_list_entry {
  char key[kLexKeySize];
  kan_list_entry *next;
};

struct itai_node {
  char text[kItaiTextSize];
  itai_node *ring;
  itai_node *next;
};

struct yomi_record {
  char yomi[kYomiRecordYomiSize];
  char pattern[kYomiRecordPatternSize];
  char pre[kYomiRecordPreSize];
  std::int32_t pre_len;
  std::int32_t yomi_len;
  std::int32_t pattern_len;
  std::int32_t tail;
  yomi_record *next;
};

struct saidoku_entry {
  char kanji[kSaidokuKanjiSize];
  char okuri[kSaidokuOkuriSize];
  std::int32_t okuri_len;
  yomi_record *readings;
  saidoku_entry *next;
};

struct kankun_entry {
  char kanji[kKankunKanjiSize];
  std::int32_t mode;
  yomi_record *readings;
  kankun_entry *next;
};

// Loaders: each reads one table from the lexicon directory and returns the
// list head, or NULL after reporting why.
lex_entry *readdata_long_okuri(const char *file, const char *description, const char *letters);
lex_entry *readdata_short_okuri(const char *file, const char *description, const char *letters);
kan_list_entry *read_kan_list(const char *file, const char *description);
itai_node *readdata_itai();
saidoku_entry *readdata_sai();
kankun_entry *readdata_kanakan();

// Release a list returned by a loader, with all its readings.
void free_lex_entries(lex_entry *list);
void free_lex_readings(lex_reading *list);
void free_kan_list(kan_list_entry *list);
void free_itai_nodes(itai_node *chain);
void free_yomi_records(yomi_record *list);
void free_saidoku_entries(saidoku_entry *list);
void free_kankun_entries(kankun_entry *list);

// Loads all sixteen tables in start-up order into the list heads below.
void load_lexicon();
// Releases every list and empties the heads. For tests and the end of a run.
void reset_lexicon();
// Grows with every load, reset or change of the lists, so that an answer
// worked out from the lexicon can tell whether it still holds.
std::uint64_t lexicon_changes();

const lex_entry *find_root_okuri();
const lex_entry *find_root_okikana();
const lex_entry *find_hendoku_moji();
const lex_entry *find_hendoku_moji2();
const lex_entry *find_hendoku_moji3();
const lex_entry *find_hendoku_moji4();
const lex_entry *find_hendoku_moji5();
const lex_entry *find_root_daisi();
const lex_entry *find_fukusi();
const lex_entry *find_root_kaisi();
const lex_entry *find_no_hendoku();
const kan_list_entry *find_siyeki();
const kan_list_entry *find_hitei_hukusi();
const itai_node *find_root_itai();
saidoku_entry *find_root_saidoku();
kankun_entry *find_root_kanakan();

const itai_node *find_itai(const char *s);
int itai_kanji_comp(const char *a, const char *b);

}  // namespace ribaso
