// Reading UTF-8 characters: the length of a character from its first byte,
// one character from a stream (with the reason when none could be read), one
// character from a string into the shared temp_char, the byte-order mark at
// the start of a file, and the single-byte sentence trailers.
#include "text/utf_char.h"

#include <algorithm>

#include "text/text_state.h"

namespace ribaso {

namespace {

constexpr int kByteFF = 0xFF;
constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};

char *stop_reading(ReadStop why) {
  text_state().read_stop = why;
  return nullptr;
}

constexpr char kGeta[] = "〓";

char *invalid_char(char *buf) {
  for (std::size_t i = 0; i < sizeof kGeta; ++i) buf[i] = kGeta[i];
  text_state().read_stop = ReadStop::invalid;
  return buf;
}

// What a lead byte allows: the length of its character (0 for a byte that
// starts none) and the range of the second byte, which rules out overlong
// forms, surrogates and code points past U+10FFFF.
struct utf8_lead {
  int length;
  int second_low;
  int second_high;
};

utf8_lead lead_of(int b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

int one_character(int byte) {
  const int b = byte & 0xFF;
  if (b < 0x80) return 1;
  if (b < 0xE0) return 2;
  if (b >= 0xF0) return 4;
  return 3;
}

std::vector<std::string> split_characters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto n = std::min(static_cast<std::size_t>(one_character(text[at])), text.size() - at);
    out.emplace_back(text.substr(at, n));
    at += n;
  }
  return out;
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
  text_state().read_stop = ReadStop::none;
  if (first == '\r') {
    // Windows and old Mac line ends read as the plain line end the readers look for.
    buf[0] = '\n';
    const int next = std::fgetc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
    return buf;
  }
  if (first < 0x80) return buf;
  const utf8_lead lead = lead_of(first);
  if (lead.length == 0) return invalid_char(buf);
  for (int i = 1; i < lead.length; ++i) {
    const int c = std::fgetc(f);
    if (c == EOF) return stop_reading(ReadStop::truncated);
    const int low = i == 1 ? lead.second_low : 0x80;
    const int high = i == 1 ? lead.second_high : 0xBF;
    if (c < low || c > high) {
      std::ungetc(c, f);
      return invalid_char(buf);
    }
    buf[i] = static_cast<char>(c);
    buf[i + 1] = '\0';
  }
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
