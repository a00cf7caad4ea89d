// The HTML writer behind the sheet sink: the same exam sheet as the .tex,
// as one self-contained page (its style sheet inside, no script, fonts from
// the system) in vertical writing. Each passage carries its reading text for
// screen readers; readings and marks are text of the page that a selection
// leaves out, so that copying a passage gives its plain text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "html/html_text.h"
#include "sentence/sheet_sink.h"

namespace ribaso {

// The printed page: its paper in millimetres, and the size of the class's
// normal text in points, which a passage in the normal size takes.
struct PrintPage {
  double width;
  double height;
  double text_pt;
};

// What the settings files and the style header say about the sheet.
struct HtmlSheetSettings {
  std::string title;         // the page's title: the name of the plain text
  PrintPage paper;           // of the style header
  int title_size[2];         // text sizes (0 … kTextSizeCount - 1) of a title and its subtitle
  int main_question_size;    // of a 大問 heading
  int main_question_indent;  // of a 大問 heading, in characters
  int question_size;         // of the text between the passages
  Numbering questions;       // how 小問 are numbered until a 小問= names another style
  Numbering choices;         // how choices are numbered when the command names no style
  int note_size;             // of a note list
  int answer_cells;          // cells in a column of an answer space
  std::string name_fields;   // of a name line that names none: "組,番,氏名"
};

// The page that the \documentclass options of the style header at `path`
// name (a4paper, b4paper, b5paper, landscape, 10pt to 12pt); A4 portrait in
// 10pt, as LaTeX sets it, when none is named or there is no header.
PrintPage print_page_of_style_header(const std::string &path);

class HtmlSheetWriter final : public SheetSink {
 public:
  // out may be absent: nothing is written then. Writes the head of the page.
  HtmlSheetWriter(FILE *out, HtmlSheetSettings settings);

  void document_command(const DocumentCommand &command) override;
  void passage_open(const PassageMode &mode) override;
  void sentence(const SheetSentence &sentence) override;
  void passage_close() override;

  // Closes what is still open and ends the page.
  void finish();

 private:
  enum class Block { list, columns, spacing };
  struct OpenBlock {
    Block kind;
    Numbering numbering;
    int entries;      // list entries so far
    bool entry_open;  // an <li> of the list is open
  };

  void write(const std::string &html);
  void open_block(Block kind, const std::string &html, Numbering numbering = Numbering::aiu);
  void close_block();
  // Makes room for material in the innermost list: an entry must be open.
  void enter_list_entry();
  void write_line(const std::string &html);
  void write_item(const DocumentCommand &command);
  // Starts the next entry of the innermost list with `html`.
  void write_entry(const std::string &html);
  void write_command(const DocumentCommand &command);
  void write_choices(const DocumentCommand &command, bool brace);
  // The parts a pupil writes in; none holds the answer, which is for the answer sheet.
  void write_answer_space(const DocumentCommand &command);
  void write_name_line(const DocumentCommand &command);
  void write_notes(const DocumentCommand &command);
  Numbering choice_numbering(const DocumentCommand &command) const;

  FILE *out_;
  HtmlSheetSettings settings_;
  std::vector<OpenBlock> open_;
  int passages_ = 0;
  bool in_passage_ = false;
  std::string reading_;  // the reading text of the passage being written
};

}  // namespace ribaso
