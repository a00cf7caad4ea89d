// Shared test helpers: temporary folders, whole-file reads and writes, running
// the built ribaso binary, and capturing what a function writes to a stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace ribaso::test {

// A fresh folder below the system temp dir, removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;

  const std::filesystem::path &path() const { return path_; }
  std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

  // Writes `content` to `name` below the folder, creating parent folders.
  std::filesystem::path write(const std::string &name, const std::string &content) const;
  // Copies the repository's data/ folder (or only its subfolder `part`) here.
  void copy_repo_data(const std::string &part = "") const;

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path &file);
void write_file(const std::filesystem::path &file, const std::string &content);

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the built ribaso with `args` (already shell-quoted as needed) in `cwd`,
// after the shell commands `setup` (limits, traps) when given.
RunResult run_ribaso(const std::filesystem::path &cwd, const std::string &args,
                     const std::string &setup = "");

// Gives `body` a temporary stream and returns everything written to it.
std::string capture_stream(const std::function<void(FILE *)> &body);

// Opens a temporary stream holding `content`, positioned at its start.
FILE *stream_from(const std::string &content);

std::filesystem::path repo_root();

inline bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// Everything `body` prints on standard output (needs GoogleTest's capture).
template <typename Body>
std::string printed(Body body) {
  ::testing::internal::CaptureStdout();
  body();
  std::fflush(stdout);
  return ::testing::internal::GetCapturedStdout();
}

// A case description as a gtest name.
std::string test_name(const char *description);

}  // namespace ribaso::test
