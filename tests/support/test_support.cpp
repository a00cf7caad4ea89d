/*
 * Connects the tests with the file system and the built program: scratch folders that live as long
 * as their object, byte-exact file reads and writes, streams on temporary files, and ribaso run
 * through a shell. A TempDir makes its folder on construction, its methods fill it, and its path
 * can then serve as the working folder of run_ribaso. The stream helpers throw when they get no
 * stream, while run_ribaso tells of failure through its status.
 */
#include "support/test_support.h"

#include <sys/wait.h>

#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace ribaso::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  // create_directory returns false for a name already taken, so a clash only draws another number.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("ribaso-test-" + std::to_string(rd()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  // The error code keeps remove_all from throwing; an exception leaving a destructor would end the
  // whole test program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempDir::write(const std::string &name, const std::string &content) const {
  fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  write_file(file, content);
  return file;
}

void TempDir::copy_repo_data(const std::string &part) const {
  fs::path from = repo_root() / "data" / part;
  fs::path to = path_ / "data" / part;
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string read_file(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void write_file(const fs::path &file, const std::string &content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
}

RunResult run_ribaso(const fs::path &cwd, const std::string &args, const std::string &setup) {
  // setup must bring its own separator at the end, such as ";", because exec follows it directly.
  // With exec the program replaces the shell, so limits set before it still hold and the status is
  // the program's own.
  std::string command =
      "cd '" + cwd.string() + "' && " + setup + " exec '" RIBASO_BINARY "' " + args + " 2>&1";
  RunResult result;
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> chunk{};
  size_t n = 0;
  while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) result.output.append(chunk.data(), n);
  int status = pclose(pipe);
  // A program ended by a signal gives -1, the same as a pipe that could not be opened.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string capture_stream(const std::function<void(FILE *)> &body) {
  FILE *f = std::tmpfile();
  if (f == nullptr) throw std::runtime_error("tmpfile failed");
  body(f);
  // The stream changes from writing to reading here, which C allows only after a flush or a
  // reposition.
  std::fflush(f);
  std::rewind(f);
  std::string text;
  std::array<char, 4096> chunk{};
  size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) text.append(chunk.data(), n);
  std::fclose(f);
  return text;
}

// The caller owns the stream and must close it, which also deletes the temporary file.
FILE *stream_from(const std::string &content) {
  FILE *f = std::tmpfile();
  if (f == nullptr) throw std::runtime_error("tmpfile failed");
  std::fwrite(content.data(), 1, content.size(), f);
  std::rewind(f);
  return f;
}

fs::path repo_root() { return fs::path(RIBASO_SOURCE_DIR); }

std::string test_name(const char *description) {
  std::string name;
  // GoogleTest takes only letters, digits and underscores here, and "CR LF" becomes "CR_LF". The
  // cast matters because isalnum is undefined for negative values.
  for (const char *p = description; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

}  // namespace ribaso::test
