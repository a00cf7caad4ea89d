// TeX generation seen from the driver and the TeX writer: the
// control-sequence tables and the style header, the environment stack,
// sentence typesetting and passage framing.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "sentence/sheet_model.h"

namespace ribaso {

// Control-sequence tables and style header.
int read_kan_com(const char *dir);
int read_mon_com(const char *dir);
int tex_header(FILE *out, const char *path);
int tex_ending(FILE *out);
void env_nest_init();
int intro_env(const char *name);
int end_env(FILE *out);
// Counts an \item for the innermost list on the stack; false when no list is
// open, so that the caller does not write an \item TeX would refuse.
bool note_list_item();
// Material written into a list before its first \item stops TeX: when the
// innermost list has none yet, writes an empty one (with a message) first.
void item_before_material(FILE *out);
// How many lists (#小問, #選択横並び) are open on the stack.
int open_lists();

// Sentence typesetting and passage framing.
int print_ribaso(FILE *out, const SheetSentence &sentence);
// The call of entry i of the sentence; 1 when there is none.
int print_kan_index(FILE *out, const SheetSentence &sentence, std::size_t i);
void opening_kan(FILE *out, const PassageMode &mode);
void closing_kan(FILE *out);
// The reading text of the open passage's sentences, as typed, given to the
// PDF after its close (\ribasoreading, after \end{spacing}); utf16_hex is
// the form it is written in.
void note_passage_reading(std::string_view reading);
void write_passage_reading(FILE *out);
std::string utf16_hex(const char *utf8);

// Puts every setting and the environment stack back to their start values.
// For tests.
void reset_tex_state();

}  // namespace ribaso
