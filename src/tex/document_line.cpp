// Document text: the lines of the plain text outside the passages. read_text
// collects them character by character, normalising full-width ASCII and
// turning "R(label)" into "\ref{label}"; interpret_tex writes each complete
// line as LaTeX: "&" starts an item, "/" closes the innermost environment and
// "#" carries a document command (document_commands.cpp).
#include <cstring>
#include <string>

#include "tex/char_form.h"
#include "tex/document_commands.h"
#include "tex/tex_command.h"
#include "tex/tex_message.h"
#include "tex/tex_state.h"
#include "tex/tex_text.h"

namespace ribaso {

namespace {

// What a parenthesis becomes: full-width, or the braces of a reference.
std::string parenthesis(int c, tex_state_record &st) {
  if (c == '(') return st.ref_flag ? "\\ref{" : "（";
  if (!st.ref_flag) return "）";
  st.ref_flag = 0;
  return "}";
}

void append(tex_state_record &st, const std::string &text) {
  st.ori_line += text;
  if (!st.ori_line_reported && st.ori_line.size() > static_cast<std::size_t>(kOriLineMax)) {
    document_warn("文書の行が%dバイトを超えています。切らずにそのまま書き出します。\n", kOriLineMax);
    st.ori_line_reported = true;
  }
}

}  // namespace

int read_text(char *ch, int start) {
  tex_state_record &st = tex_state();
  if (start == 1) {
    st.ori_line.clear();
    st.ori_line_reported = false;
    st.ref_flag = 0;
    st.held_r = 0;
  }
  if (!ch) return 0;
  const int c = ascii_form(ch);
  if (c == '\r') return 0;
  // An R or r starts a reference only when "(" follows it at once.
  if (st.held_r) {
    if (c == '(') st.ref_flag = 1;
    else append(st, std::string(1, st.held_r));
    st.held_r = 0;
  }
  if (c == 'R' || c == 'r') {
    st.held_r = static_cast<char>(c);
    return 0;
  }
  if (c == '(' || c == ')') append(st, parenthesis(c, st));
  else if (c != 0) append(st, std::string(1, static_cast<char>(c)));
  else append(st, ch);
  return c == '\n' ? 1 : 0;
}

const char *get_ori_line() { return tex_state().ori_line.c_str(); }

int interpret_tex(FILE *out, const char *line) {
  if (!line) return 0;
  if (const char *hash = std::strchr(line, '#')) return run_document_command(out, line, hash);
  std::string tex;
  const char *slash = nullptr;
  if (const char *amp = std::strchr(line, '&')) {
    tex = cut_piece(line, amp, "「&」の前の文字列") + "\\item ";
    slash = std::strchr(amp + 1, '/');
    tex += slash ? cut_piece(amp + 1, slash, "「&」と「/」の間の文字列") : std::string(amp + 1);
  } else if ((slash = std::strchr(line, '/'))) {
    tex = cut_piece(line, slash, "「/」の前の文字列");
  } else {
    tex = line;
  }
  put_tex(out, tex);
  if (slash) end_env(out);
  return 0;
}

}  // namespace ribaso
