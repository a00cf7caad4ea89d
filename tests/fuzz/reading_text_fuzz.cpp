// Fuzz target: the bytes as a reading text, read sentence by sentence until
// the reader answers that it is exhausted.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"
#include "text/utf_char.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  ribaso::fuzz::reset_all_but_lexicon();
  FILE *kun = ribaso::fuzz::open_bytes(data, size);
  if (kun == nullptr) return 0;
  ribaso::skip_bom(kun);
  ribaso::write_kun_file_name("fuzz_kun.txt");
  while (ribaso::read_buf_kun(kun) != nullptr) {
  }
  std::fclose(kun);
  return 0;
}
