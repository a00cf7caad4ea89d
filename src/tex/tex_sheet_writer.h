// The TeX writer behind the sheet sink: each report of the reader and the
// sentence loop becomes the LaTeX of the exam sheet in the .tex file. The
// style header and the document ending stay with the driver (tex_header,
// tex_ending), which opens and closes the file.
#pragma once

#include <cstdio>

#include "sentence/sheet_sink.h"

namespace ribaso {

class TexSheetWriter final : public SheetSink {
 public:
  // out may be absent: nothing is written then.
  explicit TexSheetWriter(FILE *out) : out_(out) {}

  void document_command(const DocumentCommand &command) override;
  void passage_open(const PassageMode &mode) override;
  void sentence(const SheetSentence &sentence) override;
  void passage_close() override;

 private:
  FILE *out_;
};

}  // namespace ribaso
