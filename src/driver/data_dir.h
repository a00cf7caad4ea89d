// Where a run finds its data folder: RIBASO_DATA when it is set, otherwise
// data/ below the working directory, otherwise the data of the installation
// (share/ribaso/data beside the bin/ that holds the executable).
#pragma once

#include <string>
#include <vector>

namespace ribaso {

inline constexpr const char *kDataDirVariable = "RIBASO_DATA";
inline constexpr const char *kInstalledDataDir = "../share/ribaso/data";

enum class DataDirSource { kEnvironment, kWorkingDir, kInstallation };

struct DataDirCandidate {
  std::string path;  // without a separator at the end
  DataDirSource source;
};

// The places to look, best first. `variable` is the value of RIBASO_DATA
// (NULL or empty when unset); `exe_path` is the running executable, empty
// when unknown.
std::vector<DataDirCandidate> data_dir_candidates(const std::string &cwd, const char *variable,
                                                  const std::string &exe_path);

// A data folder is a directory with the control tables, the lexicon or the
// style headers in it; an empty folder is none.
bool is_data_dir(const std::string &path);

// The path of the running executable, empty when the system does not say.
std::string running_executable();

// How the banner names a source.
const char *data_dir_source_name(DataDirSource source);

// The user's state folder for ribaso: $XDG_STATE_HOME/ribaso when that is an
// absolute path, else $HOME/.local/state/ribaso; empty without either.
std::string user_state_dir(const char *xdg_state_home, const char *home);

}  // namespace ribaso
