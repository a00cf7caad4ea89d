// Fuzz target: a whole run of ribaso in this process. The first line of the
// input holds the options, the rest is the plain text up to the first NUL
// byte and the reading text after it; the run reads them with a copy of the
// repository's data folder, analyses every sentence and writes its outputs
// into the scratch folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run.h"
#include "fuzz/fuzz_support.h"
#include "lexicon/lexicon.h"

namespace {

// The data folder is found through RIBASO_DATA, so libFuzzer's working
// directory (where it saves what it finds) is never changed.
void provide_data_folder() {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(ribaso::fuzz::scratch_dir()) / "data";
  fs::copy(fs::path(RIBASO_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  setenv("RIBASO_DATA", data.c_str(), 1);
}

// Only option words reach the command line, so that no input names a file
// outside the scratch folder: a word must start with "-", and the word after
// "-v" may be anything without a "/".
std::vector<std::string> option_words(const std::string &line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  bool after_v = false;
  while (in >> word && words.size() < 8) {
    const bool option = word.size() > 1 && word[0] == '-' && word.find('/') == std::string::npos;
    if (option || (after_v && word.find('/') == std::string::npos)) words.push_back(word);
    after_v = option && word.back() == 'v';
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  ribaso::fuzz::silence_stdout();
  static const bool ready = (provide_data_folder(), true);
  (void)ready;
  const std::string input(reinterpret_cast<const char *>(data), size);
  const std::size_t line_end = input.find('\n');
  const std::string options = input.substr(0, line_end);
  const std::string texts = line_end == std::string::npos ? "" : input.substr(line_end + 1);
  const ribaso::fuzz::TwoTexts two =
      ribaso::fuzz::split_at_nul(reinterpret_cast<const std::uint8_t *>(texts.data()), texts.size());
  const std::string haku = ribaso::fuzz::write_scratch_file(
      "haku.txt", reinterpret_cast<const std::uint8_t *>(two.first.data()), two.first.size());
  const std::string kun = ribaso::fuzz::write_scratch_file(
      "kun.txt", reinterpret_cast<const std::uint8_t *>(two.second.data()), two.second.size());

  std::vector<std::string> args{"ribaso"};
  for (const std::string &word : option_words(options)) args.push_back(word);
  args.insert(args.end(), {haku, kun, "minimal"});
  std::vector<char *> argv;
  for (std::string &arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  ribaso::RunFiles files;
  if (ribaso::start_run(static_cast<int>(args.size()), argv.data(), &files) == ribaso::kGoOn) {
    ribaso::run_sentences(files);
  }
  // A run that stops early leaves its files to the process exit; here the
  // next input needs them closed.
  ribaso::abandon_outputs(&files);
  if (files.haku != nullptr) std::fclose(files.haku);
  if (files.kun != nullptr) std::fclose(files.kun);
  ribaso::fuzz::reset_all_but_lexicon();
  ribaso::reset_lexicon();
  return 0;
}
