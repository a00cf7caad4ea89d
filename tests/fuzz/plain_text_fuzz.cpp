// Fuzz target: the bytes as a plain text, read, parsed and typeset the way
// a run does, against the repository's own lexicon, loaded once.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/run_state.h"
#include "fuzz/fuzz_support.h"
#include "lexicon/lexicon.h"

namespace {

// The lexicon decides which kanji the markup parser marks; without it most
// of the parser's branches stay unreached.
void load_repo_lexicon() {
  ribaso::set_run_directories(RIBASO_SOURCE_DIR);
  ribaso::load_lexicon();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  static const bool loaded = (load_repo_lexicon(), true);
  (void)loaded;
  ribaso::fuzz::reset_all_but_lexicon();
  FILE *haku = ribaso::fuzz::open_bytes(data, size);
  if (haku == nullptr) return 0;
  ribaso::fuzz::typeset_plain_text(haku);
  std::fclose(haku);
  return 0;
}
