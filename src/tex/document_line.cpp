// Writes a document line as LaTeX: "&" starts an item, "/" closes the
// innermost environment and a "#" command is written by
// document_commands.cpp.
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
#include "tex/tex_text.h"

namespace ribaso {

namespace {

std::string piece(const std::string &text, const char *what) {
  return cut_piece(text.data(), text.data() + text.size(), what);
}

void write_text(FILE *out, const DocumentCommand &c) {
  const std::string body = tex_form(c.body);
  put_tex(out, document_text(c.closes ? piece(body, "「/」の前の文字列") : body));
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
  switch (c.kind) {
    case DocumentCommandKind::text:
      write_text(out, c);
      break;
    case DocumentCommandKind::item:
      write_item(out, c);
      break;
    case DocumentCommandKind::unknown:
      return 9;
    default: {
      const int result = run_document_command(out, c);
      write_line_answer(out, c);
      return result;
    }
  }
  write_line_answer(out, c);
  if (c.closes) end_env(out);
  return 0;
}

}  // namespace ribaso
