// Reads the two control-sequence tables, kancom.ini (how passages are
// typeset) and mondaicom.ini (headings, questions and choices), into the TeX
// generator's settings.
//
// An entry is the text up to a line end. "%" starts a comment that runs to the
// line end; that line end is dropped with it, so the text of the next line
// joins the same entry. Each entry is searched for the first key in table
// order; the value is read from the key on.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/regular_file.h"
#include "base/run_state.h"
#include "sentence/passage_mode.h"
#include "tex/table_lookup.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"
#include "tex/tex_text.h"
#include "text/eq_number.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

using apply_entry = int (*)(const char *entry, const char *file, int line);
using apply_defaults = void (*)();

// The settings of the files that ship in data/. Reading a file starts from
// these, so that a key the file lacks or a file that cannot be used leaves
// them, never the zero start values (a line spacing of 0, the smallest type
// everywhere).
constexpr int kDefaultKunStyle = 0;  // すべて
constexpr int kDefaultKanSize = 2;   // 普通
constexpr double kDefaultLfWidth = 1.5;
constexpr int kDefaultTitleSize = 3;  // やや大
constexpr int kDefaultTextSize = 2;   // 普通
// Beyond these TeX stops with a dimension too large, or the page holds one line.
constexpr double kMaxLfWidth = 10.0;
constexpr int kMaxDaimonIndent = 40;
// A note list is set smaller than the questions; an answer space's column
// holds ten cells unless ANSWERCELLS says otherwise.
constexpr int kDefaultNoteSize = 1;  // 小
constexpr int kDefaultAnswerCells = 10;
constexpr int kMaxAnswerCells = 40;
constexpr const char *kDefaultNameFields = "組,番,氏名";

void set_kan_defaults() {
  init_write_haku_moji_mode(kDefaultKunStyle, -1, -1.0);
  init_write_haku_moji_mode(-1, kDefaultKanSize, -1.0);
  init_write_haku_moji_mode(-1, -1, kDefaultLfWidth);
  write_default_label_form(LabelForm::number);
}

void set_mon_defaults() {
  tex_state_record &st = tex_state();
  st.my_title[0] = kDefaultTitleSize;
  st.my_title[1] = kDefaultTextSize;
  st.my_daimon[0] = kDefaultTextSize;
  st.my_daimon[1] = 0;
  st.mondai_moji_size = kDefaultTextSize;
  st.shomon_style = 0;
  st.choice_question_default = 0;
  st.note_size = kDefaultNoteSize;
  st.answer_cells = kDefaultAnswerCells;
  st.name_fields = kDefaultNameFields;
}

void report_value(const char *file, int line, const char *key, const char *what) {
  std::printf("%sの%d行目: %sの値が%s。\n", file, line, key, what);
}

// A name written directly after an "=" in the text from the key on.
int name_value(const char *from_key, const char (*table)[kNameSize], int count) {
  return find_list(from_key, table, count, 1);
}

void set_line_adjust(const char *eq, const char *file, int line) {
  tex_state_record &st = tex_state();
  double value = st.st_adjust_dim;
  read_eq_number(eq, &value);
  char formatted[64];
  const int n = std::snprintf(formatted, sizeof formatted, "[%.1lf]", value);
  if (n < 0 || n > kLineAdjustComMax) {
    say("%sの%d行目: LINEADJUSTの値が大きすぎて%d文字に収まりません。前の値のままにします。\n", file, line,
        kLineAdjustComMax);
    return;
  }
  st.st_adjust_dim = value;
  std::memcpy(st.line_adjust_com, formatted, static_cast<std::size_t>(n) + 1);
}

int apply_kan_entry(const char *entry, const char *file, int line) {
  const int key = find_list(entry, init_com_list, kKanComKeysSearched, 0);
  if (key < 0) return key;
  const char *from = std::strstr(entry, init_com_list[key]);
  const char *eq = std::strchr(from, '=');
  if (!eq) return key;
  switch (key) {
    case kKunStyle: {
      const int i = name_value(from, kundoku_mode, kKunModeCount);
      if (i >= 0)
        init_write_haku_moji_mode(i, -1, -1.0);
      else
        report_value(file, line, "KUNSTYLE", "読めません。前の値のままにします");
      break;
    }
    case kKanSize: {
      const int i = name_value(from, moji_size_kan, kSizeCount);
      if (i >= 0)
        init_write_haku_moji_mode(-1, i, -1.0);
      else
        report_value(file, line, "KANSIZE", "読めません。前の値のままにします");
      break;
    }
    case kLfWidth: {
      double width = 0.0;
      if (read_eq_number(eq, &width) != 0 || width <= 0.0) {
        report_value(file, line, "LFWIDTH", "0より大きい数ではありません。前の値のままにします");
      } else if (width > kMaxLfWidth) {
        report_value(file, line, "LFWIDTH", "大きすぎます。既定の1.5にします");
        init_write_haku_moji_mode(-1, -1, kDefaultLfWidth);
      } else {
        init_write_haku_moji_mode(-1, -1, width);
      }
      break;
    }
    case kLineAdjust:
      set_line_adjust(eq, file, line);
      break;
    case kStandardLabel: {
      const int i = name_value(from, label_form_index, kLabelFormCount);
      write_default_label_form(static_cast<LabelForm>(i < 0 ? 0 : i));
      break;
    }
    default:
      break;
  }
  return key;
}

void report_line(const char *file, int line) { std::printf("%sの%d行目: ", file, line); }

void set_size(int *setting, const char *from, const char *file, int line) {
  const int i = name_value(from, moji_size_kan, kSizeCount);
  if (i < 0) {
    report_line(file, line);
    std::printf("文字の大きさにそのようなものはありません。\n");
    return;
  }
  *setting = i;
}

int apply_mon_entry(const char *entry, const char *file, int line) {
  const int key = find_list(entry, init_mondai_list, kMondaiKeyCount, 0);
  if (key < 0) return key;
  const char *from = std::strstr(entry, init_mondai_list[key]);
  const char *eq = std::strchr(from, '=');
  if (!eq) return key;
  tex_state_record &st = tex_state();
  switch (key) {
    case kTitleSize:
      set_size(&st.my_title[0], from, file, line);
      break;
    case kSubTitle:
      set_size(&st.my_title[1], from, file, line);
      break;
    case kDaimonSize:
      set_size(&st.my_daimon[0], from, file, line);
      break;
    case kDaimonPos: {
      int indent = 0;
      if (read_eq_int(eq, &indent) != 0) {
        report_value(file, line, "DAIMONPOS", "整数ではありません。前の値のままにします");
      } else if (indent < 0 || indent > kMaxDaimonIndent) {
        report_value(file, line, "DAIMONPOS", "0から40の外です。既定の0にします");
        st.my_daimon[1] = 0;
      } else {
        st.my_daimon[1] = indent;
      }
      break;
    }
    case kMondaiSize:
      set_size(&st.mondai_moji_size, from, file, line);
      break;
    case kShomonForm: {
      const int i = name_value(from, enum_shomon_index, kShomonStyleCount);
      if (i < 0) {
        report_line(file, line);
        std::printf("小問の形式にそのようなものはありません。\n");
      } else
        st.shomon_style = i;
      break;
    }
    case kItemLabel: {
      const int i = name_value(from, enum_form_index, kChoiceStyleCount);
      if (i < 0) {
        report_line(file, line);
        std::printf("選択肢記号にそのようなものはありません。\n");
      } else
        st.choice_question_default = i;
      break;
    }
    case kNoteSize:
      set_size(&st.note_size, from, file, line);
      break;
    case kAnswerCells: {
      int cells = 0;
      if (read_eq_int(eq, &cells) != 0 || cells < 1 || cells > kMaxAnswerCells) {
        report_value(file, line, "ANSWERCELLS", "1から40の整数ではありません。前の値のままにします");
      } else {
        st.answer_cells = cells;
      }
      break;
    }
    case kNameFields: {
      const std::string fields = without_line_end(eq + 1);
      if (fields.empty())
        report_value(file, line, "NAMEFIELDS", "ありません。前の値のままにします");
      else
        st.name_fields = fields;
      break;
    }
    default:
      break;
  }
  return key;
}

// Applies one entry and answers its key index, -1 for an entry without a key.
int finish_entry(const std::string &entry, const char *file, int line, apply_entry apply) {
  if (entry.size() > static_cast<std::size_t>(kIniEntryMax)) {
    say("%sの%d行目: 設定が%dバイトを超えています。この設定は読み飛ばします。\n", file, line, kIniEntryMax);
    return -1;
  }
  return apply(entry.c_str(), file, line);
}

// A file that cannot be read is named with the reason; a missing one gets the
// table's own message. Either way the shipped settings stand.
FILE *open_com_file(const std::string &path, const char *missing_message) {
  FileKind kind = FileKind::regular;
  FILE *f = open_regular_file(path.c_str(), &kind);
  if (kind == FileKind::folder) {
    std::printf("%sはフォルダです。\n", path.c_str());
  } else if (kind == FileKind::special) {
    std::printf("%sは%sで、ファイルではありません。\n", path.c_str(), special_file_name(path.c_str()));
  } else if (!f && errno != ENOENT) {
    std::printf("%sが読めません（%s）。\n", path.c_str(), std::strerror(errno));
  }
  if (f) return f;
  std::printf("%s", missing_message);
  std::printf("既定の設定で組みます。\n");
  return nullptr;
}

int read_com_file(const std::string &path, const char *missing_message, apply_entry apply,
                  apply_defaults defaults) {
  defaults();
  FILE *f = open_com_file(path, missing_message);
  if (!f) return 1;
  skip_bom(f);
  std::string entry;
  int line = 1;
  int entry_line = 1;
  bool in_comment = false;
  int last_key = -1;
  int keys_read = 0;
  for (int c = std::fgetc(f); c != EOF && c != 0xFF; c = std::fgetc(f)) {
    // CR LF and a lone CR end a line like LF.
    if (c == '\r') {
      const int next = std::fgetc(f);
      if (next != '\n' && next != EOF) std::ungetc(next, f);
      c = '\n';
    }
    if (c == '\n') {
      if (in_comment) {
        in_comment = false;
      } else if (!entry.empty()) {
        last_key = finish_entry(entry, path.c_str(), entry_line, apply);
        keys_read += last_key >= 0 ? 1 : 0;
        entry.clear();
      }
      ++line;
      continue;
    }
    if (in_comment) continue;
    if (c == '%') {
      in_comment = true;
      continue;
    }
    if (entry.empty()) entry_line = line;
    entry.push_back(static_cast<char>(c));
  }
  if (!entry.empty()) {
    last_key = finish_entry(entry, path.c_str(), entry_line, apply);
    keys_read += last_key >= 0 ? 1 : 0;
  }
  const bool read_failed = std::ferror(f) != 0;
  std::fclose(f);
  if (read_failed || keys_read == 0) {
    std::printf(read_failed ? "%sが途中で読めなくなりました。ここまでの設定と既定の設定で組みます。\n"
                            : "%sに設定が一つもありません。既定の設定で組みます。\n",
                path.c_str());
  }
  return last_key;
}

}  // namespace

int read_kan_com(const char *dir) {
  return read_com_file(std::string(dir ? dir : "") + "kancom.ini",
                       "漢文用のコントロールシークエンスの表が読み込めません\n", apply_kan_entry,
                       set_kan_defaults);
}

int read_mon_com(const char *dir) {
  return read_com_file(std::string(dir ? dir : "") + "mondaicom.ini",
                       "問題用のコントロールシークエンスの表が読み込めません\n", apply_mon_entry,
                       set_mon_defaults);
}

}  // namespace ribaso
