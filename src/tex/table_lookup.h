// Looking a text up in a name table of fixed 16-byte entries.
#pragma once

#include "tex/tex_limits.h"

namespace ribaso {

// The first entry i < count that occurs in text (directly after an "=" when
// after_eq > 0, only its first occurrence counting); -1 when none does.
int find_list(const char *text, const char (*table)[kNameSize], int count, int after_eq);
// The first entry i < count that text begins with; empty entries and an
// empty text match nothing; -1 when none does.
int find_com_index(const char *text, const char (*table)[kNameSize], int count);
}  // namespace ribaso
