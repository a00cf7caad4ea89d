// TeX generation seen from the rest of the program: the control-sequence
// tables and the style header, sentence typesetting and passage framing, and
// the document commands written between the passages.
#pragma once

#include <cstdio>
#include <string>

namespace ribaso {

struct label_record;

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

// Sentence typesetting and the passage typesetting mode.
int print_ribaso(FILE *out);
int print_kan_index(FILE *out, int i);
void opening_kan(FILE *out);
void closing_kan(FILE *out);
// The reading text of the open passage's sentences, as typed, given to the
// PDF after its close (\ribasoreading, after \end{spacing}); utf16_hex is
// the form it is written in.
void note_passage_reading(const char *reading);
void write_passage_reading(FILE *out);
std::string utf16_hex(const char *utf8);
int init_write_haku_moji_mode(int mode, int size, double width);
int read_haku_moji_mode(int which);
double read_haku_moji_mode_width();
// Reads the optional mode text after a passage's "<"; ch receives the
// character handed back to the reader (at least 5 bytes).
int write_haku_moji_mode(FILE *file, char *ch);
const char *get_con_seq(int n);
label_record *set_label_form(label_record *p);

// Document commands.
int read_text(char *ch, int start);
const char *get_ori_line();
int interpret_tex(FILE *out, const char *line);

// Puts every setting, the environment stack and the line buffers back to
// their start values. For tests.
void reset_tex_state();

}  // namespace ribaso
