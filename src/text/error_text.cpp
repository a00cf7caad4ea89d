// The texts kept for messages: a run of sentence characters (filled by the
// sentence model) and a reading text saved when an analysis goes wrong.
#include <cstdio>
#include <cstring>

#include "text/kana_string.h"
#include "text/text_state.h"
#include "text/utf_char.h"

namespace ribaso {

char *temp_error_str_buffer() { return text_state().temp_error_str; }

const char *read_temp_error_str() { return text_state().temp_error_str; }

void write_error_kun(const char *s) {
  char *kept = text_state().temp_error_kun;
  if (s == nullptr) {
    kept[0] = '\0';
    return;
  }
  constexpr int kRoom = kTempErrorKunSize - 1;
  int used = 0;
  while (s[used] != '\0') {
    const int n = char_span(s + used);
    if (used + n > kRoom) {
      std::printf("エラー表示用の読み下し文が %d バイトを超えるため、先頭の %d バイトだけを表示します\n",
                  kRoom, used);
      break;
    }
    used += n;
  }
  std::memcpy(kept, s, static_cast<std::size_t>(used));
  kept[used] = '\0';
}

const char *read_temp_error_kun() { return text_state().temp_error_kun; }

}  // namespace ribaso
