// The passage typesetting mode (which annotations are printed, the text size,
// the line spacing), the short mode text that may change it at the head of a
// passage, and the opening and closing written around every passage.
#include <cstdio>
#include <cstring>
#include <string>

#include "sentence/sentence_model.h"
#include "tex/char_form.h"
#include "tex/table_lookup.h"
#include "tex/tex_command.h"
#include "tex/tex_message.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr double kMaxPassageSpacing = 10.0;

// The test for 0 is needed because strchr also finds the terminating null, so a character without
// an ASCII form would count as a member.
bool in_alphabet(int c, const char *alphabet) { return c != 0 && std::strchr(alphabet, c) != nullptr; }

bool opens_mode_text(const char *ch) { return std::strcmp(ch, "<") == 0 || is_utf_angle(ch) == 2; }

// The key is one letter and "=", so at + 1 hands read_eq_number the text from the "=" on. A
// missing or malformed number leaves the width as it was.
void read_width_key(const std::string &text, const char *key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return;
  double width = 0.0;
  if (read_eq_number(text.c_str() + at + 1, &width) != 0) return;
  // 0 sets every line of the passage on the one before; TeX refuses far less than 1e9.
  if (width <= 0.0 || width > kMaxPassageSpacing) {
    document_warn("節の行間%gは0より大きく%g以下の数にしてください。前の行間のままにします。\n", width,
                  kMaxPassageSpacing);
    return;
  }
  tex_state().haku_mojimode.width = width;
}

// The first matching letter wins, and its position in the table becomes the stored index. A
// setting not named keeps its value from before, and "w=" is read last, so it overrides "W=".
void apply_mode_text(const std::string &text) {
  haku_moji_mode_record &mode = tex_state().haku_mojimode;
  const std::size_t m = text.find_first_of(kun_mode);
  if (m != std::string::npos) mode.mode = static_cast<std::int32_t>(std::strchr(kun_mode, text[m]) - kun_mode);
  const std::size_t s = text.find_first_of(moji_size);
  if (s != std::string::npos) {
    mode.size = static_cast<std::int32_t>(std::strchr(moji_size, text[s]) - moji_size) + kModeTextSizeBase;
  }
  read_width_key(text, "W=");
  read_width_key(text, "w=");
}

}  // namespace

// Stores at most one setting, the first in range, so earlier arguments must be out of range to
// reach a later one: (-1, -1, 1.5) sets only the width and returns 3.
int init_write_haku_moji_mode(int mode, int size, double width) {
  haku_moji_mode_record &rec = tex_state().haku_mojimode;
  if (mode >= 0 && mode < kKunModeCount) {
    rec.mode = mode;
    return 1;
  }
  if (size >= 0 && size < kSizeCount) {
    rec.size = size;
    return 2;
  }
  if (width > 0) {
    rec.width = width;
    return 3;
  }
  return 0;
}

int read_haku_moji_mode(int which) {
  const haku_moji_mode_record &rec = tex_state().haku_mojimode;
  if (which == 1) return rec.mode;
  if (which == 2) return rec.size;
  return 0;
}

double read_haku_moji_mode_width() { return tex_state().haku_mojimode.width; }

// Returns the byte length of the character left in ch, which the caller still has to handle, or -1
// at the end of the file. A file that ends inside the mode text changes no setting.
int write_haku_moji_mode(FILE *file, char *ch) {
  if (!get_one_char(file, ch)) {
    write_file_end_flag(1);
    return -1;
  }
  if (!opens_mode_text(ch)) {
    if (is_utf_kakko(ch) == 2 || is_utf_wkakko(ch) == 2) add_kakko_u(1);
    return static_cast<int>(std::strlen(ch));
  }
  std::string text;
  bool too_long = false;
  int c = 0;
  for (;;) {
    if (!get_one_char(file, ch)) {
      write_file_end_flag(1);
      return -1;
    }
    c = ascii_form(ch);
    if (!in_alphabet(c, mode_char)) break;
    // Letters over the limit are still consumed, so they do not end up in the passage.
    if (text.size() < static_cast<std::size_t>(kModeTextMax)) {
      text.push_back(static_cast<char>(c));
    } else if (!too_long) {
      document_warn("モード指定が%d文字を超えています。%d文字目より後は読み飛ばします。\n", kModeTextMax, kModeTextMax);
      too_long = true;
    }
  }
  apply_mode_text(text);
  // A full-width character that ended the mode text is handed back as its one-byte ASCII form.
  if (c != 0 || std::strlen(ch) <= 1) {
    ch[0] = static_cast<char>(c);
    ch[1] = '\0';
    return 1;
  }
  return static_cast<int>(std::strlen(ch));
}

// The spacing environment is not pushed on the stack, so "/" cannot close it and closing_kan must
// follow.
void opening_kan(FILE *out) {
  if (!out) return;
  item_before_material(out);
  const haku_moji_mode_record &rec = tex_state().haku_mojimode;
  std::fprintf(out, "\n%s\n", moji_size_list[rec.size]);
  std::fprintf(out, "\n\\begin{%s}{%.1lf}\n", env_name[kEnvSpacing], rec.width);
  tex_state().sentence_line_bytes = 0;
  tex_state().text_line_before = false;
}

void closing_kan(FILE *out) {
  if (!out) return;
  std::fprintf(out, "\n\\end{%s}\n", env_name[kEnvSpacing]);
  // The size command stood before the \begin, so it outlasts the environment and has to be set
  // back here.
  std::fprintf(out, "%s\n", moji_size_list[tex_state().mondai_moji_size]);
  tex_state().sentence_line_bytes = 0;
}

}  // namespace ribaso
