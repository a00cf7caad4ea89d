/*
 * Relays each report synchronously to the stored writers: one writer finishes a call before the
 * next receives it.
 */
#include "sentence/sheet_fan_out.h"

namespace ribaso {

SheetFanOut::SheetFanOut(std::initializer_list<SheetSink *> sinks) {
  for (SheetSink *sink : sinks) {
    // Dropping null here lets the loops below call through every stored pointer unchecked.
    if (sink != nullptr) sinks_.push_back(sink);
  }
}

void SheetFanOut::document_command(const DocumentCommand &command) {
  for (SheetSink *sink : sinks_) sink->document_command(command);
}

void SheetFanOut::passage_open(const PassageMode &mode) {
  for (SheetSink *sink : sinks_) sink->passage_open(mode);
}

void SheetFanOut::sentence(const SheetSentence &sentence) {
  for (SheetSink *sink : sinks_) sink->sentence(sentence);
}

void SheetFanOut::passage_close() {
  for (SheetSink *sink : sinks_) sink->passage_close();
}

}  // namespace ribaso
