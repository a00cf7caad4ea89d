// Opening an input that must be a regular file: a FIFO would block the run
// until some other program writes to it, a device would feed it endlessly,
// and a folder opens like an empty file.
#pragma once

#include <cstdio>

namespace ribaso {

enum class FileKind { regular, folder, special, unopenable };

// The stream of `path` for reading, or null with `*kind` saying why; after
// kUnopenable errno holds the reason (ENOENT for a missing file).
FILE *open_regular_file(const char *path, FileKind *kind);

// "FIFO", "デバイス" or "ソケット" for a special file, for messages.
const char *special_file_name(const char *path);

}  // namespace ribaso
