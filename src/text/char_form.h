// The ASCII form in which document text and mode texts read full-width
// ASCII characters.
#pragma once

namespace ribaso {

// The byte of a one-byte character, the ASCII code of a full-width ASCII
// character (U+FF01..U+FF5E), else 0.
int ascii_form(const char *ch);
// ascii_form of the character that text begins with.
int ascii_form_at(const char *text);

}  // namespace ribaso
