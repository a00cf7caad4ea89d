/*
 * Turns plain strings and entry numbers into the small pieces of text and markup that the page is
 * made of. Labels pass through upright_ascii, which sets short runs of letters and digits upright
 * and hands the rest to html_escape; entry numbers come from fixed tables or are built digit by
 * digit. Style names are matched against tables whose positions stand for Numbering values, so the
 * two orders must change together. Labels and entry numbers come back as finished markup and must
 * not be escaped again, while spoken_kana returns plain text that still needs it. No function
 * keeps state between calls.
 */
#include "html/html_text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr std::string_view kCircledDigits[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                               "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
constexpr std::string_view kAiu[] = {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ",
                                     "コ", "サ", "シ", "ス", "セ", "ソ", "タ", "チ", "ツ",
                                     "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ"};
// Runs parallel to kAiu: label_text finds a kana there and takes the same position here.
constexpr std::string_view kCircledAiu[] = {"㋐", "㋑", "㋒", "㋓", "㋔", "㋕", "㋖", "㋗", "㋘",
                                            "㋙", "㋚", "㋛", "㋜", "㋝", "㋞", "㋟", "㋠", "㋡",
                                            "㋢", "㋣", "㋤", "㋥", "㋦", "㋧", "㋨"};
constexpr std::string_view kIroha[] = {"イ", "ロ", "ハ", "ニ", "ホ", "ヘ", "ト", "チ", "リ",
                                       "ヌ", "ル", "ヲ", "ワ", "カ", "ヨ", "タ", "レ", "ソ",
                                       "ツ", "ネ", "ナ", "ラ", "ム", "ウ", "ヰ"};
constexpr std::string_view kKanjiDigits[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kFullwidthDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Names in the order of Numbering.
constexpr std::string_view kQuestionStyleNames[] = {"問一", "問１", "問1", "（1）"};
constexpr std::string_view kChoiceStyleNames[] = {"アイウ", "丸数字", "丸アイウ", "漢数字", "イロハ"};

// Counts from 1. A number outside the table is written in brackets, so entry 21 of the circled
// digits becomes （21）.
template <std::size_t N>
std::string from_table(const std::string_view (&table)[N], int n) {
  if (n >= 1 && n <= static_cast<int>(N)) return std::string(table[n - 1]);
  return "（" + std::to_string(n) + "）";
}

// Gives 十 for 10, 十五 for 15, 二十 for 20 and 二十一 for 21; the tens digit is written only from 20 up.
// Zero and below give 〇, and from 100 on the number stays in ASCII digits.
std::string kanji_number(int n) {
  if (n <= 0) return std::string(kKanjiDigits[0]);
  std::string out;
  if (n >= 20) out += kKanjiDigits[(n / 10) % 10];
  if (n >= 10) out += "十";
  if (n % 10 != 0 || n < 10) out += kKanjiDigits[n % 10];
  return n >= 100 ? std::to_string(n) : out;
}

// n must not be negative, as each character serves as an index into the digit table.
std::string fullwidth_number(int n) {
  std::string out;
  for (const char c : std::to_string(n)) out += kFullwidthDigits[c - '0'];
  return out;
}

// The position of the entry of `table` that `name` starts with, or -1.
template <std::size_t N>
int starting_entry(std::string_view name, const std::string_view (&table)[N]) {
  // Text may follow the name, which lets choices stand behind a style. No entry begins with
  // another, so their order does not affect the match.
  for (std::size_t i = 0; i < N; ++i) {
    if (name.starts_with(table[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// A single pass, so the "&" of a replacement is not escaped again. The apostrophe is left alone:
// attribute values need double quotes.
std::string html_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string spoken_kana(std::string_view text) {
  const std::string padded(text);  // NUL-terminated for char_span
  std::string out;
  for (std::size_t at = 0; at < padded.size();) {
    const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(char_span(padded.c_str() + at)));
    char one[kCharBufSize] = {};
    // One byte is kept back so that the buffer stays NUL-terminated for the kana functions.
    padded.copy(one, std::min(n, sizeof one - 1), at);
    if (is_utf_kata(one) != 0) kata_to_hira(one);
    out += one;
    at += n;
  }
  return out;
}

int utf8_length(std::string_view text) {
  int n = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "aあ" has four bytes and
    // gives 2.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

constexpr std::size_t kUprightMax = 3;

// `text` escaped, each short run of ASCII letters and digits set upright in the column.
std::string upright_ascii(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    // False past the end, which stops the loop below. The cast is needed because isalnum is
    // undefined for negative char values.
    const auto alnum = [&](std::size_t i) {
      return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
    };
    std::size_t end = at;
    while (alnum(end)) ++end;
    if (end > at) {
      // Three characters fit the width of a column; a longer run lies on its side.
      const std::string run(text.substr(at, end - at));
      // Letters and digits need no escaping. In "A1と2024" A1 is set upright and 2024 is left as it
      // is.
      out += run.size() <= kUprightMax ? "<span class=\"tcy\">" + run + "</span>" : run;
      at = end;
      continue;
    }
    while (end < text.size() && !alnum(end)) ++end;
    out += html_escape(text.substr(at, end - at));
    at = end;
  }
  return out;
}

std::string label_text(LabelForm form, std::string_view text) {
  const std::string escaped = upright_ascii(text);
  int number = 0;
  // The order of the tests matters: stoi runs only on one or two digits, so it cannot throw. "07"
  // counts as 7, "0" is no number here.
  const bool is_number = !text.empty() && text.size() <= 2 &&
                         text.find_first_not_of("0123456789") == std::string_view::npos &&
                         (number = std::stoi(std::string(text))) > 0;
  switch (form) {
    case LabelForm::circled_number:
      if (is_number && number <= static_cast<int>(std::size(kCircledDigits))) {
        return std::string(kCircledDigits[number - 1]);
      }
      return "（" + escaped + "）";
    case LabelForm::circled_katakana:
      for (std::size_t i = 0; i < std::size(kAiu); ++i) {
        // Compares the raw text, not the escaped one; only a single kana of the table matches.
        if (text == kAiu[i]) return std::string(kCircledAiu[i]);
      }
      return "（" + escaped + "）";
    case LabelForm::bracketed_number:
    case LabelForm::bracketed_letter:
      return "（" + escaped + "）";
    case LabelForm::note:
      return "注" + escaped;
    default:
      return escaped;
  }
}

std::string entry_number(Numbering numbering, int n) {
  switch (numbering) {
    case Numbering::question_kanji:
      return "問" + kanji_number(n);
    case Numbering::question_fullwidth:
      return "問" + fullwidth_number(n);
    case Numbering::question_digits:
      return "問<span class=\"tcy\">" + std::to_string(n) + "</span>";
    case Numbering::question_bracketed:
      return "（" + fullwidth_number(n) + "）";
    case Numbering::aiu:
      return from_table(kAiu, n);
    case Numbering::circled_digits:
      return from_table(kCircledDigits, n);
    case Numbering::circled_aiu:
      return from_table(kCircledAiu, n);
    case Numbering::kanji:
      return kanji_number(n);
    case Numbering::iroha:
      return from_table(kIroha, n);
    case Numbering::notes:
      return fullwidth_number(n);
  }
  // Reached only by a value that is none of the enumerators.
  return std::to_string(n);
}

bool question_style_named(std::string_view name, Numbering *numbering) {
  const int at = starting_entry(name, kQuestionStyleNames);
  // Relies on the question styles being the first four enumerators: 問1 is at position 2,
  // question_digits. Without a match *numbering keeps its value, which callers use as the default.
  if (at >= 0) *numbering = static_cast<Numbering>(at);
  return at >= 0;
}

bool choice_style_named(std::string_view name, Numbering *numbering) {
  const int at = starting_entry(name, kChoiceStyleNames);
  // Choice styles start at aiu: 漢数字 at position 3 gives aiu + 3, which is kanji.
  if (at >= 0) *numbering = static_cast<Numbering>(at + static_cast<int>(Numbering::aiu));
  return at >= 0;
}

}  // namespace ribaso
