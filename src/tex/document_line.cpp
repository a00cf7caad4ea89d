// Document text: the lines of the plain text outside the passages. read_text
// collects them character by character, normalising full-width ASCII and
// turning "R(label)" into "\ref{label}"; interpret_tex writes each complete
// line as LaTeX: "&" starts an item, "/" closes the innermost environment and
// "#" carries a document command (document_commands.cpp).
//
// The line is user text: the TeX specials that no command reads are escaped
// as they are collected, "#", "&" and "$" in what is left after the commands
// have read them, so that the sheet prints what the file says.
#include <cstring>
#include <string>

#include "tex/char_form.h"
#include "tex/document_commands.h"
#include "tex/tex_command.h"
#include "tex/tex_escape.h"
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

// A reference key holds only what a \ref key can; anything else is left out.
void append_key_byte(tex_state_record &st, const char *ch) {
  for (const char *p = ch; *p != '\0'; ++p) {
    if (!is_ref_key_byte(static_cast<unsigned char>(*p))) {
      document_warn(
          "参照R(…)の名前に使えない文字「%s」があります。英数字と-_.:"
          "、かなや漢字だけが使えます。この文字は除きます。\n",
          escape_tex(ch, "").c_str());
      return;
    }
  }
  append(st, ch);
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// A full-width special that no command reads stays full-width, as typed, and
// so does a full-width digit, which stands upright in a column; the commands
// read their values in ASCII (ascii_values).
bool keeps_full_width(const char *ch, int c) {
  return std::strlen(ch) > 1 && c != 0 &&
         (is_digit(c) || std::strchr(kTexSpecialsWithoutSyntax, c) != nullptr);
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
  bool opens_ref = false;
  if (st.held_r) {
    if (c == '(' && !st.ref_flag) opens_ref = true;
    else append(st, std::string(1, st.held_r));
    st.held_r = 0;
  }
  if (c == 'R' || c == 'r') {
    st.held_r = static_cast<char>(c);
    return 0;
  }
  if (st.ref_flag && c == '\n') {
    document_warn("参照R(…)が行末までに閉じられていません。ここで閉じます。\n");
    append(st, parenthesis(')', st));
  }
  const bool ascii = c != 0 && !keeps_full_width(ch, c);
  if (opens_ref) {
    st.ref_flag = 1;
    append(st, parenthesis('(', st));
  } else if (c == ')' || (c == '(' && !st.ref_flag)) {
    append(st, parenthesis(c, st));
  } else if (st.ref_flag) {
    append_key_byte(st, ascii || is_digit(c) ? std::string(1, static_cast<char>(c)).c_str() : ch);
  } else if (ascii) {
    append(st, escape_tex(std::string(1, static_cast<char>(c)), kTexSpecialsWithoutSyntax));
  } else {
    append(st, ch);
  }
  return c == '\n' ? 1 : 0;
}

const char *get_ori_line() { return tex_state().ori_line.c_str(); }

namespace {

bool is_blank(const std::string &text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A line of text typed under another text line or an item begins a
// paragraph of its own, so that the lines print one under another.
std::string text_line(const std::string &text, bool under_text) {
  if (is_blank(text)) return document_text(text);
  tex_state().text_line_before = true;
  return (under_text ? "\\par " : "") + document_text(text);
}

// What follows the "/" that closed a list is a line of its own.
int interpret_rest(FILE *out, const char *rest) {
  if (is_blank(rest)) return 0;
  return interpret_tex(out, rest);
}

// A "/" that ends a command line ends the innermost list once the command
// has run; inside the line it is text (a date or a fraction in a title).
int command_line(FILE *out, const char *line, const char *hash) {
  const std::string text = line;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  if (last == std::string::npos || last < static_cast<std::size_t>(hash - line) || text[last] != '/')
    return run_document_command(out, line, hash);
  const std::string command = text.substr(0, last) + "\n";
  const int result = run_document_command(out, command.c_str(), command.c_str() + (hash - line));
  end_env(out);
  return result;
}

}  // namespace

int interpret_tex(FILE *out, const char *line) {
  if (!line) return 0;
  tex_state_record &st = tex_state();
  const bool under_text = st.text_line_before;
  st.text_line_before = false;
  if (const char *hash = std::strchr(line, '#')) return command_line(out, line, hash);
  std::string tex;
  const char *slash = nullptr;
  if (const char *amp = std::strchr(line, '&')) {
    // Text before the "&" goes first, so that a list's first item is not behind it.
    put_tex(out, document_text(cut_piece(line, amp, "「&」の前の文字列")));
    if (note_list_item()) {
      tex += "\\item ";
    } else {
      document_warn("「&」の行ですが、#小問や#選択横並びの一覧が開いていません。項目にせず、そのまま書きます。\n");
    }
    slash = std::strchr(amp + 1, '/');
    tex += document_text(slash ? cut_piece(amp + 1, slash, "「&」と「/」の間の文字列") : std::string(amp + 1));
    st.text_line_before = true;
  } else {
    slash = std::strchr(line, '/');
    tex = text_line(slash ? cut_piece(line, slash, "「/」の前の文字列") : std::string(line), under_text);
  }
  if (slash) st.text_line_before = false;
  put_tex(out, tex);
  if (!slash) return 0;
  end_env(out);
  return interpret_rest(out, slash + 1);
}

}  // namespace ribaso
