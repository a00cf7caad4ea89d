// The TeX of the eleven document commands. The reader has parsed each line
// "text#word…=value" into its kind and pieces; only 改行幅一行 and 文字空け
// keep the text before "#".
//
// A command whose value is missing is still written with a default and a
// message naming the line, so that the environments it opens stay paired
// with the "/" that the user writes to close them.
#include "tex/document_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "sentence/document_warning.h"
#include "sentence/exam_parts.h"
#include "tex/answer_space.h"
#include "tex/choice_list.h"
#include "tex/document_line.h"
#include "tex/env_stack.h"
#include "tex/table_lookup.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"
#include "tex/tex_text.h"
#include "text/eq_number.h"

namespace ribaso {

namespace {

struct command_line {
  FILE *out;
  const char *line;
  const char *hash;
  const char *after;  // just after the command word
  const char *eq;     // the first "=" after "#", or null
};

std::string size_command(int index) { return moji_size_list[index]; }

std::string text_before_hash(const command_line &c) {
  return document_text(cut_piece(c.line, c.hash, "「#」の前の文字列"));
}

int title(const command_line &c) {
  const tex_state_record &st = tex_state();
  std::string tex = "\\noindent{" + size_command(st.my_title[0]) + " ";
  if (!c.eq) {
    tex += document_text(without_line_end(c.after)) + "}\n\n";
  } else {
    tex += document_text(cut_piece(c.after, c.eq, "表題")) + "}";
    tex +=
        "\\hfill{" + size_command(st.my_title[1]) + " " + document_text(without_line_end(c.eq + 1)) + "}\n\n";
  }
  put_tex(c.out, tex);
  return 0;
}

int daimon(const command_line &c) {
  const tex_state_record &st = tex_state();
  put_tex(c.out, "\\noindent\\hskip" + std::to_string(st.my_daimon[1]) + tex_unit() + "{" +
                     size_command(st.my_daimon[0]) + " " + document_text(without_line_end(c.after)) +
                     "}\n\n");
  return 0;
}

int shomon(const command_line &c) {
  tex_state_record &st = tex_state();
  if (!c.eq) {
    document_notice("小問形式の設定は、mondaicom.iniで設定してください。\n");
  } else {
    const int style = find_com_index(c.eq + 1, enum_shomon_index, kShomonStyleCount);
    if (style < 0)
      document_notice("小問形式の設定が違います。、mondaicom.iniで設定してください。\n");
    else
      st.shomon_style = style;
  }
  begin_env(
      c.out,
      std::string("\\begin{") + env_name[kEnvEnumerate] + "}" + enum_shomon_label[st.shomon_style] + "\n",
      kEnvEnumerate);
  return 0;
}

// The label style named right after "=", else the default from mondaicom.ini.
int choice_style(const command_line &c) {
  const int fallback = tex_state().choice_question_default;
  if (!c.eq) {
    document_notice("選択問題の形式は、mondaicom.iniで設定された規定値を用います。\n");
    return fallback;
  }
  const int style = find_com_index(c.eq + 1, enum_form_index, kChoiceStyleCount);
  if (style >= 0) return style;
  document_warn(
      "選択肢の記号は、アイウ,丸数字,丸アイウ,漢数字,イロハ　のどれかです。mondaicom."
      "iniで設定された規定値を用います。\n");
  return fallback;
}

int choice_row(const command_line &c) {
  const int style = choice_style(c);
  choice_quest_tate(c.out, init_enum(style, c.eq ? c.eq : c.after));
  return 0;
}

// The choices of this list come on the "&" lines that follow; any written on
// the command line itself become its first items rather than being lost.
int choice_list(const command_line &c) {
  const int style = choice_style(c);
  begin_env(
      c.out,
      std::string("\\begin{") + env_name[kEnvEnumerate] + "}" + enum_item_label[style] + ",itemsep=0pt]\n",
      kEnvEnumerate);
  if (!std::strchr(c.after, '&')) return 0;
  document_warn("#選択横並びの選択肢は次の行から「&」で始めて書きます。この行の選択肢も項目にします。\n");
  const std::unique_ptr<choice_set> set = init_enum(style, without_line_end(c.eq ? c.eq : c.after).c_str());
  if (!set) return 0;
  std::string tex = set->question.empty() ? "" : "\\item[] " + set->question + "\n";
  for (const choice_item &item : set->items) {
    note_list_item();
    tex += "\\item " + item.text + "\n";
  }
  put_tex(c.out, tex);
  return 0;
}

int choice_brace(const command_line &c) {
  const int style = choice_style(c);
  choice_quest_yoko(c.out, init_enum(style, without_line_end(c.eq ? c.eq : c.after).c_str()));
  return 0;
}

// Beyond these lengths TeX stops with "Dimension too large" (or the page
// is gone); a line spacing factor beyond kMaxLineSpacing leaves one line a page.
constexpr double kMaxSkip = 100.0;  // in character widths
constexpr double kMaxLineSpacing = 10.0;
constexpr int kMaxColumns = 10;  // multicol's limit

bool fits_skip(double x) {
  if (x >= -kMaxSkip && x <= kMaxSkip) return true;
  document_warn("空きの幅%gは-%gから%gまでの数にしてください。1文字分にします。\n", x, kMaxSkip, kMaxSkip);
  return false;
}

int columns(const command_line &c) {
  int n = 0;
  int result = 0;
  if (read_eq_int(c.eq, &n) != 0) {
    document_warn("段組の段数がありません。「#段組=2」のように書いてください。2段で組みます。\n");
    n = 2;
    result = 9;
  } else if (n < 1 || n > kMaxColumns) {
    document_warn("段組の段数%dは1から%dまでにしてください。2段で組みます。\n", n, kMaxColumns);
    n = 2;
  }
  begin_env(c.out, std::string("\\begin{") + env_name[kEnvMulticols] + "}{" + std::to_string(n) + "}\n",
            kEnvMulticols);
  return result;
}

int spacing(const command_line &c) {
  double x = 0.0;
  int result = 0;
  if (read_eq_number(c.eq, &x) != 0) {
    document_warn("改行幅の値がありません。「#改行幅全体=1.5」のように書いてください。1.0にします。\n");
    x = 1.0;
    result = 9;
  } else if (x <= 0.0 || x > kMaxLineSpacing) {
    document_warn("改行幅%gは0より大きく%g以下の数にしてください。1.0にします。\n", x, kMaxLineSpacing);
    x = 1.0;
  }
  begin_env(c.out, std::string("\\begin{") + env_name[kEnvSpacing] + "}{" + fixed(x, 1) + "}\n", kEnvSpacing);
  return result;
}

int line_skip(const command_line &c) {
  double x = 0.0;
  int result = 0;
  if (read_eq_number(c.eq, &x) != 0) {
    document_warn("改行幅の値がありません。「#改行幅一行=2」のように書いてください。1行分空けます。\n");
    x = 1.0;
    result = 9;
  } else if (!fits_skip(x)) {
    x = 1.0;
  }
  put_tex(c.out, text_before_hash(c) + v_skip + fixed(x, 1) + tex_unit() + "\n");
  return result;
}

bool starts_with_space(const char *s) { return *s == ' ' || std::strncmp(s, "　", std::strlen("　")) == 0; }

int char_skip(const command_line &c) {
  double x = 0.0;
  const char *rest = nullptr;
  int result = 0;
  if (read_eq_number(c.eq, &x, &rest) != 0) {
    document_warn(
        "文字空けの幅がありません。「#文字空け=2　」のように数値と空白を書いてください。1文字分空けます。\n");
    x = 1.0;
    rest = c.eq ? c.eq + 1 : c.after;
    result = 9;
  } else if (!fits_skip(x)) {
    x = 1.0;
  } else if (!starts_with_space(rest)) {
    document_notice("この命令は数値の後に空白を入れてください。\n");
    put_tex(c.out, text_before_hash(c));
    return 9;
  }
  // The space ends a unit that is a control word ("\\zw"): a kanji right
  // after it would be read as part of its name.
  const std::string end_of_unit = starts_with_space(rest) ? "" : " ";
  put_tex(c.out,
          text_before_hash(c) + h_skip[1] + fixed(x, 1) + tex_unit() + end_of_unit + document_text(rest));
  return result;
}

// A note list: its heading, then the notes as "&" lines, numbered to match
// the "*1" marks of the passage and set in the size of NOTESIZE; "/" ends it.
constexpr const char *kNoteListKey = "[nt,before=";

int notes(const command_line &c) {
  const std::string heading = document_text(without_line_end(c.after));
  const std::string size = size_command(tex_state().note_size);
  put_tex(c.out, "\\par\\noindent{" + size + " " + (heading.empty() ? kNoteHeading : heading) + "}\\par\n");
  begin_env(c.out, std::string("\\begin{") + env_name[kEnvEnumerate] + "}" + kNoteListKey + size + "]\n",
            kEnvEnumerate);
  return 0;
}

int push_right(const command_line &c) {
  put_tex(c.out, std::string("\n\\hfill  ") + document_text(c.after));
  return 0;
}

}  // namespace

int run_document_command(FILE *out, const DocumentCommand &command) {
  // The pieces in the form the commands read, joined as the line stood.
  const std::string before = tex_form(command.before);
  const std::string body = tex_form(command.body);
  const std::string line = before + "#" + body + (command.has_value ? "=" + tex_form(command.value) : "");
  const char *hash = line.c_str() + before.size();
  const char *eq = command.has_value ? hash + 1 + body.size() : nullptr;
  const command_line c{out, line.c_str(), hash, hash + 1, eq};
  switch (command.kind) {
    case DocumentCommandKind::title:
      return title(c);
    case DocumentCommandKind::main_question:
      return daimon(c);
    case DocumentCommandKind::sub_questions:
      return shomon(c);
    case DocumentCommandKind::choice_row:
      return choice_row(c);
    case DocumentCommandKind::choice_list:
      return choice_list(c);
    case DocumentCommandKind::choice_brace:
      return choice_brace(c);
    case DocumentCommandKind::columns:
      return columns(c);
    case DocumentCommandKind::spacing:
      return spacing(c);
    case DocumentCommandKind::line_skip:
      return line_skip(c);
    case DocumentCommandKind::char_skip:
      return char_skip(c);
    case DocumentCommandKind::answer_space:
      return write_answer_space(out, command);
    case DocumentCommandKind::name_line:
      return write_name_line(out, command);
    case DocumentCommandKind::notes:
      return notes(c);
    default:
      return push_right(c);
  }
}

}  // namespace ribaso
