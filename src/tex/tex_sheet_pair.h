// The question sheet and its answer sheet written from one reading of the
// texts: every report goes to the question writer and then to the answer
// writer. The TeX generator keeps its state in one record; the answer sheet
// has a record of its own, put in place while it writes, so that its
// environments, lists and lines are its own and its messages are not said
// twice.
#pragma once

#include <cstdio>

#include "sentence/sheet_sink.h"
#include "tex/tex_sheet_writer.h"
#include "tex/tex_state.h"

namespace ribaso {

class TexSheetPair final : public SheetSink {
 public:
  // The answer sheet starts from the state as it stands (settings read, the
  // question sheet's preamble written).
  TexSheetPair(FILE *question, FILE *answer);

  void document_command(const DocumentCommand &command) override;
  void passage_open(const PassageMode &mode) override;
  void sentence(const SheetSentence &sentence) override;
  void passage_close() override;

  // The preamble of the answer sheet, copied from the style header at path:
  // the result of tex_header.
  int answer_header(const char *path);
  // Closes what the answer sheet left open, as tex_ending does.
  void answer_ending();

 private:
  template <typename Write>
  void as_answer(Write write);

  TexSheetWriter question_;
  TexSheetWriter answer_;
  FILE *answer_out_;
  tex_state_record answer_state_;
};

}  // namespace ribaso
