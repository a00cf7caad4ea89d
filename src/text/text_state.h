// The scratch buffers the text primitives share with their callers, and why
// the last character read from a stream came back empty.
//
// Every buffer is overwritten by the next call that writes it. Only the units
// of this folder reach the struct; other code uses their accessors.
#pragma once

#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {

struct TextState {
  char temp_char[kTempCharSize];
  char temp_buf_kun[kTempBufKunSize];
  char temp_error_str[kTempErrorStrSize];
  char temp_error_kun[kTempErrorKunSize];
  ReadStop read_stop;
};

TextState &text_state();

// Empties every buffer and forgets the last read stop. For tests and a fresh run.
void reset_text_state();

}  // namespace ribaso
