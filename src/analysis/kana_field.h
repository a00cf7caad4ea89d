// Copies of kana into the fixed fields of a kan_entry (yomi, okuri, yomi2,
// okuri2). A text longer than its field is cut at the last whole character
// that fits, and the kanji is named in a warning, so a field never overflows.
#pragma once

#include <cstddef>

#include "sentence/sentence_model.h"

namespace ribaso {

// Number of characters in `s`.
int characters_in(const char *s);
// Puts the first `len` bytes of `src` into `field` (of `size` bytes) of entry
// `e`; returns the byte length written.
int put_kana(const kan_entry &e, char *field, std::size_t size, const char *src, std::size_t len);
// Exchanges two fields of `e` of different sizes; the lengths that now hold.
void swap_kana(const kan_entry &e, char *a, std::size_t a_size, std::int32_t *a_len, char *b,
               std::size_t b_size, std::int32_t *b_len);

}  // namespace ribaso
