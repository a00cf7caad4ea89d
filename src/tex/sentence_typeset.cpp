// Writes an analysed sentence into the .tex output: one macro call of the
// ribaso package per character of the sentence model, with its readings,
// okurigana, return marks, label and the spacing typed after it, then the
// characters that found no slot in the model, bare.
//
// The calls of a passage run on without line ends, and TeX reads a line into
// a buffer of fixed size, so a long line is broken between two calls with
// "%", where the break makes no space.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "sentence/sentence_model.h"
#include "sentence/sheet_model.h"
#include "tex/tex_command.h"
#include "tex/tex_escape.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// Position of letter in letters, 0 when it is not there.
int letter_position(char letter, const char *letters) {
  const char *at = letter ? std::strchr(letters, letter) : nullptr;
  return at ? static_cast<int>(at - letters) : 0;
}

// The return marks as the package writes them: a combined mark is one macro.
std::string mark_call(const char *kaeri) {
  for (std::size_t i = 0; i < std::size(kCombinedMarks); ++i) {
    if (std::strcmp(kaeri, kCombinedMarks[i]) == 0) return combined_mark[i];
  }
  return kaeri;
}

// The ・ of the model is the package's macro.
std::string char_call(const char *kanji) {
  return is_utf_kan_or_yaku(kanji) == kNakatenClass ? std::string(zatu_con[1]) : std::string(kanji);
}

// Writes one character call, breaking the line first when it would grow too long.
void put_call(FILE *out, const std::string &tex) {
  if (!out) return;
  std::size_t &on_line = tex_state().sentence_line_bytes;
  if (on_line > 0 && on_line + tex.size() > static_cast<std::size_t>(kTexLineMax)) {
    std::fputs("%\n", out);
    on_line = 0;
  }
  std::fputs(tex.c_str(), out);
  const std::size_t last_line_end = tex.rfind('\n');
  on_line = last_line_end == std::string::npos ? on_line + tex.size() : tex.size() - last_line_end - 1;
}

// The characters of the sentence past the last slot, each a call without
// readings, okurigana or marks; markup there is passed over.
void print_kan_tail(FILE *out, std::string_view tail) {
  for (std::size_t at = 0; at < tail.size();) {
    const std::string ch(tail.substr(at, static_cast<std::size_t>(char_span(tail.data() + at))));
    const int cls = ch.size() <= 2 ? 0 : is_utf_kan_or_yaku(ch.c_str());
    if (cls != 0) put_call(out, std::string(kan_head_list[0]) + "{" + char_call(ch.c_str()) + "}{}{}{}{}{}");
    at += ch.size();
  }
}

void put_group(std::string &tex, const char *text, bool written) {
  tex += '{';
  if (written) tex += text;
  tex += '}';
}

// The factor of space_code made of powers of base, counted and divided out.
int take_power(std::int32_t &code, int base) {
  int n = 0;
  while (code > 1 && code % base == 0) {
    code /= base;
    ++n;
  }
  return n;
}

void put_spacing(std::string &tex, std::int32_t code) {
  const char *unit = tex_unit();
  const int spaces = take_power(code, 2);
  const int line_ends = take_power(code, 3);
  const int tabs = take_power(code, 5);
  char piece[64];
  if (spaces >= 1) {
    // One space is a tenth of a character.
    std::snprintf(piece, sizeof piece, "%s%d.%d%s", h_skip[0], spaces / 10, spaces % 10, unit);
    tex += piece;
  }
  if (line_ends >= 1) {
    tex += "\n\n";
    for (int i = 1; i < line_ends; ++i) tex += std::string(v_skip) + "1" + unit;
  }
  for (int i = 0; i < tabs; ++i) {
    std::snprintf(piece, sizeof piece, "%s%.2lf%s", h_skip[1], st_moji_width, unit);
    tex += piece;
  }
}

// A blank that carries its answer is printed as an empty box to fill in,
// and filled with its answer on the answer sheet.
std::string printed_char(const kan_entry &kan) {
  if (kan.answer[0] != '\0')
    return tex_state().answer_sheet ? escape_tex(kan.answer) : std::string(blank_box);
  return char_call(kan.iteration_mark[0] != '\0' ? kan.iteration_mark : kan.kanji);
}

}  // namespace

int print_ribaso(FILE *out, const SheetSentence &sentence) {
  if (!out) return 9;
  std::size_t i = 0;
  while (print_kan_index(out, sentence, i) == 0) ++i;
  print_kan_tail(out, sentence.tail);
  return 0;
}

int print_kan_index(FILE *out, const SheetSentence &sentence, std::size_t i) {
  if (i >= sentence.kan.size() || sentence.kan[i] == nullptr) return 1;
  const kan_entry *kan = sentence.kan[i];
  const kaeri_entry *kaeri = i < sentence.kaeri.size() ? sentence.kaeri[i] : nullptr;
  const int head = 2 * letter_position(kan->group, head_index) + (kan->label ? 1 : 0);
  std::string tex = kan_head_list[head];
  if (kan->group_end == 1) tex += tex_state().line_adjust_com;
  tex += '{';
  tex += printed_char(*kan);
  tex += '}';
  // The answer sheet shows what a question's mode hides.
  const auto m = tex_state().answer_sheet ? Annotation::all : static_cast<Annotation>(kan->moji_mode);
  const bool all = m == Annotation::all;
  const bool partial = m == Annotation::partial;
  const bool kana = all || partial || m == Annotation::kana_only;
  put_group(tex, kan->yomi, all || (partial && !kan->reading_aligned));
  put_group(tex, kan->okuri, kana);
  put_group(tex, kan->yomi2, all);
  put_group(tex, kan->okuri2, kana);
  put_group(tex, mark_call(kan->kaeri).c_str(), all || partial || m == Annotation::marks_only);
  if (kan->label) {
    tex += '{';
    tex += label_list[static_cast<int>(kan->label->form)];
    tex += '{';
    tex += escape_tex(kan->label->text);
    tex += "}}";
  }
  if (kaeri && kaeri->juku == 1) tex += zatu_con[0];
  for (int n = 0; n < kan->wide_spaces; ++n) tex += std::string(h_skip[1]) + "1" + tex_unit();
  if (kan->space_code > 1) put_spacing(tex, kan->space_code);
  put_call(out, tex);
  return 0;
}

}  // namespace ribaso
