// The sink the plain-text reader and the sentence loop report the sheet to,
// in reading order: the document lines between the passages, the opening of
// each passage with its mode, each analysed sentence, and the close of the
// passage. The driver picks the writer and hands it to both; the reader
// never knows which output is written.
//
// The interface lives with the sentence model because the reader, which
// calls it, is in this folder and the sentences it carries are this
// folder's tables: the writers sit above it and nothing here names them.
//
// Adding a writer: make a folder of its own under src/ with a class derived
// from SheetSink that renders the values of sheet_model.h and the entries of
// SheetSentence in its format, and construct it where the driver picks the
// writer (driver/sentence_loop.cpp). Nothing below the writers changes;
// src/tex/tex_sheet_writer.h is the example to follow. To write two outputs
// in one run, hand the reader a SheetFanOut (sheet_fan_out.h) of them.
#pragma once

#include "sentence/sheet_model.h"

namespace ribaso {

class SheetSink {
 public:
  SheetSink() = default;
  SheetSink(const SheetSink &) = delete;
  SheetSink &operator=(const SheetSink &) = delete;
  virtual ~SheetSink() = default;

  virtual void document_command(const DocumentCommand &command) = 0;
  virtual void passage_open(const PassageMode &mode) = 0;
  virtual void sentence(const SheetSentence &sentence) = 0;
  virtual void passage_close() = 0;
};

}  // namespace ribaso
