// Fuzz target: the bytes as every one of the sixteen lexicon tables, loaded
// as at start-up, then a fixed plain text parsed and typeset against them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/run_state.h"
#include "fuzz/fuzz_support.h"
#include "lexicon/lexicon.h"

namespace {

constexpr const char *kTableNames[] = {
    "okuri.tbl",       "okikana.tbl", "hendoku.tbl", "hendoku2.tbl", "hendoku3.tbl",   "hendoku4.tbl",
    "hendoku5.tbl",    "daisi.tbl",   "fukusi.tbl",  "kaisi.tbl",    "nonhendoku.tbl", "siyeki.tbl",
    "hiteihukusi.tbl", "itaiji.tbl",  "saidoku.tbl", "kankun.tbl",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  ribaso::fuzz::reset_all_but_lexicon();
  for (const char *name : kTableNames) {
    ribaso::fuzz::write_scratch_file(std::string("data/list/") + name, data, size);
  }
  ribaso::set_run_directories(ribaso::fuzz::scratch_dir().c_str());
  ribaso::load_lexicon();
  ribaso::fuzz::typeset_sample_text();
  ribaso::reset_lexicon();
  return 0;
}
