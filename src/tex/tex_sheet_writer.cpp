// The TeX writer and the frame it sets around every passage: the passage's
// text size and a spacing environment of its line spacing, then the
// passage's reading for the PDF and the size of the question text again.
#include "tex/tex_sheet_writer.h"

#include "tex/document_line.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"

namespace ribaso {

// A passage in a line of text runs on in it, in a group of its size.
constexpr const char *kInLineEnv = "ribasoinline";

void opening_kan(FILE *out, const PassageMode &mode) {
  if (!out) return;
  item_before_material(out);
  tex_state().passage_in_line = mode.in_line;
  // The text after a passage runs on after it, in its line or in a paragraph of its own.
  tex_state().text_line_before = false;
  if (mode.in_line) {
    std::fprintf(out, "\\begin{%s}%s ", kInLineEnv, moji_size_list[mode.size]);
    tex_state().sentence_line_bytes = 0;
    return;
  }
  std::fprintf(out, "\n%s\n", moji_size_list[mode.size]);
  std::fprintf(out, "\n\\begin{%s}{%.1lf}\n", env_name[kEnvSpacing], mode.width);
  tex_state().sentence_line_bytes = 0;
}

void closing_kan(FILE *out) {
  if (!out) return;
  if (tex_state().passage_in_line) {
    tex_state().passage_in_line = false;
    std::fprintf(out, "\\end{%s}", kInLineEnv);
    tex_state().sentence_line_bytes = 0;
    return;
  }
  std::fprintf(out, "\n\\end{%s}\n", env_name[kEnvSpacing]);
  write_passage_reading(out);
  std::fprintf(out, "%s\n", moji_size_list[tex_state().mondai_moji_size]);
  tex_state().sentence_line_bytes = 0;
}

void TexSheetWriter::document_command(const DocumentCommand &command) { write_document_line(out_, command); }

void TexSheetWriter::passage_open(const PassageMode &mode) { opening_kan(out_, mode); }

void TexSheetWriter::sentence(const SheetSentence &sentence) {
  print_ribaso(out_, sentence);
  if (out_) note_passage_reading(sentence.reading_as_typed);
}

void TexSheetWriter::passage_close() { closing_kan(out_); }

}  // namespace ribaso
