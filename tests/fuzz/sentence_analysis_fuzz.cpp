// Fuzz target: the analysis of one sentence. The bytes before the first NUL
// are the inside of a passage, the bytes after it the reading text; the
// first sentence of each is analysed against the repository's lexicon
// (loaded once), given its return marks and typeset.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/sentence_analysis.h"
#include "base/run_state.h"
#include "fuzz/fuzz_support.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"
#include "tex/tex_command.h"
#include "tex/tex_sheet_writer.h"
#include "text/utf_char.h"

namespace {

FILE *stream_of(const std::string &text) {
  return ribaso::fuzz::open_bytes(reinterpret_cast<const std::uint8_t *>(text.data()), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  ribaso::fuzz::load_repo_lexicon_once();
  ribaso::fuzz::reset_all_but_lexicon();
  const ribaso::fuzz::TwoTexts two = ribaso::fuzz::split_at_nul(data, size);
  FILE *haku = stream_of("<" + two.first + ">\n");
  FILE *kun = stream_of(two.second);
  FILE *tex = std::fopen("/dev/null", "w");
  if (haku != nullptr && kun != nullptr && tex != nullptr) {
    ribaso::write_haku_file_name("fuzz.txt");
    ribaso::write_kun_file_name("fuzz_kun.txt");
    ribaso::init_kakko_u();
    ribaso::env_nest_init();
    // The reader first stops at the "<" that opens the passage.
    char *sentence = nullptr;
    ribaso::TexSheetWriter sheet(tex);
    while (sentence == nullptr && ribaso::get_file_end_flag() == 0)
      sentence = ribaso::read_buf_kan(haku, sheet);
    if (sentence != nullptr) {
      ribaso::write_read_num(1);
      ribaso::set_kanji(sentence);
      const char *reading = ribaso::read_buf_kun(kun);
      ribaso::SentenceAnalysis analysis;
      const int r = ribaso::process_kan(
          analysis, reading != nullptr ? std::optional<std::string_view>(reading) : std::nullopt);
      if (r >= 0) sheet.sentence(ribaso::current_sentence());
      sheet.passage_close();
    }
    ribaso::tex_ending(tex);
  }
  for (FILE *f : {haku, kun, tex}) {
    if (f != nullptr) std::fclose(f);
  }
  return 0;
}
