/*
 * Passes each report to the question writer, then repeats it for the answer writer while the
 * answer's own record stands in tex_state(). Swapping back saves the answer's progress and
 * restores the question's. answer_header belongs before the first report and answer_ending after
 * the last.
 */
#include "tex/tex_sheet_pair.h"

#include <utility>

#include "sentence/document_warning.h"
#include "tex/tex_command.h"

namespace ribaso {

TexSheetPair::TexSheetPair(FILE *question, FILE *answer)
    : question_(question), answer_(answer), answer_out_(answer), answer_state_(tex_state()) {
  // Set on the copy only, so the question's record keeps its own value.
  answer_state_.answer_sheet = true;
}

template <typename Write>
void TexSheetPair::as_answer(Write write) {
  if (!answer_out_) return;
  std::swap(tex_state(), answer_state_);
  set_document_messages_quiet(true);
  write();
  set_document_messages_quiet(false);
  std::swap(tex_state(), answer_state_);
}

void TexSheetPair::document_command(const DocumentCommand &command) {
  question_.document_command(command);
  as_answer([&] { answer_.document_command(command); });
}

void TexSheetPair::passage_open(const PassageMode &mode) {
  question_.passage_open(mode);
  as_answer([&] { answer_.passage_open(mode); });
}

void TexSheetPair::sentence(const SheetSentence &sentence) {
  question_.sentence(sentence);
  as_answer([&] { answer_.sentence(sentence); });
}

void TexSheetPair::passage_close() {
  question_.passage_close();
  as_answer([&] { answer_.passage_close(); });
}

int TexSheetPair::answer_header(const char *path) {
  int result = 0;
  // Fills the answer record's header environments, which answer_ending later closes; without an
  // answer file the result stays 0.
  as_answer([&] { result = tex_header(answer_out_, path); });
  return result;
}

void TexSheetPair::answer_ending() {
  as_answer([&] { tex_ending(answer_out_); });
}

}  // namespace ribaso
