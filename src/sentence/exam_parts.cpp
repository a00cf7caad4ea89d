/*
 * Turns the typed values of exam-sheet commands into sizes and pieces of text. Answer sizes are
 * checked against limits, while name fields are split by way of the written characters, which
 * keeps references whole.
 */
#include "sentence/exam_parts.h"

#include <algorithm>

#include "text/eq_number.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

std::string_view without_line_end(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

AnswerSpaceSize answer_space_size(const DocumentCommand &c) {
  const std::string_view value = without_line_end(c.value);
  const bool lines = value.starts_with(kAnswerLinesWord);
  // The "=" is put back in front for read_eq_int, so "線5" is read as "=5".
  const std::string number =
      "=" + std::string(lines ? value.substr(std::string_view(kAnswerLinesWord).size()) : value);
  int n = 0;
  const int max = lines ? kMaxAnswerSpaceLines : kMaxAnswerSpaceCells;
  // The limit depends on the unit: 41 is accepted as cells, but 線41 falls back to ten cells, not
  // lines.
  if (!c.has_value || read_eq_int(number.c_str(), &n) != 0 || n < 1 || n > max) {
    return AnswerSpaceSize{false, kDefaultAnswerSpaceCells, false};
  }
  return AnswerSpaceSize{lines, n, true};
}

std::vector<std::string> written_characters(std::string_view text) {
  const std::string padded(text);  // NUL-terminated for char_span
  std::vector<std::string> out;
  for (std::size_t at = 0; at < padded.size();) {
    // At least one byte is taken, so the loop always advances.
    std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(char_span(padded.c_str() + at)));
    // "(ab)c" gives 3 + 1 - 0 = 4 bytes; without a ")" the rest of the text is one piece.
    if (padded[at] == '(') n = std::min(padded.find(')', at), padded.size() - 1) + 1 - at;
    out.push_back(padded.substr(at, n));
    at += n;
  }
  return out;
}

std::vector<std::string> name_fields_of(std::string_view fields) {
  std::vector<std::string> names;
  std::string name;
  // A comma inside a reference parts nothing: the reference is one character.
  for (const std::string &ch : written_characters(std::string(without_line_end(fields)) + ",")) {
    if (ch != "," && ch != "、") {
      name += ch;
    } else if (!name.empty()) {
      names.push_back(name);
      name.clear();
    }
  }
  return names;
}

}  // namespace ribaso
