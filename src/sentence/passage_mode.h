// The passage mode the reader holds: which annotations a passage prints, its
// text size and its line spacing, set from kancom.ini and changed by the
// short mode text that may follow a passage's "<"; and the label form a
// label takes when it names none. Each passage opens with a copy of it.
#pragma once

#include <cstdio>

#include "sentence/sheet_model.h"

namespace ribaso {

// The mode text after "<" is a few letters and one width such as "pLW=1.8".
inline constexpr int kModeTextMax = 11;

// Sets one part of the mode: the annotation when mode is one, else the size
// when size is one, else the width when it is above 0. Returns 1, 2 or 3 for
// the part set, 0 when none was.
int init_write_haku_moji_mode(int mode, int size, double width);
// The annotation (which 1) or the size (which 2); 0 for any other which.
int read_haku_moji_mode(int which);
double read_haku_moji_mode_width();
PassageMode read_passage_mode();
// Reads the optional mode text after a passage's "<"; ch receives the
// character handed back to the reader (at least 5 bytes).
int write_haku_moji_mode(FILE *file, char *ch);

LabelForm read_default_label_form();
void write_default_label_form(LabelForm form);

}  // namespace ribaso
