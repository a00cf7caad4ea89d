// A sheet sink that hands every report on to several writers in the order
// they were given, so that one run writes the .tex and further outputs from
// the same reading of the plain text.
#pragma once

#include <initializer_list>
#include <vector>

#include "sentence/sheet_sink.h"

namespace ribaso {

class SheetFanOut final : public SheetSink {
 public:
  // The sinks must outlive the fan-out; a null sink is left out.
  SheetFanOut(std::initializer_list<SheetSink *> sinks);

  void document_command(const DocumentCommand &command) override;
  void passage_open(const PassageMode &mode) override;
  void sentence(const SheetSentence &sentence) override;
  void passage_close() override;

 private:
  std::vector<SheetSink *> sinks_;
};

}  // namespace ribaso
