// Fuzz target: the bytes as a plain text, read, parsed and typeset the way
// a run does, against the repository's own lexicon, loaded once.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  ribaso::fuzz::load_repo_lexicon_once();
  ribaso::fuzz::reset_all_but_lexicon();
  FILE *haku = ribaso::fuzz::open_bytes(data, size);
  if (haku == nullptr) return 0;
  ribaso::fuzz::typeset_plain_text(haku);
  std::fclose(haku);
  return 0;
}
