// Reads one character for a reader, keeping its line count and reporting why
// the input ended when it was not the plain end of the file.
#include "sentence/reader_input.h"

#include <cstring>

#include "base/run_state.h"

namespace ribaso {

void note_input_char(input_cursor &c, const char *ch) {
  if (c.line_end_seen) {
    ++c.line_no;
    c.line_end_seen = false;
  }
  if (ch[0] == '\n') c.line_end_seen = true;
}

char *read_input_char(input_cursor &c, FILE *f, char *buf, const char *kind) {
  if (c.ended) return nullptr;
  if (!c.bom_checked) {
    skip_bom(f);
    c.bom_checked = true;
  }
  if (get_one_char(f, buf) != nullptr) {
    note_input_char(c, buf);
    if (last_read_stop() == ReadStop::invalid) {
      say("%sファイル%sの%d行目にUTF-8として正しくないバイトがあります。〓に置き換えます。\n", kind,
          c.file_name.c_str(), c.line_no);
    }
    return buf;
  }
  end_input(c, kind);
  return nullptr;
}

void end_input(input_cursor &c, const char *kind) {
  // Whatever follows a broken byte is not read: the input ends for good here.
  c.ended = true;
  const ReadStop why = last_read_stop();
  if (why != ReadStop::byte_ff && why != ReadStop::truncated) return;
  note_input_char(c, "");
  if (why == ReadStop::byte_ff) {
    say("%sファイル%sの%d行目に0xFFのバイトがあります。ここで入力を終わります。\n", kind, c.file_name.c_str(),
        c.line_no);
  } else {
    say("%sファイル%sの%d行目で、文字の途中でファイルが終わっています。ここで入力を終わります。\n", kind,
        c.file_name.c_str(), c.line_no);
  }
}

void carry_char(char *carried, int *carried_len, const char *ch) {
  const std::size_t n = std::strlen(ch);
  std::memcpy(carried, ch, n + 1);
  *carried_len = static_cast<int>(n);
}

std::size_t take_carried_char(char *carried, int *carried_len, char *buf) {
  std::size_t n = 0;
  if (*carried_len > 0) {
    n = static_cast<std::size_t>(*carried_len < kCharBufSize ? *carried_len : kCharBufSize - 1);
    std::memcpy(buf, carried, n);
    *carried_len = 0;
  }
  buf[n] = '\0';
  carried[0] = '\0';
  return n;
}

}  // namespace ribaso
