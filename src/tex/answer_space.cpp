// Answer spaces, the name line and the answers of the answer sheet. The
// answers are user text like every document line: escaped, never run.
#include "tex/answer_space.h"

#include <string>
#include <vector>

#include "sentence/document_warning.h"
#include "sentence/exam_parts.h"
#include "tex/document_line.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "tex/tex_text.h"

namespace ribaso {

namespace {

std::string printed(const std::string &text) { return document_text(tex_form(text)); }

// Empty unless the answer sheet is being written, so callers emit the same macros for both sheets.
std::string shown_answer(const DocumentCommand &c) {
  return tex_state().answer_sheet ? without_line_end(c.answer.c_str()) : std::string();
}

// Both sheets get the cells the answer needs, so that they stay alike.
std::string cells(int n, const std::string &written, const std::string &answer) {
  // The filling comes from answer, the room from written. With n = 3 and a written answer of five
  // characters, n becomes 5; when answer is withheld, those five cells stay empty.
  std::vector<std::string> chars = written_characters(answer);
  const auto needed = static_cast<int>(written_characters(written).size());
  if (needed > n) {
    document_warn("解答「%s」が解答欄の%dマスに収まりません。マスを増やして書きます。\n", written.c_str(), n);
    n = needed;
  }
  // The remainder in the loop needs a divisor above zero, so a zero or negative setting falls back
  // to the default.
  const int per_column = tex_state().answer_cells > 0 ? tex_state().answer_cells : kDefaultAnswerSpaceCells;
  std::string tex;
  for (int i = 0; i < n; ++i) {
    // Opening a column closes the one before, and the return closes the last: 25 cells at 10 to a
    // column open at 0, 10 and 20. n must be at least 1, or the final brace has nothing to close.
    if (i % per_column == 0) tex += i == 0 ? "\\ribasoanswercolumn{" : "}\n\\ribasoanswercolumn{";
    tex += "\\ribasoanswercell{" +
           (i < static_cast<int>(chars.size()) ? printed(chars[static_cast<std::size_t>(i)]) : "") + "}";
  }
  return tex + "}";
}

}  // namespace

int write_answer_space(FILE *out, const DocumentCommand &c) {
  const AnswerSpaceSize size = answer_space_size(c);
  if (!size.given) {
    document_warn(
        "解答欄の大きさがありません。「#解答欄=20」（20マス）か「#解答欄=線3」（3行）のように、"
        "マスは1から%d、行は1から%dで書いてください。%dマスにします。\n",
        kMaxAnswerSpaceCells, kMaxAnswerSpaceLines, kDefaultAnswerSpaceCells);
  }
  const int n = size.count;
  const std::string label = printed(without_line_end(c.body.c_str()));
  const std::string answer = shown_answer(c);
  item_before_material(out);
  if (size.lines) {
    put_tex(out, "\\ribasoanswerlines{" + label + "}{" + std::to_string(n) + "}{" + printed(answer) + "}\n");
    return 0;
  }
  put_tex(out, "\\ribasoanswerspace{" + label + "}{" + cells(n, without_line_end(c.answer.c_str()), answer) +
                   "}\n");
  return size.given ? 0 : 9;
}

int write_name_line(FILE *out, const DocumentCommand &c) {
  // A value on the line replaces NAMEFIELDS for this line only; the stored setting stays.
  const std::vector<std::string> names = name_fields_of(c.has_value ? c.value : tex_state().name_fields);
  if (names.empty()) {
    document_warn("氏名欄の項目がありません。「#氏名欄=組,番,氏名」のように書いてください。\n");
    return 9;
  }
  std::string tex = "\\ribasonameline{";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last field takes kNameRoom whatever it is called, so a single field does too; in 組,番,氏名
    // the first two get kNameFieldRoom.
    const int room = i + 1 == names.size() ? kNameRoom : kNameFieldRoom;
    tex += "\\ribasonamefield{" + printed(names[i]) + "}{" + std::to_string(room) + "}";
  }
  item_before_material(out);
  put_tex(out, tex + "}\n");
  return 0;
}

void write_line_answer(FILE *out, const DocumentCommand &c) {
  if (c.answer.empty() || !tex_state().answer_sheet) return;
  // write_answer_space has already put the answer into its cells or lines; without this return it
  // would be printed twice.
  if (c.kind == DocumentCommandKind::answer_space) return;
  put_tex(out, "\\ribasoanswer{" + printed(without_line_end(c.answer.c_str())) + "}\n");
}

}  // namespace ribaso
