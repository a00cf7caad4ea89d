// The sentence model: one kan_entry and one kaeri_entry per kanji or
// punctuation mark of the sentence being analysed, in text order, and the
// per-run input state that the plain-text and reading-text readers share.
//
// Slot i of kan_index and kaeri_index belongs to the i-th character; the
// first empty slot ends the sentence. The records are owned by the tables
// and released when the next sentence is parsed.
#pragma once

#include <cstdint>
#include <string>

#include "sentence/sheet_model.h"

namespace ribaso {

struct lex_entry;      // lexicon record (lexicon/lexicon.h)
struct saidoku_entry;  // saidoku.tbl line (lexicon/lexicon.h)
struct yomi_record;    // one table reading (lexicon/lexicon.h)

inline constexpr int kMaxEntries = 100;  // slots of kan_index and kaeri_index
inline constexpr int kKanjiSize = 5;     // one character and a NUL
inline constexpr int kYomiSize = 36;
inline constexpr int kOkuriSize = 61;
inline constexpr int kYomi2Size = 36;
// A re-read character's okurigana moves here whole from okuri, so it is as large.
inline constexpr int kOkuri2Size = kOkuriSize;
inline constexpr int kKaeriSize = 13;
inline constexpr int kLabelTextSize = 25;       // storage of a label text
inline constexpr int kLabelTextMax = 23;        // bytes a label text may hold
inline constexpr int kInputBufHakuSize = 1024;  // one plain-text sentence and a NUL
inline constexpr int kInputBufKunSize = 2048;   // one reading sentence and a NUL
// A blank's answer: up to four kanji and a NUL.
inline constexpr int kAnswerMax = 12;
inline constexpr int kAnswerSize = kAnswerMax + 1;

// Bits of the property word (stored negated; -1 when no list holds the kanji).
enum PropertyBit : std::int32_t {
  kPropNone = 0x1,
  kPropKanakan = 0x40,
  kPropFukusi = 0x80,
  kPropHendoku = 0x100,
  kPropDaisi = 0x200,
  kPropKaisi = 0x400,
  kPropSiyeki = 0x800,
  kPropNoHendoku = 0x1000,
  kPropHendoku2 = 0x2000,
  kPropHendoku3 = 0x4000,
  kPropHendoku4 = 0x8000,
  kPropHendoku5 = 0x10000,
  kPropHiteiHukusi = 0x100000,
  kPropOkikana = 0x800000,
};

// tuduki of a kanji marked 'x': left out of the repeated-kanji analysis.
inline constexpr std::int32_t kTudukiExcluded = 10001;

struct label_record {
  LabelForm form;
  char text[kLabelTextSize];
};

struct kan_entry {
  char kanji[kKanjiSize];
  // The iteration mark (々 or 〻) that the plain text writes in place of
  // `kanji`, which repeats the kanji before it; empty for a written character.
  char iteration_mark[kKanjiSize];
  std::uint32_t key;  // kanji_key(kanji), taken once: the walks look entries up by it
  // What a blank (□ ○ 〇) stands for, written after it in the plain text as
  // □[学]; empty for a kanji and for a blank typed without its answer.
  char answer[kAnswerSize];
  char yomi[kYomiSize];
  char okuri[kOkuriSize];
  char yomi2[kYomi2Size];
  char okuri2[kOkuri2Size];
  char kaeri[kKaeriSize];
  label_record *label;
  std::int32_t okuri_len;
  std::int32_t okuri_cut;
  std::int32_t okuri2_len;
  const lex_entry *fukusi_node;
  const lex_entry *hendoku_node;
  const lex_entry *daisi_node;
  const lex_entry *kaisi_node;
  const lex_entry *no_hendoku_node;
  const lex_entry *hendoku2_node;
  const lex_entry *hendoku3_node;
  const lex_entry *hendoku4_node;
  const lex_entry *hendoku5_node;
  const saidoku_entry *saidoku_node;  // the first saidoku.tbl line of this kanji
  std::int32_t property;
  std::int32_t is_dosi;
  char group;
  std::int32_t group_end;
  std::int32_t space_code;
  std::int32_t wide_spaces;  // full-width spaces typed after it
  std::int32_t moji_mode;    // an Annotation (sheet_model.h): the passage's, or a mode letter's
  std::int32_t tuduki;
  std::int32_t dup;
  const yomi_record *yomi_entry;  // readings of the saidoku.tbl or kankun.tbl line that applies
  std::int32_t kunjun;
  std::int32_t saidoku;
  // Given its reading by the reading alignment (a kana-written kanji whose
  // kana were found, a repeat, an accepted re-read character); the
  // typesetter's partial-reading mode prints the readings of the others.
  bool reading_aligned;
};

struct kaeri_entry {
  std::int32_t re;
  std::int32_t level[7];  // level[1] … level[6]; level[0] is not used
  std::int32_t juku;
  std::int32_t spare;
};

// Records for the tables, zero-filled; NULL when memory runs out. Every record
// put into a slot, and every label record a kan_entry points to, must come
// from these, because index_free releases them. The free_ functions are for
// records that never reached a slot (a discarded label, a half-built pair).
kan_entry *new_kan_entry();
kaeri_entry *new_kaeri_entry();
label_record *new_label_record();
void free_kan_entry(kan_entry *p);
void free_kaeri_entry(kaeri_entry *p);
void free_label_record(label_record *p);

// Table access.
kan_entry *get_kan_index(int i);
kaeri_entry *get_kaeri_index(int i);

// A view of the two tables for a caller that works on one sentence after
// another: the slots stay where they are for the whole run.
struct SentenceTables {
  kan_entry *const *kan;
  kaeri_entry *const *kaeri;
  kan_entry *kan_at(int i) const { return i < 0 || i >= kMaxEntries ? nullptr : kan[i]; }
  kaeri_entry *kaeri_at(int i) const { return i < 0 || i >= kMaxEntries ? nullptr : kaeri[i]; }
};
SentenceTables sentence_tables();
// Puts a record pair into the next free slot; false when all slots are taken.
bool append_kan_index(kan_entry *kan, kaeri_entry *kaeri);
void index_init();
void index_free();
// Changes whenever a record enters or leaves the tables, so that an index
// built over the entries knows when to build itself anew.
std::uint32_t read_table_version();
void clear_set_kanji();
void kunjun_clear();
void kunjun_setup();

// Sentence-wide values set by the markup parser.
int read_kan_length();
void write_kan_length(int n);
int read_chofuku_n();
void write_chofuku_n(int n);
// The characters of a sentence with more entries than the tables hold, from
// the first that found no slot: they are typeset without readings or marks,
// and the analysis passes over them. Empty when the sentence fits.
const char *read_kan_tail();
void write_kan_tail(const char *tail);

// Per-run input state.
int add_read_num();
void write_read_num(int n);
int read_read_num();
void write_file_end_flag(int n);
int get_file_end_flag();
void write_kan_haku_flag(int n);
int get_kan_haku_flag();
void init_kakko_u();
int read_kakko_u();
void add_kakko_u(int delta);
int read_kakko_kun_u();
void add_kakko_kun_u(int delta);
// 1 when the plain text ended inside a passage that had no sentence left to
// return, so the driver closes and counts that passage itself.
int get_unclosed_passage_end();
void write_unclosed_passage_end(int n);
int read_non_sai_okiji();
void write_non_sai_okiji(int n);

// A reading sentence ends at a full stop (。．.！？!?), at a line end, or at
// the end of the file.
enum class ReadingEnd { stop, line, file };

// Where the readers stand, for messages that name the file and the line
// (1-based; the line of the character read last).
void write_haku_file_name(const char *name);
const char *read_haku_file_name();
int read_haku_line_no();
// The line of the first kanji of the plain sentence returned last.
int read_haku_sentence_line();
void write_kun_file_name(const char *name);
const char *read_kun_file_name();
int read_kun_line_no();
// The line on which the reading sentence returned last begins.
int read_kun_sentence_line();
// How the reading sentence returned last ended.
ReadingEnd read_kun_sentence_end();
// That sentence as typed, with its punctuation and without line ends.
const std::string &read_kun_typed();
// The next plain sentence ends before its kanji number `kanji` + 1 (kanji
// outside labels) where no 。 ends it earlier; 0 lifts the limit.
void limit_next_haku_sentence(int kanji);

// The sentence in the tables, for the sheet sink.
SheetSentence current_sentence();

// The characters of entries first … end-1 (all entries when end is 0), for messages.
const char *kanindex_to_str(int first, int end);

// Puts every value of the sentence model and the input state back to its
// start value and releases the records. For tests and for a fresh run.
void reset_sentence_state();

}  // namespace ribaso
