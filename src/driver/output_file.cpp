// Temporary output files beside their targets, created with mkstemp so that
// no other file is ever truncated, and given the permissions a plain fopen
// would have given the target.
#include "driver/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ribaso {

namespace {

mode_t default_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void report_not_written(const OutputFile &out, int error) {
  std::printf("出力ファイル%sが書けません（%s）。元のファイルはそのままです。\n", out.target.c_str(),
              std::strerror(error));
}

}  // namespace

bool open_output(OutputFile *out, const std::string &target) {
  *out = OutputFile{};
  out->target = target;
  struct stat st {};
  if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::printf("出力ファイル%sはフォルダです。別の名前にしてください。\n", target.c_str());
    return false;
  }
  std::string pattern = target + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    std::printf("出力ファイル%sが作れません（%s）。\n", target.c_str(), std::strerror(errno));
    return false;
  }
  fchmod(fd, default_file_mode());
  out->temp = name.data();
  out->stream = fdopen(fd, "w");
  if (out->stream == nullptr) {
    std::printf("出力ファイル%sが作れません（%s）。\n", target.c_str(), std::strerror(errno));
    close(fd);
    unlink(out->temp.c_str());
    out->temp.clear();
    return false;
  }
  return true;
}

bool commit_output(OutputFile *out) {
  if (out->stream == nullptr) return true;
  const bool write_failed = std::ferror(out->stream) != 0;
  int error = errno;
  const bool close_failed = std::fclose(out->stream) != 0;
  if (close_failed) error = errno;
  out->stream = nullptr;
  if (write_failed || close_failed) {
    report_not_written(*out, write_failed && !close_failed ? EIO : error);
    discard_output(out);
    return false;
  }
  if (std::rename(out->temp.c_str(), out->target.c_str()) != 0) {
    report_not_written(*out, errno);
    discard_output(out);
    return false;
  }
  out->temp.clear();
  return true;
}

void discard_output(OutputFile *out) {
  if (out->stream != nullptr) std::fclose(out->stream);
  out->stream = nullptr;
  if (!out->temp.empty()) unlink(out->temp.c_str());
  out->temp.clear();
}

}  // namespace ribaso
