// Reading UTF-8 characters: the length of a character from its first byte,
// one character from a stream (with the reason when none could be read), one
// character from a string into the shared temp_char, the byte-order mark at
// the start of a file, and the single-byte sentence trailers.
#include "text/utf_char.h"

#include "text/text_state.h"

namespace ribaso {

namespace {

constexpr int kByteFF = 0xFF;
constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};

char *stop_reading(ReadStop why) {
  text_state().read_stop = why;
  return nullptr;
}

}  // namespace

int one_character(int byte) {
  const int b = byte & 0xFF;
  if (b < 0x80) return 1;
  if (b < 0xE0) return 2;
  if (b >= 0xF0) return 4;
  return 3;
}

int char_span(const char *s) {
  if (s == nullptr) return 0;
  const int n = one_character(s[0]);
  for (int i = 1; i < n; ++i) {
    if (s[i] == '\0') return i;
  }
  return n;
}

ReadStop last_read_stop() { return text_state().read_stop; }

char *get_one_char(FILE *f, char *buf) {
  if (f == nullptr) return stop_reading(ReadStop::end_of_file);
  const int first = std::fgetc(f);
  if (first == EOF) return stop_reading(ReadStop::end_of_file);
  if (first == kByteFF) return stop_reading(ReadStop::byte_ff);
  buf[0] = static_cast<char>(first);
  buf[1] = '\0';
  if (first == '\r') {
    // A Windows line end reads as the plain line end the readers look for.
    const int next = std::fgetc(f);
    if (next == '\n') {
      buf[0] = '\n';
    } else if (next != EOF) {
      std::ungetc(next, f);
    }
  }
  const int n = one_character(first);
  for (int i = 1; i < n; ++i) {
    const int c = std::fgetc(f);
    if (c == EOF) return stop_reading(ReadStop::truncated);
    buf[i] = static_cast<char>(c);
    buf[i + 1] = '\0';
  }
  text_state().read_stop = ReadStop::none;
  return buf;
}

char *get_one_char_stream(const char *s) {
  char *out = text_state().temp_char;
  const int n = char_span(s);
  for (int i = 0; i < n; ++i) out[i] = s[i];
  out[n] = '\0';
  return out;
}

void skip_bom(FILE *f) {
  if (f == nullptr) return;
  const long start = std::ftell(f);
  if (start < 0) return;
  for (unsigned char expected : kBom) {
    if (std::fgetc(f) != expected) {
      std::fseek(f, start, SEEK_SET);
      return;
    }
  }
}

const char *ending_chars() { return " })].,?\\\n\r\t"; }

}  // namespace ribaso
