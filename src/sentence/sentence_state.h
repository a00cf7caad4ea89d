// The one place where the sentence subsystem keeps its state: the two tables
// of the sentence model, the sentence-wide values set by the markup parser,
// the per-run input state of the two readers, the passage mode and the
// document line the plain-text reader holds, where each reader stands in its
// file, and the report's block of a failed walk. Only the units of this folder
// reach the struct; everything else goes through the accessors of
// sentence_model.h and text_readers.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/run_state.h"
#include "sentence/sentence_model.h"
#include "sentence/sheet_model.h"
#include "text/utf_char.h"

namespace ribaso {

// Position of one reader in its input file, for messages and for the end.
struct input_cursor {
  std::string file_name;
  int line_no;         // line of the character read last; 0 before the first
  bool line_end_seen;  // the character read last ended its line
  bool bom_checked;
  bool ended;  // the input has ended; later reads answer NULL at once
};

struct sentence_state {
  kan_entry *kan_index[kMaxEntries];
  kaeri_entry *kaeri_index[kMaxEntries];
  std::uint32_t table_version;  // see read_table_version
  int kan_length;
  int chofuku_n;
  char kan_tail[kInputBufHakuSize];  // a sentence is never longer than its buffer

  int kan_haku_flag;
  int read_num;
  int file_end_flag;
  int unclosed_passage_end;
  int non_sai_okiji_count;

  char input_buf_haku[kInputBufHakuSize];
  char temp_char_kan[kCharBufSize];
  int cont_flag;
  int kakko_u;
  int haku_sentence_line;  // line of the first kanji of the sentence returned last
  int haku_kanji_limit;    // kanji outside labels the next sentence holds at most; 0 for no limit
  input_cursor haku;
  PassageMode passage_mode;      // the mode the next passage opens with
  LabelForm default_label_form;  // the form of a label that names none
  std::string document_line;     // the document line being collected
  bool document_in_reference;    // inside "R(…)"
  char document_held_r;  // an R or r kept back until the next character shows whether it starts a reference
  bool document_messages_quiet;  // a second output is being written: its messages were said

  char input_buf_kun[kInputBufKunSize];
  char temp_char_kun[kCharBufSize];
  int cont_kun_flag;
  int kakko_kun_u;
  int kun_sentences_returned;
  int kun_sentence_line;  // line on which the reading sentence returned last begins
  ReadingEnd kun_sentence_end;
  std::string kun_typed;          // that sentence as it stands in the file, without line ends
  std::string kun_typed_carried;  // the character read past it, as it stands
  input_cursor kun;

  // The analysis report's block of a walk that failed on the first course,
  // kept until the course ends, since the next attempt clears what the walk
  // found (sentence_report.cpp).
  std::string failed_walk_block;
};

sentence_state &sentence_globals();

}  // namespace ribaso
