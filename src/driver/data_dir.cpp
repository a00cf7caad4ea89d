// The search for the data folder: the candidates in order and the test that
// tells a data folder from an empty or unrelated directory.
#include "driver/data_dir.h"

#include <filesystem>
#include <system_error>

namespace ribaso {

namespace fs = std::filesystem;

std::vector<DataDirCandidate> data_dir_candidates(const std::string &cwd, const char *variable,
                                                  const std::string &exe_path) {
  // The variable overrides: a user who sets it wants exactly that folder.
  if (variable != nullptr && variable[0] != '\0') {
    std::string named = variable;
    // The directories add their own separators.
    while (named.size() > 1 && named.back() == '/') named.pop_back();
    return {{named, DataDirSource::kEnvironment}};
  }
  std::vector<DataDirCandidate> places{{cwd + "/data", DataDirSource::kWorkingDir}};
  if (!exe_path.empty()) {
    fs::path installed = (fs::path(exe_path).parent_path() / kInstalledDataDir).lexically_normal();
    places.push_back({installed.string(), DataDirSource::kInstallation});
  }
  return places;
}

bool is_data_dir(const std::string &path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  for (const char *part : {"kancom.ini", "mondaicom.ini", "list", "style"}) {
    if (fs::exists(fs::path(path) / part, ec)) return true;
  }
  return false;
}

std::string running_executable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string user_state_dir(const char *xdg_state_home, const char *home) {
  if (xdg_state_home != nullptr && xdg_state_home[0] == '/') return std::string(xdg_state_home) + "/ribaso";
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/ribaso";
  return "";
}

const char *data_dir_source_name(DataDirSource source) {
  switch (source) {
    case DataDirSource::kEnvironment:
      return "RIBASO_DATA";
    case DataDirSource::kWorkingDir:
      return "working directory";
    case DataDirSource::kInstallation:
      return "installation";
  }
  return "";
}

}  // namespace ribaso
