// The two readers of the input texts. read_buf_kan cuts the passages of the
// plain text into sentences and reports the document lines between them and
// the opening of each passage to the sheet sink; read_buf_kun returns the reading sentences one by one,
// normalised to kanji, katakana okurigana and bracketed hiragana readings.
// The driver names each file (write_haku_file_name, write_kun_file_name of
// sentence_model.h) before the first read, so that messages can name it.
#pragma once

#include <cstdio>

#include "sentence/sentence_model.h"
#include "sentence/sheet_sink.h"

namespace ribaso {

// Bytes of input_buf_haku kept free after the body of a sentence for the
// trailers (spaces, line ends, closing brackets) that follow its end.
inline constexpr int kHakuTrailerRoom = 16;
// Longest body of a plain-text sentence; the rest of a longer one is skipped.
inline constexpr int kHakuSentenceMax = kInputBufHakuSize - 1 - kHakuTrailerRoom;
// Trailer room an over-long sentence may take for its closing 。 and quotes.
inline constexpr int kHakuEndMarkRoom = 6;
// Entries of the sentence model left for the marks that may follow the
// last kanji of a sentence cut for want of room.
inline constexpr int kHakuEntryReserve = 4;
// Longest reading sentence; what lies beyond is skipped.
inline constexpr int kKunSentenceMax = kInputBufKunSize - 1;

// The next sentence of the plain text, or NULL at the opening of a passage,
// at the end of a passage whose last sentence was already returned, and at
// the end of the file (get_kan_haku_flag, get_file_end_flag tell which).
char *read_buf_kan(FILE *haku, SheetSink &sink);

// The next reading sentence, or NULL when the reading text is exhausted.
char *read_buf_kun(FILE *kun);

// Appends the single-byte trailers that follow a sentence end in the plain
// text `f` to `buf`, never writing at or past `buf_end` (the NUL included);
// returns the position of the terminating NUL.
char *ending_process(FILE *f, char *buf, const char *buf_end);

}  // namespace ribaso
