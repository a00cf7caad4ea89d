// ending_process: the single-byte trailers after the end of a plain-text
// sentence (spaces, line ends, tabs, closing brackets …) belong to that
// sentence, because the markup parser reads the spacing and the group and
// label ends from them. Reads the plain-text stream byte by byte so that the
// first other byte can be pushed back whole.
#include <cstring>

#include "base/run_state.h"
#include "sentence/reader_input.h"
#include "sentence/text_readers.h"

namespace ribaso {

namespace {

bool is_trailer(int b) { return b > 0 && b < 0x80 && std::strchr(ending_chars(), b) != nullptr; }

}  // namespace

char *ending_process(FILE *f, char *buf, const char *buf_end) {
  input_cursor &c = sentence_globals().haku;
  char *pos = buf;
  for (;;) {
    const int b = c.ended ? EOF : std::fgetc(f);
    if (b == EOF) {
      write_file_end_flag(1);
      break;
    }
    if (!is_trailer(b)) {
      std::ungetc(b, f);
      break;
    }
    if (pos + 1 >= buf_end) {
      std::ungetc(b, f);
      say("白文ファイル%sの%d行目: 文末の空白や括弧が多すぎるので、残りは次の文の頭に回します。\n",
          c.file_name.c_str(), c.line_no);
      break;
    }
    // CR LF and a lone CR are line ends, as get_one_char reads them.
    if (b == '\r') {
      const int next = std::fgetc(f);
      if (next != EOF) std::ungetc(next, f);
      if (next == '\n') continue;
    }
    const char ch[2] = {b == '\r' ? '\n' : static_cast<char>(b), '\0'};
    note_input_char(c, ch);
    *pos++ = ch[0];
  }
  *pos = '\0';
  return pos;
}

}  // namespace ribaso
