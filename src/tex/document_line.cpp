// Writes a document line as LaTeX: "&" starts an item, "/" closes the
// innermost environment and a "#" command is written by
// document_commands.cpp. Text lines keep the lines they were typed on.
//
// The line is user text. Its pieces are first put in the form TeX reads
// them: the specials that no command reads as syntax escaped, a reference
// "(key)" as "\ref{key}"; "#", "&" and "$" are escaped in what is left after
// the commands have read them, so that the sheet prints what the file says.
#include "tex/document_line.h"

#include <string>

#include "sentence/document_warning.h"
#include "tex/answer_space.h"
#include "tex/document_commands.h"
#include "tex/tex_command.h"
#include "tex/tex_escape.h"
#include "tex/tex_limits.h"
#include "tex/tex_state.h"
#include "tex/tex_text.h"

namespace ribaso {

namespace {

std::string piece(const std::string &text, const char *what) {
  return cut_piece(text.data(), text.data() + text.size(), what);
}

bool is_blank(const std::string &text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A line of text typed under another text line or an item begins a
// paragraph of its own, so that the lines print one under another.
void write_text(FILE *out, const DocumentCommand &c, bool under_text) {
  const std::string body = tex_form(c.body);
  const std::string text = document_text(c.closes ? piece(body, "「/」の前の文字列") : body);
  if (is_blank(text)) {
    put_tex(out, text);
    return;
  }
  tex_state().text_line_before = true;
  put_tex(out, (under_text ? "\\par " : "") + text);
}

void write_item(FILE *out, const DocumentCommand &c) {
  // Text before the "&" goes first, so that a list's first item is not behind it.
  put_tex(out, document_text(piece(tex_form(c.before), "「&」の前の文字列")));
  std::string tex;
  if (note_list_item()) {
    tex += "\\item ";
  } else {
    document_warn(
        "「&」の行ですが、#小問や#選択横並びの一覧が開いていません。項目にせず、そのまま書きます。\n");
  }
  const std::string body = tex_form(c.body);
  tex += document_text(c.closes ? piece(body, "「&」と「/」の間の文字列") : body);
  put_tex(out, tex);
  tex_state().text_line_before = true;
}

}  // namespace

std::string tex_form(const std::string &text) {
  std::string out;
  bool in_reference = false;
  for (const char c : text) {
    if (c == '(') {
      in_reference = true;
      out += "\\ref{";
    } else if (c == ')') {
      in_reference = false;
      out += '}';
    } else if (in_reference) {
      out += c;
    } else {
      out += escape_tex(std::string_view(&c, 1), kTexSpecialsWithoutSyntax);
    }
  }
  return out;
}

int write_document_line(FILE *out, const DocumentCommand &c) {
  if (tex_form(c.line).size() > static_cast<std::size_t>(kOriLineMax)) {
    document_warn("文書の行が%dバイトを超えています。切らずにそのまま書き出します。\n", kOriLineMax);
  }
  tex_state_record &st = tex_state();
  const bool under_text = st.text_line_before;
  st.text_line_before = false;
  int result = 0;
  switch (c.kind) {
    case DocumentCommandKind::text:
      write_text(out, c, under_text);
      break;
    case DocumentCommandKind::item:
      write_item(out, c);
      break;
    case DocumentCommandKind::unknown:
      return 9;
    default:
      result = run_document_command(out, c);
  }
  write_line_answer(out, c);
  if (c.closes) {
    st.text_line_before = false;
    end_env(out);
  }
  return result;
}

}  // namespace ribaso
