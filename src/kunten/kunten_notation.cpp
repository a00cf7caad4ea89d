// Writes each character with its reading, okurigana and mark in the order
// a printed kunten text shows them beside the kanji.
#include "kunten/kunten_notation.h"

#include <array>
#include <utility>

namespace ribaso {

namespace {

constexpr const char *kReGlyph = "㆑";

// The marks the kanbun block of Unicode holds (U+3192 to U+319F).
constexpr std::array<std::pair<const char *, const char *>, 14> kKanbunGlyphs = {{
    {"一", "㆒"},
    {"二", "㆓"},
    {"三", "㆔"},
    {"四", "㆕"},
    {"上", "㆖"},
    {"中", "㆗"},
    {"下", "㆘"},
    {"甲", "㆙"},
    {"乙", "㆚"},
    {"丙", "㆛"},
    {"丁", "㆜"},
    {"天", "㆝"},
    {"地", "㆞"},
    {"人", "㆟"},
}};

std::string glyph_of(const std::string &mark) {
  for (const auto &[text, glyph] : kKanbunGlyphs) {
    if (mark == text) return glyph;
  }
  return "〔" + mark + "〕";
}

std::string notation_of(const KuntenChar &c) {
  if (c.role == CharRole::punctuation) return c.text;
  std::string out = c.text;
  if (!c.furigana.empty()) out += "（" + c.furigana + "）";
  out += c.okuri;
  if (c.reread) out += "〈" + c.second + "〉";
  out += notation_of_mark(c.mark);
  if (c.joined) out += "-";
  return out;
}

}  // namespace

std::string notation_of_mark(const ReturnMark &mark) {
  std::string out;
  if (!mark.unknown.empty()) return glyph_of(mark.unknown);
  if (mark.series != MarkSeries::none) out += glyph_of(series_mark(mark.series, mark.place));
  if (mark.re) out += kReGlyph;
  return out;
}

std::string kunten_notation(const std::vector<KuntenChar> &chars) {
  std::string out;
  for (const KuntenChar &c : chars) out += notation_of(c);
  return out;
}

}  // namespace ribaso
