// Fuzz target: the bytes as kancom.ini, as mondaicom.ini and as a style
// header, then a fixed plain text typeset with the settings they made.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tex/tex_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  ribaso::fuzz::reset_all_but_lexicon();
  ribaso::fuzz::write_scratch_file("kancom.ini", data, size);
  ribaso::fuzz::write_scratch_file("mondaicom.ini", data, size);
  const std::string header = ribaso::fuzz::write_scratch_file("fuzz.hd", data, size);
  ribaso::read_kan_com(ribaso::fuzz::scratch_dir().c_str());
  ribaso::read_mon_com(ribaso::fuzz::scratch_dir().c_str());
  FILE *tex = std::fopen("/dev/null", "w");
  ribaso::tex_header(tex, header.c_str());
  if (tex != nullptr) std::fclose(tex);
  ribaso::fuzz::typeset_sample_text();
  return 0;
}
