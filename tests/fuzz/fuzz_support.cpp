// Shared pieces of the fuzz targets (see fuzz_support.h).
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/run_state.h"
#include "lexicon/lexicon.h"
#include "order/kunjun_check.h"
#include "order/kunjun_state.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_report.h"
#include "sentence/text_readers.h"
#include "tex/tex_command.h"
#include "tex/tex_sheet_writer.h"
#include "text/text_state.h"
#include "text/utf_char.h"

namespace ribaso::fuzz {

namespace {

// Its length is taken with strlen, so a NUL byte put in here would cut the text short.
constexpr const char *kSampleText =
    "#表題漢文演習=第一回\n"
    "#大問第一問　次の文章を読んで、後の問いに答えよ。\n"
    "<子曰、(1){学而時習之}、不亦説乎。有朋 自遠方来、{w不亦}楽乎。>\n"
    "#小問=問一\n"
    "&傍線部(1)を書き下し文に改めよ。\n"
    "&「朋」の意味を次から選べ。/\n"
    "#選択縦並び=アイウ$答え&友人&師匠&弟子\n"
    "<王欲x観-察之k。未嘗不使人読書。>\n";

// Runs as an exit handler: with the error_code overload a failed removal is ignored, where a
// thrown exception would end the process in std::terminate.
void remove_scratch_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_dir(), ignored);
}

// mkdtemp writes the final name over the X's in place, so it gets a writable, NUL-terminated copy
// of the pattern.
std::string make_scratch_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ribaso-fuzz-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return std::string(name.data()) + "/";
}

}  // namespace

void silence_stdout() {
  static const bool silenced = std::freopen("/dev/null", "w", stdout) != nullptr;
  (void)silenced;
}

const std::string &scratch_dir() {
  // Never destroyed, so that the exit handler that removes it can still read it.
  static const std::string *dir = [] {
    const auto *made = new std::string(make_scratch_dir());
    std::atexit(remove_scratch_dir);
    return made;
  }();
  return *dir;
}

// Missing parent folders are made first, so a name like "data/list/okuri.tbl" works. An earlier
// input's file of the same name is replaced, and size 0 leaves an empty file.
std::string write_scratch_file(const std::string &name, const std::uint8_t *data, std::size_t size) {
  std::string path = scratch_dir() + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE *f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(data, 1, size, f) != size) {
    std::perror(path.c_str());
    std::abort();
  }
  std::fclose(f);
  return path;
}

// The caller closes the stream, which also deletes the temporary file. Without the rewind, reading
// would start at the end of the bytes just written.
FILE *open_bytes(const std::uint8_t *data, std::size_t size) {
  FILE *f = std::tmpfile();
  if (f == nullptr) return nullptr;
  if (std::fwrite(data, 1, size, f) != size) {
    std::fclose(f);
    return nullptr;
  }
  std::rewind(f);
  return f;
}

// The static keeps later calls from loading again, even after reset_lexicon() has emptied the
// tables.
void load_repo_lexicon_once() {
  static const bool loaded = [] {
    set_run_directories(RIBASO_SOURCE_DIR);
    load_lexicon();
    return true;
  }();
  (void)loaded;
}

void reset_all_but_lexicon() {
  reset_kunjun_state();
  reset_sentence_state();
  reset_tex_state();
  reset_text_state();
  reset_run_state();
}

// Only the first NUL cuts: "ab\0cd\0e" gives "ab" and "cd\0e".
TwoTexts split_at_nul(const std::uint8_t *data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string::npos) return {bytes, ""};
  return {bytes.substr(0, nul), bytes.substr(nul + 1)};
}

// Call reset_all_but_lexicon() first: an end-of-file flag left at 1 would skip the whole loop. The
// caller keeps and closes `haku`.
void typeset_plain_text(FILE *haku) {
  FILE *tex = std::fopen("/dev/null", "w");
  // With the report on, every sentence also goes through the report writer, as with -t.
  write_g_test(1);
  set_out_file(std::fopen("/dev/null", "w"));
  skip_bom(haku);
  write_haku_file_name("fuzz.txt");
  init_kakko_u();
  env_nest_init();
  int sentences = 0;
  TexSheetWriter sheet(tex);
  while (get_file_end_flag() == 0) {
    char *s = read_buf_kan(haku, sheet);
    if (s != nullptr) {
      write_read_num(++sentences);
      set_kanji(s);
      kunjun_setup();
      // Covers a passage that ends together with the file. The check at the foot of the loop needs
      // the end flag at 0 and passes this case over, so the passage is closed here, after its last
      // sentence is printed.
      const bool close_after_printing = get_kan_haku_flag() == 0 && get_file_end_flag() == 1;
      out_put_kan_index(s, "", sentences);
      sheet.sentence(current_sentence());
      if (close_after_printing) sheet.passage_close();
    } else if (get_unclosed_passage_end() == 1) {
      // The flag is lowered so that the same unclosed passage is not closed again on a later turn.
      write_unclosed_passage_end(0);
      sheet.passage_close();
    }
    if (get_kan_haku_flag() == 0 && get_file_end_flag() == 0) sheet.passage_close();
  }
  tex_ending(tex);
  if (tex != nullptr) std::fclose(tex);
  if (out_file() != nullptr) std::fclose(out_file());
  // Keeps the run state from holding a pointer to the stream just closed.
  set_out_file(nullptr);
  write_g_test(0);
}

void typeset_sample_text() {
  const auto *bytes = reinterpret_cast<const std::uint8_t *>(kSampleText);
  FILE *haku = open_bytes(bytes, std::strlen(kSampleText));
  if (haku == nullptr) return;
  typeset_plain_text(haku);
  std::fclose(haku);
}

}  // namespace ribaso::fuzz
