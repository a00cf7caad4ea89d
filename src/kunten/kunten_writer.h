// The kunten file: for every sentence of the passages its one-line kunten
// notation and, under it, the 書き下し文 its marks give back. A read-back
// that differs from the reading text is marked with × and followed by the
// reading, so that a teacher sees where the marks say something else.
//
// The writer takes the calls a sheet writer takes; the file lists sentences
// only, so document commands and passage bounds write nothing.
#pragma once

#include <cstdio>
#include <string_view>

namespace ribaso {

class KuntenWriter {
 public:
  // A writer without a stream writes nothing.
  KuntenWriter() = default;
  // Writes the file's opening lines.
  explicit KuntenWriter(FILE *out);

  void document_command(std::string_view /*kind*/, std::string_view /*value*/, int /*line*/) {}
  void passage_open() {}
  // The sentence in the sentence tables, numbered as the run's messages
  // number it; `reading` is the reading it was analysed with, empty when it
  // was typeset bare.
  void sentence(int number, std::string_view reading) const;
  void passage_close() {}

 private:
  FILE *out_ = nullptr;
};

}  // namespace ribaso
