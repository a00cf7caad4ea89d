// Looking a text up in a name table of fixed 16-byte entries, and reading
// the number written after an "=".
#pragma once

#include "tex/tex_limits.h"

namespace ribaso {

// The first entry i < count that occurs in text (directly after an "=" when
// after_eq > 0, only its first occurrence counting); -1 when none does.
int find_list(const char *text, const char (*table)[kNameSize], int count, int after_eq);
// The first entry i < count that text begins with; empty entries and an
// empty text match nothing; -1 when none does.
int find_com_index(const char *text, const char (*table)[kNameSize], int count);

// The number after the "=" at eq (spaces after "=" allowed): 0 when one was
// read into value, 1 when there is none or it is not a finite number that
// fits. value is left alone on failure; end, when given, receives the first
// byte after the number.
int read_eq_number(const char *eq, double *value, const char **end = nullptr);
int read_eq_int(const char *eq, int *value);

}  // namespace ribaso
