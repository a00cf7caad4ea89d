// The parts of an exam sheet a pupil writes in, and the answers the answer
// sheet prints: the answer space (#解答欄), the class-and-name line
// (#氏名欄) and the answer written after "@" on any document line.
#pragma once

#include <cstdio>

#include "sentence/sheet_model.h"

namespace ribaso {

// "#解答欄label=n": n cells, in columns of ANSWERCELLS; "#解答欄label=線n":
// n ruled lines. On the answer sheet the cells, or the first line, hold the
// answer. 0 when written as given, 9 when the value was missing or malformed.
int write_answer_space(FILE *out, const DocumentCommand &command);
// "#氏名欄" with the fields of NAMEFIELDS, or "#氏名欄=年,組,番,氏名".
int write_name_line(FILE *out, const DocumentCommand &command);
// On the answer sheet, the answer of a line that has one, after the line.
void write_line_answer(FILE *out, const DocumentCommand &command);

}  // namespace ribaso
