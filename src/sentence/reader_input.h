// Reading the two input files character by character on behalf of the
// readers: the byte-order mark before the first read, the line count for
// messages, and the end of the input, which a 0xFF byte or a character cut off
// by the end of the file also bring about, each with a message.
#pragma once

#include <cstddef>
#include <cstdio>

#include "sentence/sentence_state.h"

namespace ribaso {

inline constexpr const char *kHakuKind = "白文";
inline constexpr const char *kKunKind = "訓読文";

// The next character of `f` in `buf` (kCharBufSize bytes), or NULL once the
// input has ended. `kind` names the file in messages.
char *read_input_char(input_cursor &c, FILE *f, char *buf, const char *kind);

// Ends the input after a read of its file that returned NULL, saying so when a
// 0xFF byte or a character cut off by the end of the file caused it.
void end_input(input_cursor &c, const char *kind);

// Counts a character that was read from the file past read_input_char.
void note_input_char(input_cursor &c, const char *ch);

// A character read past the end of a sentence is kept (`carried`, with its
// byte length in `carried_len`) and begins the next sentence.
void carry_char(char *carried, int *carried_len, const char *ch);
// Moves a kept character to the start of `buf` and returns its byte length
// (0 when none was kept); `carried` is empty afterwards.
std::size_t take_carried_char(char *carried, int *carried_len, char *buf);

}  // namespace ribaso
